#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class PointGraph;

/// Keeps the path graph in step with the castle: one node on every cell where a unit can stand on a box.
class MyPathfinder : public Component {
public:
    static inline Ref<MyPathfinder> instance;

    Ref<Node> PrefabNood;  ///< The template of a node.
    Ref<PointGraph> pointGraph;
    Ref<Node> RootObjForNodes;              ///< The graph takes its nodes from this one's children.
    OrderedMap<Vec2, Ref<Node>> DictNodow;  ///< The nodes made here, by grid key.

    /// Rebuilds the nodes from the placed boxes, and rescans the graph.
    void UpdateNody();
    /// Puts a node at `key + offset`, unless the key has one.
    void AddNode(Vec2 key, Vec2 offset);
    void RemoveNode(Vec2 key);
    void RemoveAllNodes();
    void Scan();
    /// Puts a node in every cell of the ground row.
    void CreateNodewPodstawie();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
};

}  // namespace oakhallow
