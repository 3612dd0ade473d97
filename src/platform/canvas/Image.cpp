/*
 * Turns the fields of an Image into quads for the batch. draw() settles the visible share and the
 * area first, then picks one of three ways: a sector for a radial fill, nine slices for a sprite
 * with a border, or a single quad.
 */
#include "platform/canvas/Image.h"

#include "platform/canvas/UiRect.h"
#include "platform/render/Batch.h"
#include "platform/scene/Node.h"

namespace oakhallow {

namespace {

Rect fittedInto(const Rect& area, Vec2 size) {
    // The smaller ratio makes both sides fit: a sprite of 50 by 50 in an area of 200 by 100
    // becomes 100 by 100.
    const Vec2 ratio = area.size() / size;
    return Rect::around(area.centre(), size * std::min(ratio.x, ratio.y));
}

/// Draws the part of the picture between four points, given as fractions of `area`.
void drawPart(Batch& batch, Sprite sprite, const Rect& area, Color color, const std::array<Vec2, 4>& corners) {
    std::array<Vertex, 4> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The same fraction sets the position and the picture coordinate, so a partial fill cuts
        // the picture instead of squeezing it.
        vertices[i] = {area.min + area.size() * corners[i], corners[i], color};
    }
    batch.quad(sprite, vertices);
}

void drawSector(Batch& batch, Sprite sprite, const Rect& area, Color color, float amount) {
    const auto onEdge = [](float degrees) {
        const Vec2 direction = directionOf(90 - degrees);
        // Dividing by the larger component pushes the direction out to the edge of the square: 45
        // degrees gives the corner (1, 1).
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    const float sweep = 360 * amount;
    // One quad per quarter turn, with the middle point at the corner of the area. An amount of 0.3
    // sweeps 108 degrees: a full first quarter, then a quad from 90 to 108 whose last two points
    // coincide.
    for (int quarter = 0; quarter < 4 && static_cast<float>(quarter) * 90 < sweep; ++quarter) {
        const float from = static_cast<float>(quarter) * 90;
        drawPart(
            batch, sprite, area, color,
            {Vec2{0.5f, 0.5f}, onEdge(from), onEdge(std::min(from + 45, sweep)), onEdge(std::min(from + 90, sweep))});
    }
}

}  // namespace

Rect Graphic::localBounds() const { return node().get<UiRect>()->rect(); }

void Image::setNativeSize() {
    if (sprite) node().get<UiRect>()->setSize(sprite.size());
}

void Image::draw(Batch& batch) const {
    const float amount = fill == Fill::None ? 1 : clamp01(fillAmount);
    if (color.a <= 0 || amount <= 0) return;
    const Rect area = keepAspect && sprite ? fittedInto(localBounds(), sprite.size()) : localBounds();
    const Vec2 part{fill == Fill::Horizontal ? amount : 1, fill == Fill::Vertical ? amount : 1};
    if (fill == Fill::Radial) {
        drawSector(batch, sprite, area, color, amount);
    } else if (sprite && sprite.border().left > 0) {
        batch.sliced(sprite, {area.min, area.min + area.size() * part}, borderScale, color);
    } else {
        drawPart(batch, sprite, area, color, {Vec2{0, 0}, Vec2{part.x, 0}, part, Vec2{0, part.y}});
    }
}

}  // namespace oakhallow
