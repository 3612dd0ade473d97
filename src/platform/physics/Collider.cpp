/*
 * Describes a shape through chainable setters and answers questions about its extent, body and
 * contacts. Enabling, disabling and layer changes are passed on to `PhysicsWorld`.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace oakhallow {

Collider& Collider::box(Vec2 boxSize, Vec2 centre) {
    shape = ColliderShape::Box;
    size = boxSize;
    offset = centre;
    return *this;
}

Collider& Collider::circle(float radius, Vec2 centre) {
    // `box` sets the shape to `Box`, so the real shape is assigned after it. A radius of 0.5 is
    // stored as size 1 by 1.
    box(Vec2{2 * radius}, centre).shape = ColliderShape::Circle;
    return *this;
}

Collider& Collider::capsule(Vec2 capsuleSize, Vec2 centre) {
    box(capsuleSize, centre).shape = ColliderShape::Capsule;
    return *this;
}

Collider& Collider::asTrigger() {
    isTrigger = true;
    return *this;
}

Rect Collider::bounds() const {
    const Affine& world = node().worldTransform();
    // Each rotated side adds its share to both axes: a 2 by 1 box after a quarter turn measures 1
    // by 2. Turning does not widen a circle, so scale alone decides there.
    const Vec2 extent = shape == ColliderShape::Circle
                            ? node().worldScale() * std::max(size.x, size.y)
                            : glm::abs(world.xAxis) * size.x + glm::abs(world.yAxis) * size.y;
    return Rect::around(world.point(offset), extent);
}

Ref<Body> Collider::body() const { return PhysicsWorld::get().bodyAbove(node()); }

bool Collider::isTouching(const ContactFilter& filter) const {
    if (!record_.record) return false;
    return std::ranges::any_of(record_.record->touching, [&](const ColliderTicket& ticket) {
        // A ticket may yield no record; such a contact is skipped.
        const ColliderRecord* other = PhysicsWorld::recordOf(ticket);
        return other && maskHas(filter.layerMask, other->layer) && (filter.useTriggers || !other->form.isTrigger);
    });
}

void Collider::onEnable() { PhysicsWorld::get().add(*this); }

void Collider::onDisable() { PhysicsWorld::get().remove(*this); }

void Collider::onLayerChanged() {
    if (record_.record) PhysicsWorld::get().moveToLayer(*record_.record, node().layer());
}

}  // namespace oakhallow
