/*
 * Moves a camera after its targets once a late frame: weights advance first, goal then averages
 * the targets, and each axis is damped towards the result and held inside the boundaries.
 * ZoomToFit uses the same targets to set the camera's size, and stands back while a zoom of the
 * rig is running. Neither does anything while game time stands still.
 */
#include "platform/render/CameraRig.h"

#include "platform/scene/Time.h"

namespace oakhallow {

namespace {

/// Keeps a span of this half size between two optional limits, or centred on them when it is too wide.
float confined(float centre, float half, std::optional<float> low, std::optional<float> high) {
    // Limits of 0 and 10 cannot hold a half size of 6, so the centre becomes 5.
    if (low && high && *high - *low < 2 * half) return (*low + *high) / 2;
    return std::min(std::max(centre, low.value_or(-infinity) + half), high.value_or(infinity) - half);
}

}  // namespace

Camera& CameraRig::camera() const { return *node().get<Camera>(); }

void CameraRig::onCreate() {
    if (startSize == 0) startSize = camera().orthographicSize;
}

void CameraRig::addTarget(Ref<Node> target, Vec2 influence, float duration, Vec2 targetOffset) {
    const bool gradual = duration > 0;
    // A duration of 0.5 starts at weight 0 and gains 2 a second; without a duration the weight is
    // full at once.
    targets_.push_back({target, influence, targetOffset, gradual ? 0.f : 1.f, gradual ? 1 / duration : 0});
}

void CameraRig::removeTarget(Ref<Node> target, float duration) {
    // Erasing here leaves the loop below no match, so a duration of 0 is never divided by.
    if (duration <= 0) std::erase_if(targets_, [&](const Target& entry) { return entry.node == target; });
    for (Target& entry : targets_) {
        // The rate ignores the present weight: a target at 0.5 let go over 2 seconds is gone after
        // 1.
        if (entry.node == target) entry.weightPerSecond = -1 / duration;
    }
}

void CameraRig::removeAllTargets(float duration) {
    // Walks a copy, because removeTarget may erase from the list.
    for (const Target& entry : std::vector(targets_)) removeTarget(entry.node, duration);
}

std::optional<Rect> CameraRig::targetBounds() const {
    std::optional<Rect> bounds;
    for (const Target& target : targets_) {
        if (!target.node) continue;
        const Vec2 at = target.node->position() + target.offset;
        bounds = bounds ? Rect{glm::min(bounds->min, at), glm::max(bounds->max, at)} : Rect{at, at};
    }
    return bounds;
}

void CameraRig::moveInstantly(Vec2 position) {
    node().setPosition(position);
    velocity_ = {0, 0};
}

void CameraRig::snapToTargets() { moveInstantly(goal()); }

void CameraRig::zoom(float amount, float duration) {
    constexpr float smallestSize = 0.1f;
    zoom_.kill();
    // Counts from the present size, not from where the stopped zoom was heading.
    const float size = std::max(camera().orthographicSize + amount, smallestSize);
    if (duration > 0) {
        zoom_ = tweenField(camera(), &Camera::orthographicSize, size, duration).ease(Ease::InOutSine);
    } else {
        camera().orthographicSize = size;
    }
}

void CameraRig::onLateFrame() {
    if (Time::delta() <= 0) return;
    advanceWeights();
    const Vec2 wanted = goal();
    Vec2 position = node().position();
    for (const int axis : {0, 1}) {
        position[axis] =
            smoothDamp(position[axis], wanted[axis], velocity_[axis], smoothness[axis], infinity, Time::delta());
    }
    // Confined again although the goal already is, since the damped position may still lie
    // outside.
    node().setPosition(withinBoundaries(position));
}

void CameraRig::advanceWeights() {
    for (Target& target : targets_) target.weight = clamp01(target.weight + target.weightPerSecond * Time::delta());
    // Clamping makes a fading weight land on exactly 0. A new gradual target is raised above 0
    // just before this, so it stays.
    std::erase_if(targets_, [](const Target& target) { return !target.node || target.weight == 0; });
}

Vec2 CameraRig::goal() const {
    Vec2 sum{0, 0};
    Vec2 totalWeight{0, 0};
    for (const Target& target : targets_) {
        if (!target.node) continue;
        sum += (target.node->drawTransform().origin + target.offset) * target.influence * target.weight;
        totalWeight += target.influence * target.weight;
    }
    Vec2 middle = node().position();
    for (const int axis : {0, 1}) {
        // Targets at 0 and 10 with weights 1 and 0.5 give 3.33. An axis without weight keeps its
        // position and skips the offset, which would otherwise push the camera further each frame.
        if (totalWeight[axis] > 0) middle[axis] = sum[axis] / totalWeight[axis] + offset[axis];
    }
    return withinBoundaries(middle);
}

Vec2 CameraRig::withinBoundaries(Vec2 position) const {
    const Vec2 half = camera().visibleRect().size() / 2.f;
    return {confined(position.x, half.x, boundaries.left, boundaries.right),
            confined(position.y, half.y, boundaries.bottom, boundaries.top)};
}

void ZoomToFit::onLateFrame() {
    const Ref<CameraRig> rig = node().get<CameraRig>();
    const std::optional<Rect> bounds = rig->targetBounds();
    if (!bounds || !rig->enabled() || rig->zooming() || Time::delta() <= 0) return;
    Camera& camera = rig->camera();
    const Vec2 half = bounds->size() / 2.f + margin;
    // Width is turned into the half height that would show it: 8 units at an aspect of 1.6 need 5.
    // The start size is the lower bound.
    const float wanted = std::max({rig->startSize, half.y, half.x / camera.aspect()});
    camera.orthographicSize =
        smoothDamp(camera.orthographicSize, wanted, velocity_, smoothness, infinity, Time::delta());
}

}  // namespace oakhallow
