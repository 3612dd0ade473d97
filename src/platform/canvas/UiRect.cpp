/*
 * Keeps a rectangle tied to an anchor in its parent's rectangle. The node's position is the only
 * record of where the pivot lies; the anchored position is what remains after subtracting the
 * remembered anchorPoint_. A rectangle that changes size tells its children through followAnchor,
 * and the change travels down as long as the rectangles stretch.
 */
#include "platform/canvas/UiRect.h"

#include "platform/scene/Node.h"

namespace oakhallow {

Place UiRect::place() const { return {anchor_, anchoredPosition(), extraSize_}; }

void UiRect::setPlace(const Place& place) {
    // The anchor is stored first, since setAnchoredPosition works out the new anchor point from
    // it.
    anchor_ = place.anchor;
    extraSize_ = place.size;
    setAnchoredPosition(place.at);
    updateChildren();
}

Vec2 UiRect::anchoredPosition() const { return node().localPosition() - anchorPoint_; }

void UiRect::setAnchoredPosition(Vec2 position) {
    anchorPoint_ = anchorPoint();
    node().setLocalPosition(anchorPoint_ + position);
}

void UiRect::setAnchoredX(float x) { setAnchoredPosition({x, anchoredPosition().y}); }

void UiRect::setAnchoredY(float y) { setAnchoredPosition({anchoredPosition().x, y}); }

Vec2 UiRect::size() const {
    if (anchor_.min == anchor_.max) return extraSize_;
    return parentRect().size() * (anchor_.max - anchor_.min) + extraSize_;
}

void UiRect::setSize(Vec2 newSize) {
    // What is stored is the excess over the anchor's span: 300 wide in a parent of 400 with the
    // Fill anchor is kept as -100.
    const Vec2 extra = newSize - parentRect().size() * (anchor_.max - anchor_.min);
    if (extra == extraSize_) return;
    extraSize_ = extra;
    updateChildren();
}

Vec2 UiRect::offsetMin() const { return anchoredPosition() - extraSize_ * anchor_.pivot; }

Vec2 UiRect::offsetMax() const { return offsetMin() + extraSize_; }

void UiRect::setOffsetMin(Vec2 offset) { setOffsets(offset, offsetMax()); }

void UiRect::setOffsetMax(Vec2 offset) { setOffsets(offsetMin(), offset); }

void UiRect::setOffsets(Vec2 min, Vec2 max) { setPlace({anchor_, min + (max - min) * anchor_.pivot, max - min}); }

Rect UiRect::rect() const {
    const Vec2 whole = glm::max(size(), Vec2{0, 0});
    return {-whole * anchor_.pivot, whole * (1.0f - anchor_.pivot)};
}

Rect UiRect::worldRect() const {
    const auto [min, max] = rect();
    Rect box{{infinity, infinity}, {-infinity, -infinity}};
    for (Vec2 corner : {min, max, Vec2{min.x, max.y}, Vec2{max.x, min.y}}) {
        const Vec2 point = node().toWorld(corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

bool UiRect::contains(Vec2 canvasPoint) const {
    return node().worldTransform().determinant() != 0 && rect().contains(node().toLocal(canvasPoint));
}

void UiRect::onParentChanged(bool keptWorldPosition) {
    // The node is to stay where it is, so its offset is measured afresh from the new parent's
    // anchor point. Otherwise the old offset is kept and the node moves.
    if (keptWorldPosition) anchorPoint_ = anchorPoint();
    followAnchor();
}

Rect UiRect::parentRect() const {
    const Node* parent = node().parentNode();
    const Ref<UiRect> outer = parent ? parent->get<UiRect>() : nullptr;
    return outer ? outer->rect() : Rect{};
}

Vec2 UiRect::anchorPoint() const {
    const Rect outer = parentRect();
    return outer.min + outer.size() * (anchor_.min + (anchor_.max - anchor_.min) * anchor_.pivot);
}

void UiRect::followAnchor() {
    // The offset is read with the old anchorPoint_ before the call replaces it, and so survives:
    // an anchor point going from 50 to 100 takes a node from 40 to 90.
    setAnchoredPosition(anchoredPosition());
    if (anchor_.min != anchor_.max) updateChildren();
}

void UiRect::updateChildren() {
    for (const Node* child : node().childNodes()) {
        if (const Ref<UiRect> inner = child->get<UiRect>()) inner->followAnchor();
    }
}

}  // namespace oakhallow
