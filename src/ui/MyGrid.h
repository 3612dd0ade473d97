#pragma once

#include "platform/scene/Component.h"

namespace oakhallow {

class GridLayout;
class UiRect;

/// Sizes a rectangle to hold the cells of its own grid in one row.
class MyGrid : public Component {
public:
    Ref<GridLayout> Grid;     ///< Gives the cell size.
    Ref<UiRect> RecTrOfGrid;  ///< The rectangle to size.

    /// Sizes it for the cells that are there now.
    void UstawWielkoscMojegoRectTransform();
};

}  // namespace oakhallow
