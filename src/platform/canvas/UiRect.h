#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace oakhallow {

/// The part of the parent's rectangle that a rectangle is tied to, and its own pivot, all as fractions (y up).
/// On an axis where `min` and `max` differ the rectangle stretches with its parent.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
};

namespace anchor {

/// Tied to one point of the parent, with the pivot on the same point of the rectangle.
constexpr Anchor point(float x, float y) { return {{x, y}, {x, y}, {x, y}}; }
/// Tied to one point of the parent, with the pivot in the middle of the rectangle.
constexpr Anchor centredOn(float x, float y) { return {{x, y}, {x, y}, {0.5f, 0.5f}}; }

inline constexpr Anchor Centre = point(0.5f, 0.5f);
inline constexpr Anchor Left = point(0, 0.5f);
inline constexpr Anchor Right = point(1, 0.5f);
inline constexpr Anchor Top = point(0.5f, 1);
inline constexpr Anchor Bottom = point(0.5f, 0);
inline constexpr Anchor TopLeft = point(0, 1);
inline constexpr Anchor TopRight = point(1, 1);
inline constexpr Anchor BottomLeft = point(0, 0);
inline constexpr Anchor BottomRight = point(1, 0);

inline constexpr Anchor Fill{{0, 0}, {1, 1}, {0.5f, 0.5f}};
inline constexpr Anchor Across{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}};  ///< The whole width, at half height.
inline constexpr Anchor TopEdge{{0, 1}, {1, 1}, {0.5f, 1}};
inline constexpr Anchor BottomEdge{{0, 0}, {1, 0}, {0.5f, 0}};
inline constexpr Anchor LeftEdge{{0, 0}, {0, 1}, {0, 0.5f}};
inline constexpr Anchor RightEdge{{1, 0}, {1, 1}, {1, 0.5f}};

}  // namespace anchor

/// Where a rectangle lies in its parent, in canvas units.
struct Place {
    Anchor anchor{};
    Vec2 at{};    ///< From the anchor to the pivot.
    Vec2 size{};  ///< On a stretched axis: added to the span of the anchor.
};

/// Covers the parent but for these margins.
constexpr Place fill(float left, float top, float right, float bottom) {
    return {anchor::Fill, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
constexpr Place fill(float margin = 0) { return fill(margin, margin, margin, margin); }

/// An anchored rectangle on a canvas. Its pivot is the node's position, so the node may be moved by any means.
class UiRect : public Component {
public:
    Place place() const;
    void setPlace(const Place& place);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    void setAnchoredX(float x);
    void setAnchoredY(float y);

    /// The real size, stretching included.
    Vec2 size() const;
    void setSize(Vec2 size);
    float width() const { return size().x; }
    float height() const { return size().y; }
    void setWidth(float width) { setSize({width, height()}); }
    void setHeight(float height) { setSize({width(), height}); }

    /// From the anchor's bottom left corner to the rectangle's, and the same for the top right corners.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 offset);
    void setOffsetMax(Vec2 offset);

    /// The rectangle in the node's own space.
    Rect rect() const;
    /// The upright box around the rectangle, in canvas space.
    Rect worldRect() const;
    bool contains(Vec2 canvasPoint) const;

private:
    void onParentChanged(bool keptWorldPosition) override;

    Rect parentRect() const;
    Vec2 anchorPoint() const;
    void setOffsets(Vec2 min, Vec2 max);
    void followAnchor();
    void updateChildren();

    Anchor anchor_{};
    Vec2 extraSize_{};
    Vec2 anchorPoint_{};  ///< Where the anchor lay in the parent's space when the node last followed it.
};

}  // namespace oakhallow
