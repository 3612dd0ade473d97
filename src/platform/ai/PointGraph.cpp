/*
 * Finds the cheapest way through a set of points by Dijkstra's algorithm. scan takes a snapshot of
 * the nodes and links, and findPath works on that alone, so moved or switched nodes count only
 * after another scan. Seeker keeps one request and answers it late in the frame from the active
 * graph.
 */
#include "platform/ai/PointGraph.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <utility>

namespace oakhallow {
namespace {

constexpr float unreachable = std::numeric_limits<float>::infinity();

/// The index of the point nearest to `place` among those that `allowed` accepts.
std::size_t nearest(const std::vector<Vec2>& points, Vec2 place, auto allowed) {
    std::size_t best = 0;
    float bestDistance = unreachable;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float distance = glm::distance(points[i], place);
        // Of equally near points the first wins. If none is accepted the result is 0, so callers
        // need at least one acceptable point.
        if (distance < bestDistance && allowed(i)) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

bool hasPassed(Vec2 place, Vec2 first, Vec2 second) {
    // The product is positive when `place` lies on the same side of `first` as `second` does. With
    // them at x 2 and 3, a place at 2.4 has passed and one at 1.8 has not.
    return first.y == second.y && (place.x - first.x) * (second.x - first.x) > 0;
}

}  // namespace

void PointGraph::onCreate() { active = this; }

void PointGraph::scan() {
    points_.clear();
    for (Ref<Node> child : root->children()) {
        if (child->activeSelf()) points_.push_back(child->position());
    }

    links_.assign(points_.size(), {});
    for (std::size_t from = 0; from < points_.size(); ++from) {
        // Each direction is tried separately, so a rule may allow a way down and refuse the way
        // back up.
        for (std::size_t to = 0; to < points_.size(); ++to) {
            const float length = glm::distance(points_[from], points_[to]);
            if (from == to || length > maxLinkLength) continue;
            const std::optional<float> cost = linkCost ? linkCost(points_[from], points_[to]) : length;
            if (cost) links_[from].push_back({to, *cost});
        }
    }
}

Path PointGraph::findPath(Vec2 start, Vec2 goal) const {
    if (points_.empty()) return {};
    const std::size_t first = nearest(points_, start, [](std::size_t) { return true; });

    std::vector<float> costs(points_.size(), unreachable);
    std::vector<std::size_t> previous(points_.size());
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    costs[first] = 0;
    open.emplace(0.f, first);
    while (!open.empty()) {
        const auto [cost, point] = open.top();
        open.pop();
        // A point is queued again whenever a cheaper way turns up. Queued at 5 and then at 3, it
        // is handled at 3 and the entry of 5 is dropped here.
        if (cost > costs[point]) continue;
        for (const Link& link : links_[point]) {
            if (cost + link.cost >= costs[link.to]) continue;
            costs[link.to] = cost + link.cost;
            previous[link.to] = point;
            open.emplace(costs[link.to], link.to);
        }
    }

    Path path;
    // The first point is reached at cost 0, so there is always a candidate, even when the goal is
    // cut off.
    const std::size_t last = nearest(points_, goal, [&](std::size_t i) { return costs[i] < unreachable; });
    for (std::size_t point = last; point != first; point = previous[point]) path.points.push_back(points_[point]);
    // The list still runs backwards, so its back is the point after the first. A lone first point
    // is kept, so only a graph without points gives an empty path.
    if (path.points.empty() || !hasPassed(start, points_[first], path.points.back())) {
        path.points.push_back(points_[first]);
    }
    std::ranges::reverse(path.points);
    return path;
}

void Seeker::requestPath(Vec2 start, Vec2 goal, std::function<void(Path)> answer) {
    start_ = start;
    goal_ = goal;
    answer_ = std::move(answer);
}

void Seeker::onLateFrame() {
    if (!answer_) return;
    const Ref<PointGraph> graph = PointGraph::active;
    // The request is emptied before the answer is called, so the callback may ask for the next
    // path.
    std::exchange(answer_, nullptr)(graph ? graph->findPath(start_, goal_) : Path{});
}

}  // namespace oakhallow
