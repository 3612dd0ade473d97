#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

/// One cell of a `ShapeFiller`'s grid.
class Cell : public Component {
public:
    glm::ivec2 gridPosition{0, 0};
    bool visited = false;
};

/// Builds a grid, floods it from a corner and puts a marker on every cell reached.
class ShapeFiller : public Component {
public:
    Ref<Node> cellPrefab;  ///< Carries a `Cell`; also serves as the marker.
    int gridWidth = 1;
    int gridHeight = 1;
    std::vector<std::vector<Ref<Cell>>> grid;  ///< By column, then row.

    Ref<Cell> FindStartingCell() const { return grid.at(0).at(0); }
    /// The cells reached over all eight neighbours, nearest first.
    std::vector<Ref<Cell>> FloodFill(Ref<Cell> startingCell);
    static bool IsCellPartOf2x2Block(Ref<Cell> /*cell*/) { return false; }

private:
    void onStart() override;
};

/// Moves its node with the keys W, A, S and D.
class DungeonPlayerController : public Component {
private:
    void onFrame() override;
};

/// Marks a coin with a body of its own.
class CoinRig : public Component {};

}  // namespace oakhallow
