/*
 * Centres a group of icon parts in a frame by the positions of its children, and scales an object
 * by its parent's height.
 */
#include "ui/IconFitting.h"

#include "platform/canvas/UiRect.h"

namespace oakhallow {

void CenterGameObjectInUI::Center() {
    const std::vector<Ref<PivotDol>> markers = ZespKlocekIkonka->getAllInChildren<PivotDol>(true);
    if (!markers.empty()) PivotObj = markers.back()->node();

    std::optional<Rect> bounds;
    for (const Ref<Node>& child : ZespKlocekIkonka->children()) {
        // The marker is no visible part, so it must not shift the middle.
        if (child == PivotObj) continue;
        const Vec2 at = child->localPosition();
        bounds = bounds ? Rect{glm::min(bounds->min, at), glm::max(bounds->max, at)} : Rect{at, at};
    }
    // Worked out in local space, which still holds while the frame is scaled to nothing.
    const Vec2 middle = bounds.value_or(Rect{}).centre() * ZespKlocekIkonka->localScale();
    ZespKlocekIkonka->setParent(centerObject, false);
    // Children at x 0 and 100 under a scale of 0.5 have their middle at 25, so an unrotated group
    // moves to -25.
    ZespKlocekIkonka->setLocalPosition(-rotated(middle, ZespKlocekIkonka->localRotation()));
    centerObject->setLocalPosition({0, 0});
}

void UiSkaleKont::Skaluj() { ObjToSkale->setLocalScale(Parent->height() / Dzielnik); }

}  // namespace oakhallow
