/*
 * Collects sprites, nine-slices and plain triangles into vertex and index arrays, cut into runs
 * that share an atlas page and a clip. Sprites start as four corners in local units; addQuad takes
 * these to screen pixels, drops what cannot be seen, finds the atlas region and appends indices,
 * then shaded vertices. Plain triangles go the same way without the visibility test. A camera has
 * to begin before its drawables, since each drawable's transform is joined to the camera's view at
 * that moment.
 */
#include "platform/render/Batch.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Atlas.h"
#include "platform/render/Light.h"

namespace oakhallow {

namespace {

// A single white texel leaves the vertex colour as it is, so plain shapes can share the textured
// path. Being static, it is the same picture on each call.
const Sprite& plainWhite() {
    static const Sprite white = bitmapSprite({1, 1, {255, 255, 255, 255}});
    return white;
}

std::array<Vertex, 4> cornersOf(const Rect& rect, const Rect& uv, Color color) {
    return {{{rect.min, uv.min, color},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
             {rect.max, uv.max, color},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}};
}

/// Screen pixels to an SVG pixel along the more stretched of the two edges that meet at the first corner. A strip
/// that is pulled far one way, such as a sky's gradient, has no detail to gain from that, and goes by its other edge.
float densityOf(const std::array<Vertex, 4>& corners, Vec2 spriteSize) {
    constexpr float ampleDensity = 2;
    float least = infinity;
    float most = 0;
    for (const int other : {1, 3}) {
        const float artLength = glm::length((corners[other].uv - corners[0].uv) * spriteSize);
        // An edge whose corners share nearly the same uv says nothing about density, and would
        // divide by almost zero.
        if (artLength < 0.01f) continue;
        const float density = glm::distance(corners[other].position, corners[0].position) / artLength;
        least = std::min(least, density);
        most = std::max(most, density);
    }
    // Densities of 1 and 10 give 2, 4 and 5 give 4, and 0.5 and 1.5 give 1.5. If both edges were
    // skipped the result is 0.
    return std::min(most, std::max(least, ampleDensity));
}

/// The four cuts along one axis of a nine-slice rectangle. Borders shrink together when there is no room for both.
std::array<float, 4> cuts(float from, float to, float firstBorder, float lastBorder) {
    // Borders of 8 and 12 in a span of 10 are halved to 4 and 6, so both inner cuts meet at 4. The
    // tiny lower bound avoids dividing by zero when there are no borders.
    const float squeeze = std::min(1.f, (to - from) / std::max(firstBorder + lastBorder, 1e-6f));
    return {from, from + firstBorder * squeeze, to - lastBorder * squeeze, to};
}

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and called for every vertex.
std::uint8_t toByte(float value) { return static_cast<std::uint8_t>(clamp01(value) * 255 + 0.5f); }

constexpr Rect wholeSprite{{0, 0}, {1, 1}};

}  // namespace

void Batch::sprite(const Sprite& sprite, const Rect& rect, Color color) { section(sprite, rect, wholeSprite, color); }

void Batch::section(const Sprite& sprite, const Rect& rect, const Rect& uv, Color color) {
    quad(sprite, cornersOf(rect, uv, color));
}

void Batch::placed(const Sprite& sprite, const Affine& placement, Color color) {
    if (!sprite) return;
    Quad corners = cornersOf(sprite.bounds(), wholeSprite, color);
    // This only reaches the node's local space; addQuad applies the node's own transform
    // afterwards.
    for (Vertex& corner : corners) corner.position = placement.point(corner.position);
    addQuad(sprite, corners, 0);
}

void Batch::sliced(const Sprite& sprite, const Rect& rect, float borderScale, Color color) {
    const SpriteBorder border = sprite.border();
    if (border.left + border.right + border.top + border.bottom == 0) return section(sprite, rect, wholeSprite, color);
    const Vec2 size = sprite.size();
    const auto x = cuts(rect.min.x, rect.max.x, border.left * borderScale, border.right * borderScale);
    const auto y = cuts(rect.min.y, rect.max.y, border.bottom * borderScale, border.top * borderScale);
    // The cuts in the picture leave out borderScale, so a thicker border on screen still shows the
    // same texels.
    const auto u = cuts(0, 1, border.left / size.x, border.right / size.x);
    const auto v = cuts(0, 1, border.bottom / size.y, border.top / size.y);
    // One density for all nine cells, taken from the border: at 40 pixels a unit and a borderScale
    // of 0.5 it is 20. Left to its corners, a stretched middle would choose a different one.
    const float density = pixelsPerUnit() * borderScale;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x[column], y[row]}, {x[column + 1], y[row + 1]}};
            addQuad(sprite, cornersOf(cell, {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, color), density);
        }
    }
}

