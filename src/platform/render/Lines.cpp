/*
 * Lines and trails both become ribbon points, which `drawRibbon` joins with soft-edged quads. A
 * trail records and ages its points in the late frame, and drawing only reads them.
 */
#include "platform/render/Lines.h"

#include <algorithm>

#include "platform/render/Batch.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace oakhallow {

namespace {

struct RibbonPoint {
    Vec2 position;
    float width;
    float alpha;
};

/// A white strip that is clear at its top and bottom, which smooths a ribbon's edges.
const Sprite& softStrip() {
    static const Sprite strip = [] {
        Bitmap bitmap = Bitmap::blank(1, 8);
        // Leaves out four bytes, one pixel, at each end, so six of the eight pixels are white.
        std::fill(bitmap.rgba.begin() + 4, bitmap.rgba.end() - 4, 255);
        return bitmapSprite(bitmap);
    }();
    return strip;
}

/// Draws through world positions, with widths in the node's units.
void drawRibbon(Batch& batch, const std::vector<RibbonPoint>& points) {
    // Must be read before the switch to world space. If a unit covers 200 pixels in the node and
    // 100 in the world, widths double.
    const float localPixels = batch.pixelsPerUnit();
    batch.useWorldSpace();
    const float widthScale = localPixels / batch.pixelsPerUnit();
    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction runs from the previous point to the next, which mitres the joints; an end
        // point stands in for its missing neighbour.
        const Vec2 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
        const Vec2 side = normalized({-along.y, along.x}) * (points[i].width * widthScale / 2);
        const Color color{1, 1, 1, points[i].alpha};
        // The last quad's far edge becomes this one's near edge. The first pass only sets an edge,
        // so a single point draws nothing.
        quad = {
            quad[1], {points[i].position - side, {0, 0}, color}, {points[i].position + side, {0, 1}, color}, quad[2]};
        if (i > 0) batch.quad(softStrip(), quad);
    }
}

}  // namespace

void LineRenderer::draw(Batch& batch) const {
    std::vector<RibbonPoint> ribbon;
    for (const Vec2 point : points) ribbon.push_back({point, width, 1});
    drawRibbon(batch, ribbon);
}

void TrailRenderer::onLateFrame() {
    for (Point& point : points_) point.age += Time::delta();
    // Keeps every age below `time`, so `spent` in `draw` stays below 1.
    std::erase_if(points_, [this](const Point& point) { return point.age >= time; });
    if (!emitting) return;
    constexpr float shortestStep = 0.02f;
    const Vec2 position = node().drawTransform().origin;
    // A node at rest adds no points, and its trail runs out.
    if (points_.empty() || glm::distance(points_.back().position, position) >= shortestStep) {
        points_.push_back({position, 0});
    }
}

void TrailRenderer::draw(Batch& batch) const {
    std::vector<RibbonPoint> ribbon;
    for (const Point& point : points_) {
        const float spent = point.age / time;
        // With the default settings, a point aged 0.15 of 0.3 seconds is 0.05 wide and half clear.
        ribbon.push_back({point.position, mix(width, endWidth, spent), 1 - spent});
    }
    drawRibbon(batch, ribbon);
}

}  // namespace oakhallow
