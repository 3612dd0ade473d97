#pragma once

#include "platform/core/Math.h"
#include "platform/physics/Link.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class Body;

struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;

    bool operator==(const PhysicsMaterial&) const = default;
};

/// Chooses colliders by the layer of their node.
struct ContactFilter {
    LayerMask layerMask = 0;
    bool useTriggers = true;
};

enum class ColliderShape {
    Box,
    Circle,   ///< As wide as the larger side of `size`.
    Capsule,  ///< A box with its short sides rounded. Give it to whatever walks: square feet snag on tiled boxes.
};

/// A shape in the physics world, on its node's layer. It belongs to the nearest `Body` on its node or above it and
/// stands still without one. Every field may be written at any time; `setEnabled` switches it off and on.
class Collider : public Component {
public:
    ColliderShape shape = ColliderShape::Box;
    Vec2 size{1};  ///< Size and offset are local: they follow the node's scale and rotation.
    Vec2 offset{0};
    bool isTrigger = false;  ///< Reports overlaps, whatever the bodies' types, and stops nothing.
    PhysicsMaterial material;

    Collider& box(Vec2 boxSize, Vec2 centre = Vec2{0});
    Collider& circle(float radius, Vec2 centre = Vec2{0});
    Collider& capsule(Vec2 capsuleSize, Vec2 centre = Vec2{0});
    Collider& asTrigger();

    /// The upright world rectangle around the shape.
    Rect bounds() const;

    /// The body that carries this collider, if any.
    Ref<Body> body() const;

    /// Whether the last step left it in contact with, or overlapping as a trigger, something that the filter accepts.
    bool isTouching(const ContactFilter& filter) const;
    bool isTouching(LayerMask mask) const { return isTouching(ContactFilter{mask}); }

private:
    friend class PhysicsWorld;
    void onEnable() override;
    void onDisable() override;
    void onLayerChanged() override;

    Link<struct ColliderRecord> record_;
};

/// Two solid colliders meeting, as the receiver of `onContact*` sees it.
struct Contact {
    Ref<Collider> other;
    Vec2 point{0};
    Vec2 normal{0};            ///< From the other collider towards the receiver's.
    Vec2 relativeVelocity{0};  ///< Of the other collider, just before they met.
};

}  // namespace oakhallow