void Batch::quad(const Sprite& sprite, const std::array<Vertex, 4>& corners) {
    addQuad(sprite ? sprite : plainWhite(), corners, 0);
}

void Batch::triangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    const AtlasRegion region = *atlas_.region(plainWhite().picture(), 1);  // Ready pixels are always at hand.
    // Anything that lets the background through rules out the opaque run: one vertex with an alpha
    // of 0.5 is enough to send the whole call to the atlas page.
    const bool covers = look_.tint.a >= 1 && !look_.additive && look_.overlay.a == 0 &&
                        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; });
    addIndices(covers ? opaque : region.page, indices);
    for (Vertex vertex : vertices) {
        vertex.position = toScreen_.point(vertex.position);
        vertices_.push_back(shade(vertex, region));
    }
}

float Batch::pixelsPerUnit() const {
    return std::max(glm::length(toScreen_.vector({1, 0})), glm::length(toScreen_.vector({0, 1})));
}

Vec2 Batch::snapToPixel(Vec2 position) const {
    return toScreen_.inverse().point(glm::round(toScreen_.point(position)));
}

void Batch::clear() {
    // Only the geometry goes; the camera and drawable state stay as they were.
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

void Batch::beginCamera(const Affine& view, const Lighting* lighting) {
    view_ = view;
    // Kept so that shade can take screen positions back to the world, where the lights are looked
    // up. The lighting itself is only pointed to and must outlive the drawing that uses it.
    toWorld_ = view.inverse();
    lighting_ = lighting;
}

void Batch::beginDrawable(const Affine& transform, const Look& look, float opacity, const Rect& clipPixels) {
    toScreen_ = view_ * transform;
    look_ = look;
    // Changes the batch's own copy, so the caller's look keeps its alpha.
    look_.tint.a *= opacity;
    clip_ = clipPixels;
}

void Batch::addQuad(const Sprite& sprite, Quad corners, float density) {
    Vec2 low{infinity, infinity};
    Vec2 high = -low;
    float alpha = 0;
    for (Vertex& corner : corners) {
        corner.position = toScreen_.point(corner.position);
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
        alpha += corner.color.a;
    }
    // Cuts the bounding box to the clip. With a right edge at 100, a box from 110 to 120 ends up
    // with low 110 and high 100, which fails the test below.
    low = glm::max(low, clip_.min);
    high = glm::min(high, clip_.max);
    const bool visible = low.x < high.x && low.y < high.y && alpha > 0;
    if (!visible) return;

    const std::optional<AtlasRegion> region =
        atlas_.region(sprite.picture(), density > 0 ? density : densityOf(corners, sprite.size()));
    // Nothing has been appended yet, so leaving here keeps indices and vertices in step.
    if (!region) return;
    static constexpr std::array twoTriangles{0, 1, 2, 0, 2, 3};
    addIndices(region->page, twoTriangles);
    for (const Vertex& corner : corners) vertices_.push_back(shade(corner, *region));
}

/// Folds the look into one colour that multiplies a texel and one that is added to it, which keeps the shader short.
Batch::ScreenVertex Batch::shade(const Vertex& onScreen, const AtlasRegion& region) const {
    Color color = onScreen.color * look_.tint;
    if (lighting_ && look_.lit) color = color * lighting_->at(toWorld_.point(onScreen.position));
    const Color overlay = look_.overlay;
    // Colours are multiplied by alpha here. With alpha 0.8, overlay alpha 0.25 and brightness 1,
    // the sprite's own colour gets 0.6 and the overlay 0.2.
    const float own = color.a * look_.brightness * (1 - overlay.a);
    const float over = color.a * overlay.a;
    return {onScreen.position,
            region.uvTopLeft + Vec2{onScreen.uv.x, 1 - onScreen.uv.y} * region.uvSize,
            {toByte(color.r * own), toByte(color.g * own), toByte(color.b * own), toByte(look_.additive ? 0 : color.a)},
            {toByte(overlay.r * over), toByte(overlay.g * over), toByte(overlay.b * over), toByte(look_.saturation)}};
}

/// The indices count from the next vertex to be added.
void Batch::addIndices(int page, std::span<const int> indices) {
    // Only the last run can be extended, which preserves the drawing order: pages A, B, A make
    // three runs.
    const bool continues = !runs_.empty() && runs_.back().page == page && runs_.back().clip == clip_;
    if (!continues) runs_.push_back({.page = page, .clip = clip_, .firstIndex = static_cast<int>(indices_.size())});
    runs_.back().indexCount += static_cast<int>(indices.size());
    // With 8 vertices stored, 0, 1, 2 become 8, 9, 10. Callers must therefore add indices before
    // the vertices they refer to.
    for (const int index : indices) indices_.push_back(static_cast<std::uint32_t>(vertices_.size() + index));
}

}  // namespace oakhallow
