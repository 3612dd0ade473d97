#pragma once

#include "platform/core/Math.h"
#include "platform/physics/Link.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class Body;

/// Ties the body on its node to another, in the pose that the two have at the first step after both are in the world.
/// Tied bodies do not collide. Disabling or destroying the joint lets go.
class Joint : public Component {
public:
    Ref<Body> connectedBody;

private:
    friend class PhysicsWorld;
    void onEnable() override;
    void onDisable() override;

    Link<struct JointRecord> record_;
};

/// Holds the two bodies rigidly together.
class FixedJoint : public Joint {};

/// Lets the body turn about a point.
class HingeJoint : public Joint {
public:
    Vec2 anchor{0};  ///< Local to this node.
    bool useLimits = false;
    /// Degrees that this body may turn anticlockwise from its first pose; the two may come in either order.
    float lowerAngle = 0;
    float upperAngle = 0;
};

}  // namespace oakhallow
