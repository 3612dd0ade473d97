/*
 * Builds tweens that move, scale, turn or punch a node, or lead it along a path. A `Property`
 * pairs a getter with its setter, so a few generic helpers serve the public functions, which
 * mostly choose a property and pass their arguments on. Plain values go to `tweenValue` as a
 * getter and a setter. Angles, punches and paths instead hand over a callback that reads the
 * node's starting state and returns a step function, which maps progress `t` to a new value. The
 * closures hold the node by `Ref`, so a step that follows a destroyed node throws.
 */
#include "platform/core/Lists.h"
#include "platform/scene/Internals.h"
#include "platform/scene/Tween.h"

namespace oakhallow {
namespace {

using detail::PunchKind;

/// One value of a node's transform.
template <class T>
struct Property {
    // Pointers to members carry no node, so one constant serves all nodes and can be copied into
    // closures that outlive the call.
    T (Node::*get)() const;
    void (Node::*set)(T);
};

constexpr Property<Vec2> worldPosition{&Node::position, &Node::setPosition};
constexpr Property<Vec2> localPosition{&Node::localPosition, &Node::setLocalPosition};
constexpr Property<Vec2> localScale{&Node::localScale, &Node::setLocalScale};
constexpr Property<float> worldRotation{&Node::rotation, &Node::setRotation};
constexpr Property<float> localRotation{&Node::localRotation, &Node::setLocalRotation};
constexpr Property<float> yaw{&Node::yaw, &Node::setYaw};

template <class T>
Tween tweenProperty(Ref<Node> node, Property<T> property, T to, float duration) {
    return tweenValue(
        node, [=] { return (*node.*property.get)(); }, [=](T value) { (*node.*property.set)(value); }, to, duration);
}

Tween tweenAxis(Ref<Node> node, Property<Vec2> property, int axis, float to, float duration) {
    // Each step reads the whole vector again and replaces one component. The other axis therefore
    // keeps whatever was last written to it, and an X and a Y tween can run on one node together.
    auto set = [=](float value) {
        Vec2 whole = (*node.*property.get)();
        whole[axis] = value;
        (*node.*property.set)(whole);
    };
    return tweenValue(
        node, [=] { return (*node.*property.get)()[axis]; }, set, to, duration);
}

Tween tweenAngle(Ref<Node> node, Property<float> property, float to, float duration) {
    return detail::startTween(node, duration, [=](bool relative) {
        const float from = (*node.*property.get)();
        // A relative tween turns by exactly `to`, so 720 makes two full rounds. An absolute one
        // turns by what `deltaAngle` gives.
        const float turn = relative ? to : deltaAngle(from, to);
        // The sum can end on another name for the same angle: from 350 with a turn of 20 it
        // reaches 370. Setting `to` itself at the end leaves the 10 that was asked for.
        return [=](float t) { (*node.*property.set)(t == 1 && !relative ? to : from + turn * t); };
    });
}

/// How far out a punch is at progress `t`. Each swing is weaker and lasts longer than the one before.
float punchOffset(float t, int swings, float elasticity) {
    auto peak = [&](int swing) {
        // Swing -1 stands for the rest before the first swing, and the last swing leads back to
        // rest, so both are 0. With 4 swings and an elasticity of 0.5 the peaks are 1, -0.375, 0.5
        // and 0: elasticity weakens only the swings to the far side.
        if (swing < 0 || swing == swings - 1) return 0.0f;
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        return swing % 2 == 0 ? strength : -strength * clamp01(elasticity);
    };
    // Swing lengths are 1, 2, 3 and so on, which add up to n(n+1)/2. With 4 swings that is 10
    // units, so `t` = 0.2 gives 2: the first swing uses up 1, and the other 1 is halfway through
    // the second.
    float left = t * static_cast<float>(swings * (swings + 1)) / 2;
    for (int swing = 0; swing < swings; ++swing) {
        const auto length = static_cast<float>(swing + 1);
        if (left < length) return mix(peak(swing - 1), peak(swing), eased(Ease::OutQuad, left / length));
        left -= length;
    }
    // Reached at `t` = 1, when the lengths have used up `left`, so a punch ends exactly at rest.
    return 0;
}

template <class T>
Tween punch(Ref<Node> node, PunchKind kind, Property<T> property, T amount, float duration, int vibrato,
            float elasticity) {
    // At least two, because the last swing has no peak of its own and a single swing would not
    // move at all. A vibrato of 10 over 0.5 seconds gives 5 swings; over 0.1 seconds it gives 1,
    // raised to 2.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    return detail::startPunch(node, kind, duration, [=](bool) {
        // Offsets are added to this one reading, not to the current value, so they do not pile up
        // from step to step.
        const T rest = (*node.*property.get)();
        return [=](float t) { (*node.*property.set)(rest + amount * punchOffset(t, swings, elasticity)); };
    });
}

