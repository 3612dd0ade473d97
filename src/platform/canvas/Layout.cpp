/*
 * Computes the places of rectangles from their children, neighbours or parent. The grid and the
 * row both collect items(), measure them, call adaptTo() and then put() each child; adaptTo()
 * comes first because it can change the room that startOf() shares out. The remaining components
 * follow the screen's orientation, an obstacle or the parent's size.
 */
#include "platform/canvas/Layout.h"

#include "platform/canvas/Canvas.h"
#include "platform/core/Lists.h"
#include "platform/scene/Node.h"

namespace oakhallow {

std::vector<Ref<UiRect>> Layout::items() const {
    std::vector<Ref<UiRect>> rects;
    for (const Node* child : node().childNodes()) {
        const Ref<UiRect> rect = child->get<UiRect>();
        // Children that are switched off are left out, so they leave no gap.
        if (rect && child->activeSelf()) rects.push_back(rect);
    }
    return rects;
}

Vec2 Layout::room() const { return node().get<UiRect>()->size() - 2.0f * padding; }

void Layout::adaptTo(Vec2 content) {
    const Ref<UiRect> own = node().get<UiRect>();
    if (fitContent) {
        const Anchor anchor = own->place().anchor;
        const Vec2 snug = content + 2.0f * padding;
        // Where the anchors coincide the axis has a size of its own and takes that of the content;
        // a stretched axis keeps its present size.
        own->setSize({anchor.min.x == anchor.max.x ? snug.x : own->width(),
                      anchor.min.y == anchor.max.y ? snug.y : own->height()});
    }
    if (shrinkToFit) {
        // The minimum of 1 avoids dividing by zero when there is no content. Content of 600 by 100
        // in a room of 300 by 200 scales the node by 0.5; it is never enlarged.
        const Vec2 ratio = room() / glm::max(content, Vec2{1, 1});
        node().setLocalScale(std::min({1.0f, ratio.x, ratio.y}));
    }
}

Vec2 Layout::startOf(Vec2 block) const {
    return padding + (room() - block) * Vec2{shareBefore(align), shareBefore(vertical)};
}

void Layout::put(UiRect& item, Vec2 topLeft, Vec2 size) {
    const Vec2 pivot = item.place().anchor.pivot;
    // topLeft counts downwards and the place upwards, hence the minus signs. An item of 100 by 40
    // with its pivot in the middle, put at (10, 20), gets the position (60, -40).
    const Vec2 at{topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1 - pivot.y)};
    item.setPlace({{{0, 1}, {0, 1}, pivot}, at, size});
}

void GridLayout::arrange() {
    const std::vector<Ref<UiRect>> cells = items();
    const int count = countOf(cells);
    const Vec2 step = cellSize + spacing;
    const auto divideUp = [](int a, int b) { return (a + b - 1) / b; };
    // Cells need one gap fewer than their number, so one spacing is added to the room. The 0.01
    // keeps an exact fit from being lost to rounding: 320 holds three cells of 100 with gaps of
    // 10.
    const int fitting = static_cast<int>((room().x + spacing.x + 0.01f) / step.x);
    // Fixed columns win over fixed rows, and both over what fits. At least 1, since it is a
    // divisor below.
    const int perRow = std::max(1, columns > 0 ? columns : rows > 0 ? divideUp(count, rows) : fitting);
    const auto sizeOf = [&](int across, int down) { return glm::max(step * Vec2{across, down} - spacing, Vec2{0, 0}); };

    const int rowCount = divideUp(count, perRow);
    adaptTo(sizeOf(std::min(count, perRow), rowCount));
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // A short last row is aligned by its own width: with 7 cells in rows of 3, it counts as
        // one cell wide.
        const Vec2 start = startOf(sizeOf(std::min(perRow, count - row * perRow), rowCount));
        put(*cells[static_cast<std::size_t>(i)], start + step * Vec2{i % perRow, row}, cellSize);
    }
}

void RowLayout::arrange() {
    const std::vector<Ref<UiRect>> children = items();
    const int along = column ? 1 : 0;
    const int across = 1 - along;
    Vec2 content{};
    for (const Ref<UiRect>& child : children) {
        content[along] += child->size()[along] + (child == children.front() ? 0 : spacing);
        content[across] = std::max(content[across], child->size()[across]);
    }
    adaptTo(content);

    float next = startOf(content)[along];
    for (const Ref<UiRect>& child : children) {
        Vec2 size = child->size();
        if (stretchAcross) size[across] = room()[across];
        // Only the part across the row is used from here; the part along it comes from the running
        // position.
        Vec2 corner = startOf(size);
        corner[along] = next;
        put(*child, corner, size);
        next += size[along] + spacing;
    }
}

void OrientedPlace::onFrame() {
    if (upright_ != isUpright()) apply();
}

void OrientedPlace::apply() {
    upright_ = isUpright();
    node().get<UiRect>()->setPlace(upright_ ? upright : wide);
    // With an uprightScale of 1 the node's scale is left alone.
    if (uprightScale != 1) node().setLocalScale(upright_ ? uprightScale : 1);
}

void MakesWayFor::onLateFrame() {
    const Node& area = *node().parent();
    const Rect room = area.get<UiRect>()->worldRect();
    float left = room.min.x;
    if (obstacle && obstacle->isActive()) {
        for (const Node* child : obstacle->childNodes()) {
            const Ref<UiRect> rect = child->get<UiRect>();
            if (!rect || !child->isActive()) continue;
            const Rect box = rect->worldRect();
            // Only children that overlap the room in height and begin left of its right edge push
            // the margin.
            const bool beside = box.min.y < room.max.y && box.max.y > room.min.y;
            if (beside && box.min.x < room.max.x) left = std::max(left, box.max.x + gap);
        }
    }
    // The margin is measured in world space and capped at the room's width, then divided by the
    // scale to become local: 100 at a scale of 0.5 gives 200.
    const float margin = std::min(left - room.min.x, room.size().x) / std::max(area.worldScale().x, 0.001f);
    const Ref<UiRect> own = node().get<UiRect>();
    // The place is set again only when the margin or the anchor has changed.
    if (own->offsetMin().x != margin || own->place().anchor.min != Vec2{0, 0}) own->setPlace(fill(margin, 0, 0, 0));
}

void ScaleToFit::onLateFrame() {
    const Vec2 ratio = node().parent()->get<UiRect>()->size() / node().get<UiRect>()->size();
    // For a parent of 400 by 300 and a node of 200 by 100 the ratios are 2 and 3: covering takes 3
    // and overflows sideways, fitting takes 2 unless maxScale is lower.
    node().setLocalScale(cover ? std::max(ratio.x, ratio.y) : std::min({maxScale, ratio.x, ratio.y}));
}

}  // namespace oakhallow
