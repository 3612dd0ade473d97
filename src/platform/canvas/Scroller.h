#pragma once

#include <functional>
#include <vector>

#include "platform/canvas/Pointer.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

/// A position along a row of cells that a finger drags sideways, and that always comes to rest on a cell.
class Scroller : public Component, public DragHandler {
public:
    bool draggable = true;
    float cellWidth = 600;  ///< The canvas units of dragging that move it on by one cell.
    int totalCount = 0;

    Event<float> positionChanged;
    /// Raised with the target cell when a scroll that takes time begins, the snap after a drag included.
    Event<int> selectionChanged;

    /// In cells.
    float position() const { return position_; }
    /// A duration of 0 jumps at once.
    void scrollTo(int cell, float duration, Ease ease, std::function<void()> onComplete = {});

private:
    void onBeginDrag() override;
    void onDrag(Vec2 movement) override;
    void onEndDrag() override;
    void onLateFrame() override;
    void setPosition(float position);

    float position_ = 0;
    float lastPosition_ = 0;
    float velocity_ = 0;  ///< Cells a second, while dragged.
    bool dragging_ = false;
    Tween scroll_;
};

/// One of the few views that a `RecyclingView` moves along its row.
class RecycledCell : public Component {
public:
    int index = -1;  ///< Of the entry on show.

    /// Shows the entry `index`.
    virtual void updateContent() = 0;
    /// 0 and 1 are the ends of the viewport, 0.5 its middle.
    virtual void updatePosition(float position) = 0;
};

/// Shows a long row of entries with only as many cells as fit the viewport.
class RecyclingView : public Component {
public:
    Ref<Node> cellPrefab;       ///< Carries a `RecycledCell`. The copies become children of this node.
    float cellInterval = 0.2f;  ///< The distance between two cells, as a fraction of the viewport.

protected:
    void setEntryCount(int count);
    void showPosition(float position);
    /// Has every visible cell show its entry again.
    void refresh();

private:
    /// Called for each new cell before it shows anything.
    virtual void initialise(RecycledCell& cell) = 0;
    void updateCells(bool force);

    std::vector<Ref<RecycledCell>> cells_;
    int entryCount_ = 0;
    float position_ = 0;
};

}  // namespace oakhallow
