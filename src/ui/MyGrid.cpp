/*
 * Computes a one-row size from the number of child nodes.
 */
#include "ui/MyGrid.h"

#include "platform/canvas/Layout.h"
#include "platform/scene/Node.h"

namespace oakhallow {

void MyGrid::UstawWielkoscMojegoRectTransform() {
    const auto cells = static_cast<float>(node().childCount());
    // Three cells 100 wide with gaps of 10 give 320; `max` keeps an empty grid at 0.
    const float gaps = node().get<GridLayout>()->spacing.x * std::max(cells - 1, 0.f);
    RecTrOfGrid->setSize({Grid->cellSize.x * cells + gaps, Grid->cellSize.y});
}

}  // namespace oakhallow
