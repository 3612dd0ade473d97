/*
 * Reuses nodes instead of creating and destroying them. `spawn` takes a waiting copy of the
 * template, or makes one, and sets it up while it is off; `despawn` switches it off and queues it
 * under its template again. Each spawn raises the node's use count, which lets delayed despawns
 * and `PooledRef`s tell one use from the next.
 */
#include "platform/scene/Pool.h"

#include "platform/core/Lists.h"

namespace oakhallow {
namespace {

std::vector<Ref<Pool>> pools;

}  // namespace

Ref<Pool> Pool::create(const std::string& name, Ref<Node> parent) {
    std::erase(pools, nullptr);
    Pool& pool = (parent ? *parent : sceneRoot()).addChild(name).add<Pool>();
    pools.insert(pools.begin(), pool);  // A successor takes the name from a pool that is about to be destroyed.
    return pool;
}

Ref<Pool> Pool::named(const std::string& name) {
    // Destroyed pools stay in the list until the next `create`, so empty entries must be skipped
    // here.
    const auto found = std::ranges::find_if(pools, [&](Ref<Pool> pool) { return pool && pool->node().name == name; });
    return found == pools.end() ? nullptr : *found;
}

Ref<Pool> Pool::of(Ref<Node> node) { return node ? node->pooling_.pool : nullptr; }

Ref<Node> Pool::takeWaiting(Ref<Node> original) {
    auto& waiting = waiting_[original];
    // Nodes can be destroyed while they wait; those are dropped here until a live one turns up.
    while (!waiting.empty()) {
        Ref<Node> oldest = waiting.front();
        waiting.pop_front();
        if (oldest) return oldest;
    }
    return instantiateInactive(original, node());
}

Ref<Node> Pool::spawn(Ref<Node> original, Vec2 position, float rotation, Ref<Node> parent) {
    Ref<Node> object = takeWaiting(original);
    object->setActive(false);
    object->setParent(parent ? parent : node(), false);
    object->setLocalScale(original->localScale());
    object->setYaw(original->yaw());
    // World values come after the parent and scale are set, since a later change of parent could
    // shift them.
    object->setPosition(position);
    object->setRotation(rotation);
    object->drawShift = {0, 0};

    // Filled in before the node is switched on, so that its own callbacks can already despawn it.
    object->pooling_ = {.pool = this, .original = original, .useCount = object->useCount() + 1, .spawned = true};
    // Clears out destroyed nodes only when the list would otherwise have to grow.
    if (spawned_.size() == spawned_.capacity()) std::erase(spawned_, nullptr);
    spawned_.push_back(object);
    object->setActive(true);
    object->broadcast("onSpawn", [](Component& component) { component.onSpawn(); });
    return object;
}

void Pool::despawn(Ref<Node> spawned) {
    if (!isSpawned(spawned)) return;
    // Cleared before the callbacks run, so a despawn from within `onDespawn` does nothing and the
    // node is not queued twice.
    spawned->pooling_.spawned = false;
    removeFirst(spawned_, spawned);
    spawned->broadcast("onDespawn", [](Component& component) { component.onDespawn(); });
    spawned->setActive(false);
    spawned->setParent(node());  // Or it would die with whatever it was stuck to.
    waiting_[spawned->pooling_.original].push_back(spawned);
}

void Pool::despawn(Ref<Node> spawned, float delay) {
    if (delay <= 0) return despawn(spawned);
    if (isSpawned(spawned)) start(despawnLater(spawned, spawned->useCount(), delay));
}

Routine Pool::despawnLater(Ref<Node> spawned, int useCount, float delay) {
    co_await seconds(delay);
    // If use 3 was returned early and the node is out again as use 4, the counts differ and it is
    // left alone.
    if (spawned && spawned->useCount() == useCount) despawn(spawned);
}

void Pool::despawnAll() {
    // Walks a copy, because each despawn removes an entry from `spawned_`.
    for (const Ref<Node>& object : spawned()) despawn(object);
}

bool Pool::isSpawned(Ref<Node> candidate) const {
    return candidate && candidate->pooling_.spawned && candidate->pooling_.pool == this;
}

std::vector<Ref<Node>> Pool::spawned() const {
    std::vector<Ref<Node>> alive = spawned_;
    std::erase(alive, nullptr);
    return alive;
}

void despawn(Ref<Node> node, float delay) {
    if (const Ref<Pool> pool = Pool::of(node)) {
        pool->despawn(node, delay);
    } else {
        destroy(node, delay);
    }
}

Ref<Node> PooledRef::get() const {
    // The count changes only at the next spawn, so a node that is back and waiting is caught by
    // `isSpawned` below.
    if (!node_ || node_->useCount() != useCount_) return {};
    const Ref<Pool> pool = Pool::of(node_);
    return !pool || pool->isSpawned(node_) ? node_ : nullptr;
}

}  // namespace oakhallow
