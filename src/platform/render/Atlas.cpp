#include "platform/render/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

namespace oakhallow {

namespace {

constexpr float mostStretch = 1.08f;    ///< A raster stretched further looks blurred.
constexpr float mostShrink = 1.6f;      ///< A raster shrunk further looks jagged.
constexpr float growthHeadroom = 1.3f;  ///< Spares a sprite that is growing a new raster in every frame.
constexpr float smallestSide = 12;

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
    const Space space = takeSpace(pixels.width, pixels.height);
    const auto side = static_cast<float>(side_);
    picture.regions_.push_back({.density = density,
                                .page = space.page,
                                .uvTopLeft = Vec2(space.x + 1, space.y + 1) / side,
                                .uvSize = Vec2(pixels.width - 2, pixels.height - 2) / side});
    uploads_.push_back({space.page, space.x, space.y, std::move(pixels)});
    return picture.regions_.back();
}

/// Cuts a corner from the smallest space that will do, on the earliest page.
Atlas::Space Atlas::takeSpace(int width, int height) {
    const auto fits = [&](const Space& space) { return space.width >= width && space.height >= height; };
    if (std::ranges::none_of(free_, fits)) free_.push_back({.page = pageCount_++, .width = side_, .height = side_});
    const auto best = std::ranges::min_element(free_, {}, [&](const Space& space) {
        return std::tuple(!fits(space), space.page, space.width * space.height);
    });
    const Space space = *best;
    free_.erase(best);

    // The larger leftover gets the far corner, which keeps big spaces whole.
    Space beside{space.page, space.x + width, space.y, space.width - width, height};
    Space below{space.page, space.x, space.y + height, width, space.height - height};
    if (beside.width > below.height) {
        beside.height = space.height;
    } else {
        below.width = space.width;
    }
    for (const Space& leftover : {beside, below}) {
        if (leftover.width > 0 && leftover.height > 0) free_.push_back(leftover);
    }
    return space;
}

std::vector<Atlas::Upload> Atlas::takeUploads() { return std::exchange(uploads_, {}); }

void Atlas::clear() {
    static int generations = 0;
    generation_ = ++generations;
    free_ = {{.width = side_, .height = side_}};
    pageCount_ = 1;
    uploads_.clear();
}

}  // namespace oakhallow
