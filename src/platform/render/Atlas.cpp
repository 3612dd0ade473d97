#include "platform/render/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace oakhallow {

namespace {

constexpr float mostStretch = 1.08f;    ///< A raster stretched further looks blurred.
constexpr float mostShrink = 1.6f;      ///< A raster shrunk further looks jagged.
constexpr float growthHeadroom = 1.3f;  ///< Spares a sprite that is growing a new raster in every frame.
constexpr float smallestSide = 12;
constexpr int shelfStep = 8;

/// The premultiplied picture inside a frame that repeats its edge, so that filtering never reaches a neighbour and
/// sprites laid side by side show no seam. What does not fit `limit` is cut off.
Bitmap framed(const Bitmap& source, int limit) {
    const int width = std::min(source.width, limit);
    const int height = std::min(source.height, limit);
    Bitmap result = Bitmap::blank(width + 2, height + 2);
    for (int y = 0; y < result.height; ++y) {
        const std::uint8_t* from = source.pixel(0, std::clamp(y - 1, 0, height - 1));
        std::uint8_t* row = result.pixel(0, y);
        std::memcpy(row + 4, from, static_cast<std::size_t>(width) * 4);
        for (std::uint8_t* texel = row + 4; texel <= row + width * 4; texel += 4) {
            if (texel[3] == 255) continue;
            for (int channel = 0; channel < 3; ++channel) {
                texel[channel] = static_cast<std::uint8_t>((texel[channel] * texel[3] + 127) / 255);
            }
        }
        std::memcpy(row, row + 4, 4);
        std::memcpy(row + (width + 1) * 4, row + width * 4, 4);
    }
    return result;
}

}  // namespace

Atlas::Atlas(int side) : side_(side) { clear(); }

AtlasRegion Atlas::region(Picture& picture, float density) {
    if (picture.atlasGeneration_ != generation_) {
        picture.atlasGeneration_ = generation_;
        picture.regions_.clear();
    }
    if (!picture.scalable()) return picture.regions_.empty() ? add(picture, 1) : picture.regions_.front();

    const Vec2 size = picture.shape().size;
    const float longerSide = std::max(size.x, size.y);
    const float highest = static_cast<float>(side_ - 2) / longerSide;
    density = std::clamp(density, smallestSide / longerSide, highest);
    bool outgrown = false;
    for (const AtlasRegion& known : picture.regions_) {
        if (density <= known.density * mostStretch && density * mostShrink >= known.density) return known;
        outgrown |= known.density < density && known.density * mostShrink > density;
    }
    return add(picture, outgrown ? std::min(density * growthHeadroom, highest) : density);
}

AtlasRegion Atlas::add(Picture& picture, float density) {
    const Vec2 texels = glm::max(glm::round(picture.shape().size * density), Vec2{1, 1});
    Bitmap pixels = framed(picture.paint(static_cast<int>(texels.x), static_cast<int>(texels.y)), side_ - 2);
    Shelf& shelf = shelfFor(pixels.width, pixels.height);
    const auto side = static_cast<float>(side_);
    picture.regions_.push_back({.density = density,
                                .page = shelf.page,
                                .uvTopLeft = Vec2(shelf.filledWidth + 1, shelf.top + 1) / side,
                                .uvSize = Vec2(pixels.width - 2, pixels.height - 2) / side});
    const int left = std::exchange(shelf.filledWidth, shelf.filledWidth + pixels.width);
    uploads_.push_back({shelf.page, left, shelf.top, std::move(pixels)});
    return picture.regions_.back();
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    Shelf* tightest = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.filledWidth + width <= side_;
        if (fits && (!tightest || shelf.height < tightest->height)) tightest = &shelf;
    }
    if (tightest && tightest->height <= height * 3 / 2 + shelfStep) return *tightest;

    const int shelfHeight = (height + shelfStep - 1) / shelfStep * shelfStep;
    if (filledHeights_.back() + shelfHeight > side_) {
        if (tightest) return *tightest;
        filledHeights_.push_back(0);
    }
    shelves_.push_back({.page = pageCount() - 1, .top = filledHeights_.back(), .height = shelfHeight});
    filledHeights_.back() += shelfHeight;
    return shelves_.back();
}

std::vector<Atlas::Upload> Atlas::takeUploads() { return std::exchange(uploads_, {}); }

void Atlas::clear() {
    static int generations = 0;
    generation_ = ++generations;
    shelves_.clear();
    filledHeights_ = {0};
    uploads_.clear();
}

}  // namespace oakhallow
