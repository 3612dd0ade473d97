#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

/// The answer to a path request.
struct Path {
    std::vector<Vec2> points;  ///< Positions of nodes, from near the start to as near the goal as links lead.

    bool error() const { return points.empty(); }
};

/// A graph whose nodes are the active children of `root`, joined by one-way links.
class PointGraph : public Component {
public:
    static inline Ref<PointGraph> active;

    Ref<Node> root;
    float maxLinkLength = 1;
    /// What it costs to go straight from one node to another; nothing where that cannot be done.
    /// Without a rule all nodes near enough are linked, at their distance.
    std::function<std::optional<float>(Vec2 from, Vec2 to)> linkCost;

    /// Takes the nodes and links them anew.
    void scan();

    /// The cheapest path from the node nearest `start` to the reachable node nearest `goal`.
    /// A first node that the start has already passed on level ground is left out.
    Path findPath(Vec2 start, Vec2 goal) const;

private:
    struct Link {
        std::size_t to;
        float cost;
    };

    void onCreate() override;

    std::vector<Vec2> points_;
    std::vector<std::vector<Link>> links_;
};

/// Asks the active graph for one path at a time. The answer comes at the end of the frame.
class Seeker : public Component {
public:
    bool isIdle() const { return !answer_; }

    /// Replaces the open request, if there is one.
    void requestPath(Vec2 start, Vec2 goal, std::function<void(Path)> answer);

    /// Drops the open request unanswered.
    void cancel() { answer_ = nullptr; }

private:
    void onLateFrame() override;
    void onDisable() override { cancel(); }

    Vec2 start_{0};
    Vec2 goal_{0};
    std::function<void(Path)> answer_;
};

}  // namespace oakhallow
