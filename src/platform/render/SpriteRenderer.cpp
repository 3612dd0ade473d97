/*
 * Scales the sprite's bounds about the pivot, mirrors them by changing signs and passes the result
 * to the batch. Simple and tiled drawing use the mirrored rectangle as it is, while slicing and
 * `localBounds` use one with its corners sorted.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Batch.h"
#include "platform/scene/Node.h"

namespace oakhallow {

void SpriteRenderer::draw(Batch& batch) const {
    if (!sprite) return;
    switch (mode) {
        case Mode::Simple: return batch.sprite(sprite, flipped(unflippedBounds()));
        case Mode::Sliced: return batch.sliced(sprite, localBounds(), 1 / artPixelsPerUnit);
        case Mode::Tiled: return drawTiles(batch);
    }
}

Rect SpriteRenderer::localBounds() const {
    const Rect rect = flipped(unflippedBounds());
    return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

Rect SpriteRenderer::unflippedBounds() const {
    const Rect own = sprite.bounds();
    if (mode == Mode::Simple || !sprite) return own;
    // Scaling both corners by one factor keeps the pivot's relative place: bounds from -0.5 to 1.5
    // with a size of 4 become -1 to 3.
    const Vec2 stretch = size / (own.max - own.min);
    return {own.min * stretch, own.max * stretch};
}

/// Mirrors the rectangle about the pivot, leaving it inside out so that a sprite drawn over it is mirrored too.
Rect SpriteRenderer::flipped(const Rect& rect) const {
    const Vec2 sign{flipX ? -1 : 1, flipY ? -1 : 1};
    return {rect.min * sign, rect.max * sign};
}

void SpriteRenderer::drawTiles(Batch& batch) const {
    const Vec2 origin = unflippedBounds().min;
    const Vec2 tile = sprite.size() / artPixelsPerUnit;
    const Vec2 count = size / tile;
    for (int row = 0; static_cast<float>(row) < count.y; ++row) {
        for (int column = 0; static_cast<float>(column) < count.x; ++column) {
            const Vec2 index(column, row);
            // The last tile in a row or column is cut, not squeezed. With a count of 2.5, index 2
            // shows 0.5 of a tile, and both the rectangle and the section of the sprite shrink to
            // match.
            const Vec2 shown = glm::min(count - index, Vec2{1, 1});
            batch.section(sprite, flipped({origin + index * tile, origin + (index + shown) * tile}), {{0, 0}, shown});
        }
    }
}

SpriteRenderer& addSprite(Node& node, std::string_view name, SortingLayer layer, int order) {
    auto& renderer = node.add<SpriteRenderer>();
    renderer.sprite = sprite(name);
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace oakhallow
