/*
 * Provides the rounding, angle, vector, smoothing and affine helpers. Angles are in degrees,
 * counter-clockwise from the x axis. Rotations and affine maps take their direction from
 * directionOf, so its exact quarter turns carry over to them.
 */
#include "platform/core/Math.h"

namespace oakhallow {

int roundToInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, because converting an out-of-range double to int is
    // undefined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(std::clamp<double>(value, Limits::min(), Limits::max())));
}

// From 350 to 10 the difference is -340, whose remainder is 20: the short way across zero.
float deltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

float moveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec2 moveTowards(Vec2 current, Vec2 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + normalized(target - current) * maxStep;
}

Vec2 normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2{0, 0};
}

Vec2 directionOf(float degrees) {
    // Quarter turns are exact, so that a turned block stays on the grid.
    const float quarters = degrees / 90;
    // The size limit keeps the cast to int in range; larger angles take the trigonometric path.
    if (quarters == std::floor(quarters) && std::abs(quarters) < 1e6f) {
        static constexpr Vec2 axes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        // The mask also wraps negative turns: -90 degrees is -1 quarter, and -1 & 3 is 3, the axis
        // {0, -1}.
        return axes[static_cast<int>(quarters) & 3];
    }
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

Vec2 rotated(Vec2 v, float degrees) {
    const Vec2 d = directionOf(degrees);
    return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

float angleOf(Vec2 direction) { return toDegrees(std::atan2(direction.y, direction.x)); }

bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(smoothTime, 1e-4f);
    // Pulling the goal closer caps the speed: a spring aimed at most maxSpeed * smoothTime away
    // cannot be drawn much faster than maxSpeed.
    const Vec2 goal = moveTowards(current, target, maxSpeed * smoothTime);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec2 offset = current - goal;
    const Vec2 drift = (velocity + offset * stiffness) * deltaTime;

    velocity = (velocity - drift * stiffness) * decay;
    const Vec2 next = goal + (offset + drift) * decay;
    // The product turns positive only when the step has passed the target, seen from where it
    // began. The step then ends on the target with no velocity left, so it does not swing back.
    if (glm::dot(target - current, next - target) <= 0) return next;
    velocity = {0, 0};
    return target;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Runs the planar version along the x axis, so both overloads share one set of rules.
    Vec2 planar{velocity, 0};
    const float next = smoothDamp({current, 0}, {target, 0}, planar, smoothTime, maxSpeed, deltaTime).x;
    velocity = planar.x;
    return next;
}

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 d = directionOf(degrees);
    return {d * scale.x, Vec2{-d.y, d.x} * scale.y, position};
}

Affine Affine::inverse() const {
    const float det = determinant();
    if (std::abs(det) < 1e-20f) return {.origin = -origin};
    Affine result{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det};
    // Set after the axes because it uses them: the inverse must take the old origin back to zero.
    result.origin = -result.vector(origin);
    return result;
}

}  // namespace oakhallow
