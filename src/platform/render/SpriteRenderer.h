#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace oakhallow {

/// Shows a sprite with its pivot on the node. Its colour is `look.tint`.
class SpriteRenderer : public Drawable {
public:
    enum class Mode {
        Simple,  ///< At its own size.
        Sliced,  ///< Stretched to `size`, keeping its border.
        Tiled,   ///< Repeated over `size`, from the bottom left corner.
    };

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
    Mode mode = Mode::Simple;
    Vec2 size{1, 1};  ///< In local units; the pivot keeps its relative place.

    void draw(Batch& batch) const override;
    Rect localBounds() const override;

private:
    Rect unflippedBounds() const;
    Rect flipped(const Rect& rect) const;
    void drawTiles(Batch& batch) const;
};

SpriteRenderer& addSprite(Node& node, std::string_view name, SortingLayer layer = SortingLayer::Default, int order = 0);

}  // namespace oakhallow
