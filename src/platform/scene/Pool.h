#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/Node.h"

namespace oakhallow {

/// Hands out copies of templates and takes them back for reuse. A pool is known by its node's name, and keeps its
/// objects under that node.
class Pool : public Component {
public:
    /// A new, empty pool; an empty parent means the scene's root.
    static Ref<Pool> create(const std::string& name, Ref<Node> parent = {});
    /// Empty if there is no such pool.
    static Ref<Pool> named(const std::string& name);
    /// The pool that made this node, if any.
    static Ref<Pool> of(Ref<Node> node);

    /// An active copy of `original` at a place in the world, with the template's scale and yaw. `onEnable` and then
    /// `onSpawn` have run on return.
    Ref<Node> spawn(Ref<Node> original, Vec2 position = {0, 0}, float rotation = 0, Ref<Node> parent = {});
    /// Switches the node off and takes it back. Does nothing unless this pool has it out.
    void despawn(Ref<Node> spawned);
    /// The same after game seconds, unless the node has come back by then.
    void despawn(Ref<Node> spawned, float delay);
    void despawnAll();

    bool isSpawned(Ref<Node> candidate) const;
    /// What is out now, oldest first.
    std::vector<Ref<Node>> spawned() const;

private:
    Ref<Node> takeWaiting(Ref<Node> original);
    Routine despawnLater(Ref<Node> spawned, int useCount, float delay);

    std::vector<Ref<Node>> spawned_;
    std::unordered_map<Ref<Node>, std::deque<Ref<Node>>> waiting_;  ///< By template.
};

/// Returns a node to whichever pool made it; a node that no pool made is destroyed.
void despawn(Ref<Node> node, float delay = 0);

/// Holds a node for one use only: it tests false once the node has gone back to its pool, even if it is out again.
class PooledRef {
public:
    PooledRef() = default;
    PooledRef(Ref<Node> node) : node_(node), useCount_(node ? node->useCount() : 0) {}

    /// Empty once that use is over.
    Ref<Node> get() const;
    explicit operator bool() const { return static_cast<bool>(get()); }
    Ref<Node> operator->() const { return get(); }
    bool operator==(const PooledRef&) const = default;

private:
    Ref<Node> node_;
    int useCount_ = 0;
};

}  // namespace oakhallow
