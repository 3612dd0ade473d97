#pragma once

#include <vector>

#include "platform/canvas/TextStyle.h"
#include "platform/canvas/UiRect.h"

namespace oakhallow {

/// Places the active child rectangles of its node, in every frame while it is enabled.
/// The children's pivots are kept; their anchors become the top left corner.
class Layout : public Component {
public:
    Vec2 padding{};  ///< On each side.
    Align align = Align::Centre;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool fitContent = false;   ///< Gives the node the size of what it holds, on each axis that is not stretched.
    bool shrinkToFit = false;  ///< Scales the node down while what it holds would stick out of it.

    /// Places the children at once.
    virtual void arrange() = 0;

protected:
    std::vector<Ref<UiRect>> items() const;
    /// The rectangle's size inside the padding.
    Vec2 room() const;
    void adaptTo(Vec2 content);
    /// Where a block of this size begins, measured rightwards and downwards from the top left corner.
    Vec2 startOf(Vec2 block) const;
    static void put(UiRect& item, Vec2 topLeft, Vec2 size);

private:
    void onLateFrame() override { arrange(); }
};

/// Equal cells, row after row. Each row is aligned by itself.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    int columns = 0;  ///< 0: as many as fit, or as `rows` asks for.
    int rows = 0;

    void arrange() override;
};

/// One row, or one column, of children that keep their own sizes.
class RowLayout : public Layout {
public:
    float spacing = 0;
    bool column = false;
    bool stretchAcross = false;  ///< Gives every child the full width of a column, or the full height of a row.

    void arrange() override;
};

/// Gives its rectangle one place on a wide screen and another on an upright one.
class OrientedPlace : public Component {
public:
    Place wide;
    Place upright;
    float uprightScale = 1;

private:
    void onCreate() override { apply(); }
    void onFrame() override;
    void apply();

    bool upright_ = false;
};

/// Stretches its rectangle over its parent's, but keeps it clear of the rectangles of `obstacle`'s children that stand
/// at its left: its left edge moves right of them, `gap` units away. A layout on the same node that shrinks to fit then
/// scales what it holds into the room that is left.
class MakesWayFor : public Component {
public:
    Ref<Node> obstacle;
    float gap = 0;

private:
    void onEnable() override { onLateFrame(); }
    void onLateFrame() override;
};

/// Scales its node so that its rectangle, of a fixed size, fits that of its parent.
class ScaleToFit : public Component {
public:
    float maxScale = 1;
    bool cover = false;  ///< Covers the parent instead of fitting into it.

private:
    void onEnable() override { onLateFrame(); }
    void onLateFrame() override;
};

}  // namespace oakhallow