/// A Catmull-Rom curve through some points, cut into short straight pieces.
class SampledPath {
public:
    // `points` must not be empty. Point k becomes sample k * `resolution_`, which
    // `lastPointBefore` relies on: 3 points at resolution 4 give 9 samples, with the points at 0,
    // 4 and 8. A resolution of 1 or less gives straight lines.
    SampledPath(const std::vector<Vec2>& points, int resolution) : resolution_(std::max(resolution, 1)) {
        const int last = countOf(points) - 1;
        // The curve needs a neighbour on both sides, so beyond either end the end point itself is
        // repeated.
        auto point = [&](int index) { return points[static_cast<std::size_t>(std::clamp(index, 0, last))]; };
        add(points.front());
        for (int i = 0; i < last; ++i) {
            for (int step = 1; step < resolution_; ++step) {
                const float t = static_cast<float>(step) / static_cast<float>(resolution_);
                add(curvePoint(point(i - 1), point(i), point(i + 1), point(i + 2), t));
            }
            // The point is added as given instead of being computed, so the path passes through it
            // without rounding.
            add(point(i + 1));
        }
    }

    /// The place a fraction of the whole length along.
    Vec2 at(float fraction) const {
        // Going by length rather than by sample number keeps the speed even, however unevenly the
        // points are spaced.
        const std::size_t i = lastSampleBefore(fraction);
        // True at the end of the path, and also when the path has no length, as with a single
        // point. There is no next sample to mix with then.
        if (i + 1 == samples_.size()) return samples_.back();
        return mix(samples_[i], samples_[i + 1],
                   fractionBetween(lengths_[i], lengths_[i + 1], fraction * lengths_.back()));
    }
    int lastPointBefore(float fraction) const { return static_cast<int>(lastSampleBefore(fraction)) / resolution_; }

private:
    // The bends make the slope (to - before) / 2 at `from` and (after - from) / 2 at `to`. The
    // next piece starts with the slope that this one ends with, so the joins show no corner.
    static Vec2 curvePoint(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
        const Vec2 chord = to - from;
        const Vec2 bendIn = (to - before) / 2.0f - chord;
        const Vec2 bendOut = (after - from) / 2.0f - chord;
        return from + chord * t + (bendIn * (1 - t) - bendOut * t) * (t * (1 - t));
    }
    void add(Vec2 sample) {
        // Must come before the sample is stored, since it measures from the previous one. Samples
        // (0, 0), (3, 4) and (3, 10) give lengths 0, 5 and 11.
        lengths_.push_back(samples_.empty() ? 0 : lengths_.back() + glm::distance(samples_.back(), sample));
        samples_.push_back(sample);
    }
    std::size_t lastSampleBefore(float fraction) const {
        // The first length is 0 and the target is not negative, so `next` is past the beginning
        // and taking 1 off is valid. Among equal lengths the last is chosen, so `at` never divides
        // up a piece of no length.
        const auto next = std::ranges::upper_bound(lengths_, clamp01(fraction) * lengths_.back());
        return static_cast<std::size_t>(next - lengths_.begin()) - 1;
    }

