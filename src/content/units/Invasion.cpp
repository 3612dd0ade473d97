#include "content/units/Invasion.h"

#include "behaviour/MyPathfinder.h"
#include "castle/World.h"
#include "content/units/Roster.h"
#include "content/units/Walker.h"
#include "enemies/SpamerWrogow.h"
#include "platform/ai/PointGraph.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

constexpr float standingY = Site::groundY + hipHeight;
constexpr int groundNodesEachSide = 24;
constexpr float exitDistance = 40;

constexpr float tallestLadder = 3.5f;
constexpr float ladderCost = 2;  // For each unit of length, against 1 on foot.

bool passable(Vec2 place) {
    const Ref<TileInfo> cell = World::instance->cellAt(place);
    return !cell || !cell->isWall();
}

bool columnIsFree(float x, float bottom, float top) {
    for (int row = 0; row <= roundToInt((top - bottom) / Site::cell); ++row) {
        if (!passable({x, bottom + static_cast<float>(row) * Site::cell})) return false;
    }
    return true;
}

/// A ladder has one place for each wall top: as near as its least length of 1.5 allows, with nothing in between.
bool ladderFits(Vec2 foot, Vec2 top) {
    const Vec2 span = top - foot;
    const float distance = span.y < 1.5f ? 1.5f : 1;
    if (span.y > tallestLadder || std::abs(span.x) != distance) return false;
    const float step = std::copysign(Site::cell, span.x);
    for (int column = 0; column < roundToInt(span.x / step); ++column) {
        if (!columnIsFree(foot.x + static_cast<float>(column) * step, foot.y, top.y)) return false;
    }
    return true;
}

/// Units step to the next cell, drop off edges and climb ladders. All nodes are cell centres, so the sums are exact.
std::optional<float> linkCost(Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    if (to.y > from.y) return ladderFits(from, to) ? std::optional(length * ladderCost) : std::nullopt;
    if (std::abs(to.x - from.x) == Site::cell && passable(from) && columnIsFree(to.x, to.y, from.y)) return length;
    return std::nullopt;
}

void addPathGraph(Node& root) {
    Node& nodes = root.addChild("PathNodes");
    for (int i = -groundNodesEachSide; i <= groundNodesEachSide; ++i) {
        nodes.addChild("GroundNode", {static_cast<float>(i) * Site::cell, standingY});
    }

    auto& graph = root.add<PointGraph>();
    graph.root = nodes;
    graph.maxLinkLength = 8;  // The deepest drop.
    graph.linkCost = linkCost;

    auto& pathfinder = root.add<MyPathfinder>();
    pathfinder.RootObjForNodes = nodes;
    pathfinder.PrefabNood = makeTemplate("PathNode", [](Node&) {});
}

void addSpawner(Node& root) {
    auto& spawner = root.add<SpamerWrogow>();
    spawner.biliotekaWrogow = enemyRoster();
    spawner.WavePackNaStart = wavePlan();
    for (Ref<Node>& point : spawner.SpamPozLAndR) point = root.addChild("WalkersEnter", {0, standingY});
    for (Ref<Node>& point : spawner.SpamPozSrodekLAndR) point = root.addChild("FlyersEnter");
}

}  // namespace

void addInvasion(Node& world) {
    Node& root = world.addChild("Invasion");
    addSpawner(root);
    addPathGraph(root);
    helper().Exits = {root.addChild("Exit", {-exitDistance, standingY}),
                      root.addChild("Exit", {exitDistance, standingY})};
}

}  // namespace oakhallow
