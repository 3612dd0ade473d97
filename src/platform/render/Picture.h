#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace oakhallow {

/// One rasterisation of a picture, and where it lies in the atlas.
struct AtlasRegion {
    float density = 1;  ///< Texels to an SVG pixel.
    int page = 0;
    int raster = 0;  ///< The atlas's record of it, which is reused once it is given up.
    int rasterEpoch = 0;
    Vec2 uvTopLeft{};
    Vec2 uvSize{};
};

/// What a `Sprite` refers to: something that can paint itself.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    struct Shape {
        Vec2 size{};
        Vec2 pivot{};
        SpriteBorder border{};
    };

    virtual ~Picture() = default;

    virtual const Shape& shape() = 0;

    /// Whether `paint` heeds the size that it is asked for. Painting may happen on another thread, once `shape` has
    /// been asked for.
    virtual bool scalable() const = 0;
    virtual Bitmap paint(int width, int height) = 0;
    /// The rows from `first` of the picture painted at that size, which spares memory when it is large.
    virtual Bitmap paintRows(int width, int height, int first, int rows) {
        Bitmap whole = paint(width, height);
        whole.rgba.erase(whole.rgba.begin() + static_cast<std::ptrdiff_t>(first + rows) * whole.width * 4,
                         whole.rgba.end());
        whole.rgba.erase(whole.rgba.begin(), whole.rgba.begin() + static_cast<std::ptrdiff_t>(first) * whole.width * 4);
        whole.height = rows;
        return whole;
    }

    std::string name;

private:
    friend class Atlas;
    std::vector<AtlasRegion> regions_;
    int atlasGeneration_ = 0;
    int paintingGeneration_ = 0;  ///< Of the atlas that is having it painted.
};

}  // namespace oakhallow