    int resolution_;
    std::vector<Vec2> samples_;
    std::vector<float> lengths_;  ///< From the start to each sample.
};

}  // namespace

Tween tweenPosition(Ref<Node> node, Vec2 to, float duration) {
    return tweenProperty(node, worldPosition, to, duration);
}
Tween tweenPositionX(Ref<Node> node, float to, float duration) {
    return tweenAxis(node, worldPosition, 0, to, duration);
}
Tween tweenPositionY(Ref<Node> node, float to, float duration) {
    return tweenAxis(node, worldPosition, 1, to, duration);
}
Tween tweenLocalPosition(Ref<Node> node, Vec2 to, float duration) {
    return tweenProperty(node, localPosition, to, duration);
}
Tween tweenLocalPositionX(Ref<Node> node, float to, float duration) {
    return tweenAxis(node, localPosition, 0, to, duration);
}
Tween tweenLocalPositionY(Ref<Node> node, float to, float duration) {
    return tweenAxis(node, localPosition, 1, to, duration);
}
Tween tweenScale(Ref<Node> node, Vec2 to, float duration) { return tweenProperty(node, localScale, to, duration); }
Tween tweenScale(Ref<Node> node, float to, float duration) { return tweenScale(node, {to, to}, duration); }
Tween tweenRotation(Ref<Node> node, float to, float duration) { return tweenAngle(node, worldRotation, to, duration); }
Tween tweenLocalRotation(Ref<Node> node, float to, float duration) {
    return tweenAngle(node, localRotation, to, duration);
}
// Goes through `tweenProperty`, not `tweenAngle`, so `deltaAngle` plays no part and the yaw heads
// for the number given.
Tween tweenYaw(Ref<Node> node, float to, float duration) { return tweenProperty(node, yaw, to, duration); }

Tween punchScale(Ref<Node> node, Vec2 amount, float duration, int vibrato, float elasticity) {
    return punch(node, PunchKind::Scale, localScale, amount, duration, vibrato, elasticity);
}

Tween punchScale(Ref<Node> node, float amount, float duration, int vibrato, float elasticity) {
    return punchScale(node, {amount, amount}, duration, vibrato, elasticity);
}

Tween punchPosition(Ref<Node> node, Vec2 amount, float duration, int vibrato, float elasticity) {
    // Punches the local position, so the node still follows a parent that moves meanwhile.
    return punch(node, PunchKind::Position, localPosition, amount, duration, vibrato, elasticity);
}

Tween punchRotation(Ref<Node> node, float amount, float duration, int vibrato, float elasticity) {
    return punch(node, PunchKind::Rotation, localRotation, amount, duration, vibrato, elasticity);
}

Tween tweenPath(Ref<Node> node, std::vector<Vec2> waypoints, float duration, PathOptions options) {
    const Property<Vec2> property = options.local ? localPosition : worldPosition;
    return detail::startTween(node, duration, [=](bool relative) {
        std::vector<Vec2> points{(*node.*property.get)()};
        // Relative waypoints are all offsets from the start, not from one another: from (5, 0),
        // the waypoints (1, 0) and (2, 0) become (6, 0) and (7, 0).
        for (const Vec2 waypoint : waypoints) points.push_back(relative ? points.front() + waypoint : waypoint);
        // A first waypoint at the node's own place would make an empty first piece. Dropping the
        // start also makes that waypoint point 0; otherwise point 0 is the start and the waypoints
        // count from 1.
        if (points.size() > 1 && glm::distance(points[0], points[1]) < 1e-4f) points.erase(points.begin());

        return [=, path = SampledPath(points, options.resolution), nextPoint = 0](float t) mutable {
            (*node.*property.set)(path.at(t));
            // A long step may pass several points, so the loop reports each in turn, after the
            // node has moved. The owner is tested before each call, as the previous one may have
            // ended it.
            while (options.onWaypoint && options.owner && nextPoint <= path.lastPointBefore(t)) {
                options.onWaypoint(nextPoint++);
            }
        };
    });
}

}  // namespace oakhallow
