/*
 * A light has two effects: it draws an additive halo as a drawable, and it brightens lit vertices
 * as a source in `Lighting`. `add` copies what it needs in world units, so `at` works without the
 * node.
 */
#include "platform/render/Light.h"

#include <algorithm>

#include "platform/render/Batch.h"
#include "platform/scene/Node.h"

namespace oakhallow {

namespace {

constexpr float haloStrength = 0.4f;
constexpr float haloSize = 0.7f;  ///< Of the light's radius.

const Sprite& halo() {
    // Built at the first call and shared by all lights.
    static const Sprite glow = [] {
        constexpr int side = 48;
        Bitmap bitmap = Bitmap::blank(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Maps pixel centres to -1 to 1, so nearness falls from about 1 in the middle to 0
                // at the rim; the corners are held at 0.
                const float nearness = std::max(0.f, 1 - glm::length((Vec2(x, y) + 0.5f) * (2.f / side) - 1.f));
                std::fill_n(bitmap.pixel(x, y), 3, 255);
                bitmap.pixel(x, y)[3] = static_cast<std::uint8_t>(nearness * nearness * 255);
            }
        }
        return bitmapSprite(bitmap);
    }();
    return glow;
}

}  // namespace

Light::Light() {
    sortingLayer = SortingLayer::Effects;
    // Unlit, or the darkness would dim the halo itself.
    look = {.lit = false, .additive = true};
}

void Light::draw(Batch& batch) const {
    const Vec2 reach(radius * haloSize);
    batch.sprite(halo(), {-reach, reach}, color.withAlpha(color.a * haloStrength));
}

void Lighting::add(const Light& light) {
    if (light.color.a <= 0) return;
    const Affine transform = light.node().drawTransform();
    // The radius follows the node's scale along its x axis alone.
    sources_.push_back({transform.origin, glm::length(transform.vector({light.radius, 0})), light.color});
}

Color Lighting::at(Vec2 worldPosition) const {
    Color sum{darkness.r, darkness.g, darkness.b, 1};
    for (const Source& source : sources_) {
        const float dx = worldPosition.x - source.position.x;
        const float dy = worldPosition.y - source.position.y;
        // Squared distances avoid a root. Halfway out, nearness is 1 - 0.25 = 0.75 and strength
        // 0.56 of the intensity.
        const float nearness = 1 - (dx * dx + dy * dy) / (source.radius * source.radius);
        // Written this way round to skip NaN too, which a radius of 0 gives at the light's very
        // centre.
        if (!(nearness > 0)) continue;
        const float strength = nearness * nearness * source.color.a;
        sum.r = std::min(1.f, sum.r + source.color.r * strength);
        sum.g = std::min(1.f, sum.g + source.color.g * strength);
        sum.b = std::min(1.f, sum.b + source.color.b * strength);
    }
    return sum;
}

}  // namespace oakhallow
