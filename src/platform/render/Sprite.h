#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace oakhallow {

/// SVG pixels in one world unit. On the canvas one SVG pixel is one unit.
inline constexpr float artPixelsPerUnit = 128;

/// The edges of a nine-slice sprite that do not stretch, in SVG pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

class Picture;

/// A cheap handle on a picture. An empty one draws nothing. Nothing here needs a display.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Picture> picture) : picture_(std::move(picture)) {}

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& name() const;
    Vec2 size() const;   ///< In SVG pixels.
    Vec2 pivot() const;  ///< In SVG pixels from the top left corner.
    SpriteBorder border() const;

    /// What the sprite covers in world units when its pivot is at the origin.
    Rect bounds() const;

    Picture& picture() const { return *picture_; }

private:
    std::shared_ptr<Picture> picture_;
};

/// The art in `assets/art/<name>.svg`. The root element may carry `data-pivot="X Y"` (pixels from the top left; the
/// centre by default) and `data-border="LEFT TOP RIGHT BOTTOM"`.
///
/// "family/file#part" is the file's top-level `<g id="part">` alone, trimmed to what it paints. Its `data-pivot` is in
/// the coordinates that it is drawn in, and is their origin by default.
///
/// A name that does not exist is logged as an error and gives an empty sprite.
Sprite sprite(std::string_view name);

/// The ids of a file's top-level groups, in drawing order.
std::vector<std::string> spriteParts(std::string_view file);

/// A sprite of ready pixels (not premultiplied), such as a glyph. It lives for as long as a handle on it does.
Sprite bitmapSprite(Bitmap bitmap, Vec2 pivot = {0, 0});

/// A sprite pivoted on its centre; empty when the bytes are not a PNG file.
Sprite decodePng(std::string_view bytes);

}  // namespace oakhallow
