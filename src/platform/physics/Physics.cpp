#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace oakhallow::Physics {

namespace {

const b2Transform worldFrame(b2Vec2(0, 0), b2Rot(0));

/// Gathers the colliders that overlap a collider's shape when it is placed in the world by `placement`.
std::vector<Ref<Collider>> overlapping(const Collider& probe, const Affine& placement, const ContactFilter& filter,
                                       std::size_t limit) {
    std::vector<const ColliderRecord*> records;
    const ShapeSet shapes(probe, placement);
    for (int i = 0; i < shapes.count(); ++i) {
        PhysicsWorld::get().overlap(shapes[i], worldFrame, filter.layerMask, [&](const ColliderRecord& record) {
            if (record.collider != &probe && (filter.useTriggers || !record.form.isTrigger)) records.push_back(&record);
        });
    }
    std::ranges::sort(records, {}, &ColliderRecord::serial);
    records.erase(std::unique(records.begin(), records.end()), records.end());

    std::vector<Ref<Collider>> found;
    for (std::size_t i = 0; i < std::min(records.size(), limit); ++i) found.emplace_back(records[i]->collider);
    return found;
}

}  // namespace

void setLayerMatrix(std::initializer_list<LayerRule> rules) { PhysicsWorld::get().setLayerMatrix(rules); }

void syncTransforms() { PhysicsWorld::get().syncAll(); }

RayHit raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    constexpr float longestRay = 1000;
    const Vec2 end = origin + normalized(direction) * std::clamp(length, 0.0f, longestRay);
    return isFinite(end) ? PhysicsWorld::get().firstHit(origin, end, mask) : RayHit{};
}

std::vector<Ref<Collider>> overlapBox(Vec2 centre, Vec2 size, LayerMask mask, std::size_t limit) {
    // Box2D gives every box a skin; without it a probe of one cell does not reach into the next.
    return overlapping(Collider().box(size - 2 * b2_polygonRadius, centre), {}, {mask}, limit);
}

std::vector<Ref<Collider>> overlapCircle(Vec2 centre, float radius, LayerMask mask, std::size_t limit) {
    return overlapping(Collider().circle(radius, centre), {}, {mask}, limit);
}

std::vector<Ref<Collider>> overlapCollider(const Collider& collider, const ContactFilter& filter, std::size_t limit) {
    return overlapping(collider, collider.node().worldTransform(), filter, limit);
}

Ref<Collider> overlapPoint(Vec2 point, LayerMask mask) {
    const std::vector<Ref<Collider>> found = overlapCircle(point, 0, mask, 1);
    return found.empty() ? Ref<Collider>{} : found.front();
}

}  // namespace oakhallow::Physics
