/*
 * Holds the standing places as pooled nodes in a map by grid key, and rebuilds them all from the
 * boxes on one event and clears them on another. AddNode, RemoveNode and CreateNodewPodstawie do
 * not rescan, so their caller must finish with Scan.
 */
#include "behaviour/MyPathfinder.h"

#include "castle/Box.h"
#include "castle/World.h"
#include "platform/ai/PointGraph.h"
#include "shared/Actions.h"

namespace oakhallow {

void MyPathfinder::onCreate() { instance = this; }

void MyPathfinder::onEnable() {
    listen(Actions::KlocekOsadzonyAction, &MyPathfinder::UpdateNody);
    listen(Actions::GameIsFinishStopGameplay, [this] {
        RemoveAllNodes();
        Scan();
    });
}

void MyPathfinder::onStart() {
    pointGraph = PointGraph::active;
    Scan();
}

void MyPathfinder::UpdateNody() {
    RemoveAllNodes();
    const World& world = *World::instance;
    for (const Ref<Box>& box : world.BoxeLista) {
        if (!box || box->WnetrzeTlo) continue;
        const Ref<TileInfo> above = world.cellAt(box->node().position() + Vec2{0, world.CelSize});
        // A box at the top of the grid has no cell above and gets no node; a taken cell above gets
        // one only if it is marked WewnetrzneTlo.
        if (above && (!above->zajety || above->WewnetrzneTlo)) AddNode(above->PozNaGridzie, {0, 0});
    }
    Scan();
}

void MyPathfinder::AddNode(Vec2 key, Vec2 offset) {
    if (DictNodow.contains(key)) return;
    DictNodow[key] = Pool::named("P")->spawn(PrefabNood, key + offset, 0, RootObjForNodes);
}

void MyPathfinder::RemoveNode(Vec2 key) {
    if (const Ref<Node> graphNode = DictNodow.valueOr(key)) despawn(graphNode);
    DictNodow.erase(key);
}

void MyPathfinder::RemoveAllNodes() {
    while (!DictNodow.empty()) RemoveNode(DictNodow.begin()->first);
}

void MyPathfinder::Scan() {
    // The listeners are set before onStart fetches the graph, so it can still be null here.
    if (pointGraph) pointGraph->scan();
}

void MyPathfinder::CreateNodewPodstawie() {
    for (const Ref<TileInfo>& cell : World::instance->gridList.front()) AddNode(cell->PozNaGridzie, {0, -0.2f});
}

}  // namespace oakhallow
