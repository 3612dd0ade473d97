/*
 * Keeps a position along a row of cells and shows such a row with a few reused views. Scroller
 * changes its position by dragging or by a tween, both through setPosition, and each drag it
 * accepts ends in a scrollTo that snaps to a cell. RecyclingView is given a position through
 * showPosition and hands the entries around it to its cells.
 */
#include "platform/canvas/Scroller.h"

namespace oakhallow {

namespace {

constexpr float resistancePastEnd = 0.3f;
constexpr float coastSeconds = 0.2f;  ///< How long a flick's speed counts towards the cell it ends on.
constexpr float snapSeconds = 0.35f;
constexpr float extraSecondsPerCell = 0.05f;

}  // namespace

void Scroller::scrollTo(int cell, float duration, Ease ease, std::function<void()> onComplete) {
    // The running tween has to go first, or two of them would write the position in turn.
    scroll_.kill();
    // Also cuts off a drag in progress: its further onDrag and onEndDrag calls are then ignored.
    dragging_ = false;
    // A jump raises positionChanged but not selectionChanged, and calls onComplete before
    // returning.
    if (duration <= 0) {
        setPosition(static_cast<float>(cell));
        if (onComplete) onComplete();
        return;
    }
    scroll_ = tweenBetween(this, position_, static_cast<float>(cell), duration, [this](float at) { setPosition(at); });
    scroll_.ease(ease).realTime();
    if (onComplete) scroll_.onComplete(this, std::move(onComplete));
    selectionChanged.raise(cell);
}

void Scroller::onBeginDrag() {
    if (!draggable || totalCount == 0) return;
    scroll_.kill();
    dragging_ = true;
    velocity_ = 0;
    lastPosition_ = position_;
}

void Scroller::onDrag(Vec2 movement) {
    if (!dragging_) return;
    const bool pastEnd = position_ < 0 || position_ > static_cast<float>(totalCount - 1);
    // The movement is in canvas units, so the cell width is scaled to match: 600 at a world scale
    // of 0.5 makes 300 units one cell.
    const float width = cellWidth * node().worldScale().x;
    setPosition(position_ - movement.x / width * (pastEnd ? resistancePastEnd : 1));
}

void Scroller::onEndDrag() {
    if (!dragging_) return;
    // Released at 2.4 with 2 cells a second, it aims at 2.4 + 0.4 = 2.8 and so at cell 3. The 0.6
    // cells to go make the snap last 0.35 + 0.03 seconds.
    const int cell = std::clamp(roundToInt(position_ + velocity_ * coastSeconds), 0, totalCount - 1);
    scrollTo(cell, snapSeconds + extraSecondsPerCell * std::abs(static_cast<float>(cell) - position_), Ease::OutCubic);
}

void Scroller::onLateFrame() {
    if (dragging_)
        velocity_ = mix(velocity_, (position_ - std::exchange(lastPosition_, position_)) / Time::realDelta, 0.3f);
}

void Scroller::setPosition(float position) {
    position_ = position;
    positionChanged.raise(position);
}

void RecyclingView::setEntryCount(int count) {
    entryCount_ = count;
    refresh();
}

void RecyclingView::showPosition(float position) {
    position_ = position;
    updateCells(false);
}

void RecyclingView::refresh() { updateCells(true); }

void RecyclingView::updateCells(bool force) {
    // An interval of 0.2 needs 5 cells.
    const int cellCount = roundToInt(1 / cellInterval);
    while (countOf(cells_) < cellCount) {
        cells_.push_back(instantiate(cellPrefab, node())->get<RecycledCell>());
        initialise(*cells_.back());
    }
    // The window is centred on the position: with 5 cells at position 0 it runs from -2 to 2, and
    // the entries below 0 are hidden further down.
    const int first = static_cast<int>(std::ceil(position_ - 0.5f / cellInterval));
    for (int index = first; index < first + cellCount; ++index) {
        // An entry keeps the same cell while it is in the window, and neighbours never share one.
        // The double modulo brings negative indices into range: -1 of 5 becomes 4.
        RecycledCell& cell = *cells_[static_cast<std::size_t>((index % cellCount + cellCount) % cellCount)];
        // Read before setActive and the new index overwrite what it compares.
        const bool wasShown = cell.node().activeSelf() && cell.index == index;
        const bool shown = index >= 0 && index < entryCount_;
        cell.node().setActive(shown);
        if (!shown) continue;
        cell.index = index;
        if (force || !wasShown) cell.updateContent();
        // Entry 3 at position 2 with an interval of 0.2 stands at 0.7, one cell right of the
        // middle.
        cell.updatePosition(0.5f + (static_cast<float>(index) - position_) * cellInterval);
    }
}

}  // namespace oakhallow
