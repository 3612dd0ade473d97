#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/physics/Link.h"
#include "platform/scene/Component.h"

namespace oakhallow {

enum class BodyType {
    Dynamic,    ///< Moved by gravity, forces and contacts.
    Kinematic,  ///< Moved only by its velocity and its node.
};

/// A rigid body made of the colliders on its node and on the descendants that have no body of their own.
/// Every field may be written at any time. Moving or turning the node teleports the body; switching it off stops it.
class Body : public Component {
public:
    BodyType type = BodyType::Dynamic;
    Vec2 velocity{0};
    float angularVelocity = 0;  ///< Degrees a second, anticlockwise.
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    bool simulated = true;          ///< While false, the body and its colliders are out of the world.
    std::optional<float> friction;  ///< Overrides the friction of all its colliders.

    Vec2 position() const;
    void setPosition(Vec2 position);
    /// Degrees, not wrapped: a body that rolled over twice answers 720.
    float rotation() const;
    void setRotation(float degrees);

    /// Moves towards `target` at once, sliding along what is in the way. The body never tunnels, keeps no
    /// speed from the move and does not fall during the next step. A kinematic body goes straight there.
    void movePosition(Vec2 target);

    /// The following act on dynamic bodies only. Forces and torques last for the next step.
    void addForce(Vec2 force);
    void addTorque(float torque);
    void addImpulse(Vec2 impulse);
    void addImpulseAt(Vec2 impulse, Vec2 worldPoint);

private:
    friend class PhysicsWorld;
    void onEnable() override;
    void onDisable() override;

    Link<struct BodyRecord> record_;
};

}  // namespace oakhallow
