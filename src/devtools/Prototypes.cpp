/*
 * Lays out a grid of cells and floods it breadth-first, then copies the cell template onto each
 * cell reached; a second component turns held keys into movement. The grid must be complete before
 * the flood, which looks cells up in it by position.
 */
#include "devtools/Prototypes.h"

#include "platform/input/Input.h"

namespace oakhallow {

void ShapeFiller::onStart() {
    for (int column = 0; column < gridWidth; ++column) {
        auto& cells = grid.emplace_back();
        for (int row = 0; row < gridHeight; ++row) {
            cells.push_back(instantiate(cellPrefab, Vec2(column, row))->get<Cell>());
            cells.back()->gridPosition = {column, row};
        }
    }
    for (const Ref<Cell>& cell : FloodFill(FindStartingCell())) instantiate(cellPrefab, cell->node().position());
}

std::vector<Ref<Cell>> ShapeFiller::FloodFill(Ref<Cell> startingCell) {
    std::vector<Ref<Cell>> reached{startingCell};
    startingCell->visited = true;
    // `reached` is both queue and result. It grows during the loop, so it is walked by index: a
    // push_back may move its elements.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const glm::ivec2 at = reached[next]->gridPosition;
        for (int column = std::max(at.x - 1, 0); column <= std::min(at.x + 1, gridWidth - 1); ++column) {
            for (int row = std::max(at.y - 1, 0); row <= std::min(at.y + 1, gridHeight - 1); ++row) {
                const Ref<Cell> neighbour = grid[column][row];
                // Marking a cell as it is queued keeps it from being added twice.
                if (!std::exchange(neighbour->visited, true)) reached.push_back(neighbour);
            }
        }
    }
    return reached;
}

void DungeonPlayerController::onFrame() {
    constexpr float speed = 4;
    auto axis = [](char less, char more) {
        return static_cast<int>(Input::keyHeld(more)) - static_cast<int>(Input::keyHeld(less));
    };
    node().setPosition(node().position() + Vec2(axis('a', 'd'), axis('s', 'w')) * (speed * Time::delta()));
}

}  // namespace oakhallow
