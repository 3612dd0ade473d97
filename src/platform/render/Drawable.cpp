/*
 * Looks up sorting layers by name and finds upright bounds for transformed rectangles.
 */
#include "platform/render/Drawable.h"

#include <algorithm>
#include <array>

#include "platform/scene/Node.h"

namespace oakhallow {

SortingLayer sortingLayerNamed(std::string_view name) {
    // The position found is cast to the enum, so this list must keep the order of `SortingLayer`:
    // "Default" is at 4.
    static constexpr std::array<std::string_view, 10> names{
        "Sky", "Scenery", "Backdrop", "Inside", "Default", "Characters", "Foreground", "Effects", "Overlay", "Ui"};
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? SortingLayer::Default : static_cast<SortingLayer>(found - names.begin());
}

Rect Drawable::worldBounds() const { return transformedBounds(localBounds(), node().worldTransform()); }

Rect transformedBounds(const Rect& rect, const Affine& transform) {
    const Vec2 centre = transform.point((rect.min + rect.max) / 2.f);
    const Vec2 half = (rect.max - rect.min) / 2.f;
    // Adding the absolute half axes covers all four corners: a 2 by 2 square turned by 45 degrees
    // reaches 0.71 + 0.71 = 1.41 each way.
    const Vec2 reach = glm::abs(transform.vector({half.x, 0})) + glm::abs(transform.vector({0, half.y}));
    return {centre - reach, centre + reach};
}

}  // namespace oakhallow
