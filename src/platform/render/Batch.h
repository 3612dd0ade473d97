#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Look.h"
#include "platform/render/Sprite.h"

namespace oakhallow {

class Atlas;
class Lighting;
struct AtlasRegion;

struct Vertex {
    Vec2 position{};
    Vec2 uv{};  ///< (0, 0) is the sprite's bottom left corner and (1, 1) its top right one.
    Color color{1, 1, 1, 1};
};

/// The triangles of one picture. When a drawable is asked to draw, the batch already holds its transform, look,
/// inherited opacity and clip, so positions are local to its node.
class Batch {
public:
    /// Stretches a sprite over a rectangle.
    void sprite(const Sprite& sprite, const Rect& rect, Color color = {1, 1, 1, 1});

    /// Stretches the part `uv` of a sprite over a rectangle.
    void section(const Sprite& sprite, const Rect& rect, const Rect& uv, Color color = {1, 1, 1, 1});

    /// A sprite at its size in the world, its pivot at the origin of `placement`.
    void placed(const Sprite& sprite, const Affine& placement, Color color = {1, 1, 1, 1});

    /// A nine-slice sprite. `borderScale` is the number of local units to an SVG pixel of its border.
    void sliced(const Sprite& sprite, const Rect& rect, float borderScale = 1, Color color = {1, 1, 1, 1});

    /// Corners in the order bottom left, bottom right, top right, top left; two may coincide for a triangle. An empty
    /// sprite gives plain colour.
    void quad(const Sprite& sprite, const std::array<Vertex, 4>& corners);

    /// Plain-coloured triangles, three indices each.
    void triangles(std::span<const Vertex> vertices, std::span<const int> indices);

    /// Screen pixels to a local unit.
    float pixelsPerUnit() const;

    /// The nearest local position that lies on a corner of a screen pixel: glyphs placed there stay sharp.
    Vec2 snapToPixel(Vec2 position) const;

    /// Makes the positions that follow world positions.
    void useWorldSpace() { toScreen_ = view_; }

    void ignoreDarkness() { look_.lit = false; }

    // The rest is for the renderer.

    struct ScreenVertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> multiply;
        std::array<std::uint8_t, 4> addAndSaturation;
    };

    /// A run of indices that one draw call covers.
    struct Run {
        int page = 0;  ///< `opaque` for plain colour that hides what is behind it.
        Rect clip{};
        int firstIndex = 0;
        int indexCount = 0;
    };
    static constexpr int opaque = -1;

    explicit Batch(Atlas& atlas) : atlas_(atlas) {}

    void clear();

    /// `view` takes world positions to pixels; `lighting` may be null.
    void beginCamera(const Affine& view, const Lighting* lighting);
    void beginDrawable(const Affine& transform, const Look& look, float opacity, const Rect& clipPixels);

    const std::vector<ScreenVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Run>& runs() const { return runs_; }

private:
    using Quad = std::array<Vertex, 4>;

    /// A `density` of 0 is worked out from the corners.
    void addQuad(const Sprite& sprite, Quad corners, float density);
    ScreenVertex shade(const Vertex& onScreen, const AtlasRegion& region) const;
    void addIndices(int page, std::span<const int> indices);

    Atlas& atlas_;
    Affine view_;
    Affine toWorld_;
    Affine toScreen_;
    const Lighting* lighting_ = nullptr;
    Look look_;
    Rect clip_{};
    std::vector<ScreenVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
};

}  // namespace oakhallow
