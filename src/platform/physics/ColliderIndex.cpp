/*
 * Keeps a collider's bounds and its proxy in the tree of its layer up to date; `b2_nullNode` marks
 * a collider that is in no tree.
 */
#include "platform/physics/ColliderIndex.h"

#include "platform/physics/PhysicsWorld.h"

namespace oakhallow {

void ColliderIndex::update(ColliderRecord& record) {
    if (record.fixtures.empty() || record.indexedLayer != record.layer) remove(record);
    if (record.fixtures.empty()) return;

    // Starts inside out, so that the first `Combine` yields exactly the first fixture's box.
    record.bounds = {{infinity, infinity}, {-infinity, -infinity}};
    for (const b2Fixture* fixture : record.fixtures) {
        b2AABB part;
        fixture->GetShape()->ComputeAABB(&part, fixture->GetBody()->GetTransform(), 0);
        record.bounds.Combine(part);
    }
    b2DynamicTree& tree = trees_[static_cast<std::size_t>(record.layer)];
    if (record.proxy == b2_nullNode) {
        record.proxy = tree.CreateProxy(record.bounds, &record);
        record.indexedLayer = record.layer;
    } else {
        tree.MoveProxy(record.proxy, record.bounds, toBox2d(record.owner ? record.owner->lastMove : Vec2{0}));
    }
}

void ColliderIndex::remove(ColliderRecord& record) {
    if (record.proxy == b2_nullNode) return;
    // Uses the layer of insertion, since `layer` may have changed already. Clearing the proxy
    // makes a second removal harmless.
    trees_[static_cast<std::size_t>(record.indexedLayer)].DestroyProxy(std::exchange(record.proxy, b2_nullNode));
}

}  // namespace oakhallow
