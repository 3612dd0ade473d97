#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace oakhallow {

using Vec2 = glm::vec2;

inline constexpr float pi = 3.14159265f;
inline constexpr float degreesPerRadian = 57.29578f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float toRadians(float degrees) { return degrees / degreesPerRadian; }
constexpr float toDegrees(float radians) { return radians * degreesPerRadian; }
constexpr float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The value a fraction `t` of the way from `from` to `to`; `t` is clamped to [0, 1].
template <class T>
constexpr T mix(T from, T to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec2 mix(Vec2 from, Vec2 to, float t) { return from + (to - from) * clamp01(t); }

/// How far `value` lies on the way from `from` to `to`, clamped to [0, 1].
constexpr float fractionBetween(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// Rounds halves to the even neighbour; saturates at the ends of the range.
int roundToInt(double value);

/// The shortest turn from one angle to another, in [-180, 180] degrees.
float deltaAngle(float from, float to);
float moveTowards(float current, float target, float maxStep);
Vec2 moveTowards(Vec2 current, Vec2 target, float maxStep);

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec2 normalized(Vec2 v);
Vec2 rotated(Vec2 v, float degrees);
Vec2 directionOf(float degrees);
float angleOf(Vec2 direction);
bool isFinite(Vec2 v);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never overshoots.
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

/// An upright rectangle.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then rotates, then moves.
    static Affine of(Vec2 position, float degrees, Vec2 scale);

    Vec2 vector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 point(Vec2 p) const { return vector(p) + origin; }
    Affine operator*(const Affine& inner) const {
        return {vector(inner.xAxis), vector(inner.yAxis), point(inner.origin)};
    }
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A map that flattens the plane has no inverse; it answers with a plain move back.
    Affine inverse() const;
};

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask maskOf(Layers... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << static_cast<int>(layers)));
}
constexpr bool maskHas(LayerMask mask, int layer) { return (mask & maskOf(layer)) != 0; }

}  // namespace oakhallow
