#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace oakhallow {

/// Something drawn into the `UiRect` of its node.
class Graphic : public Drawable {
public:
    Color color{1, 1, 1, 1};
    /// Whether a finger stops here. The touch then goes to the nearest button or scroller at or above the node.
    bool takesTouches = false;

    Rect localBounds() const override;
};

/// A sprite on a canvas. One with a border is nine-sliced; without a sprite it is a plain rectangle of its colour.
class Image : public Graphic {
public:
    /// How `fillAmount` uncovers the picture: from the left, from the bottom, or clockwise from the top.
    enum class Fill { None, Horizontal, Vertical, Radial };

    Sprite sprite;
    bool keepAspect = false;  ///< Fits the sprite into the rectangle instead of stretching it.
    float borderScale = 1;
    Fill fill = Fill::None;
    float fillAmount = 1;

    /// Gives the rectangle the size of the sprite.
    void setNativeSize();

    void draw(Batch& batch) const override;
};

}  // namespace oakhallow
