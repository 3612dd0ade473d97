#pragma once

#include <functional>
#include <vector>

#include "platform/core/Curve.h"
#include "platform/core/Easing.h"
#include "platform/core/Math.h"
#include "platform/scene/Node.h"

namespace oakhallow {

namespace detail {
struct TweenState;
}

enum class Loop { Restart, Yoyo };

/// A running change of a value. It outlives whoever started it and dies with its target. Set it up in one chain:
///
///     hop_ = tweenLocalPosition(icon, {0, 20}, 0.2f).relative().loops(2, Loop::Yoyo).onComplete(this, [this] { land();
///     });
///
/// It tests true until it ends; every operation on an ended tween does nothing.
class Tween : public detail::RunningHandle<detail::TweenState> {
public:
    using RunningHandle::RunningHandle;
    static constexpr int forever = -1;

    /// The default is out-quad.
    Tween ease(Ease ease) const;
    /// An empty curve keeps the easing as it is.
    Tween ease(const Curve& curve) const;
    /// The start value is read when the delay is over.
    Tween delay(float seconds) const;
    Tween loops(int count, Loop kind = Loop::Restart) const;
    /// Ignores the time scale.
    Tween realTime(bool real = true) const;
    /// The end value is an offset from the start value.
    Tween relative() const;

    // A callback is skipped once its owner is destroyed, so it may safely capture that owner's `this`.
    Tween onStart(Ref<Object> owner, std::function<void()> callback) const;
    Tween onUpdate(Ref<Object> owner, std::function<void()> callback) const;
    Tween onComplete(Ref<Object> owner, std::function<void()> callback) const;

    explicit operator bool() const;
    void setPaused(bool paused) const;
    /// Ends it where it is, without `onComplete`.
    void kill() const;
    /// Jumps to the end and calls `onComplete`. An endless tween ends on its start value instead.
    void complete() const;
};

void killTweens(Ref<Object> target);
void completeTweens(Ref<Object> target);

namespace detail {
/// Called when the delay is over; it answers with the function that applies eased progress.
using TweenBegin = std::function<std::function<void(float)>(bool relative)>;
Tween startTween(Ref<Object> target, float duration, TweenBegin begin);

template <class T>
T interpolate(const T& from, const T& to, float t) {
    if (t == 1) return to;
    if constexpr (std::is_integral_v<T>) {
        return roundToInt(from + (static_cast<double>(to) - from) * t);
    } else {
        return from + (to - from) * t;
    }
}
}  // namespace detail

/// Tweens whatever `get` reads and `set` writes: an int, a float, a `Vec2` or a `Color`. Both run only while `target`
/// exists.
template <class Get, class Set>
Tween tweenValue(Ref<Object> target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float duration) {
    return detail::startTween(target, duration, [=](bool relative) {
        const auto from = get();
        const decltype(from) end = relative ? from + to : to;
        return [=](float t) { set(detail::interpolate(from, end, t)); };
    });
}

/// Hands `set` the values from `from` to `to`.
template <class T, class Set>
Tween tweenBetween(Ref<Object> target, T from, std::type_identity_t<T> to, float duration, Set set) {
    return tweenValue(
        target, [from] { return from; }, set, to, duration);
}

/// Tweens a field of a component: `tweenField(lamp, &Lamp::color, Color::clear(), 0.3f)`.
template <class Owner, class T>
Tween tweenField(std::type_identity_t<Ref<Owner>> owner, T Owner::*field, std::type_identity_t<T> to, float duration) {
    return tweenValue(
        owner, [=] { return (*owner).*field; }, [=](const T& value) { (*owner).*field = value; }, to, duration);
}

Tween tweenPosition(Ref<Node> node, Vec2 to, float duration);
Tween tweenPositionX(Ref<Node> node, float to, float duration);
Tween tweenPositionY(Ref<Node> node, float to, float duration);
Tween tweenLocalPosition(Ref<Node> node, Vec2 to, float duration);
Tween tweenLocalPositionX(Ref<Node> node, float to, float duration);
Tween tweenLocalPositionY(Ref<Node> node, float to, float duration);
Tween tweenScale(Ref<Node> node, Vec2 to, float duration);
Tween tweenScale(Ref<Node> node, float to, float duration);
/// Turns the short way round; a `relative` one turns by exactly the angle given.
Tween tweenRotation(Ref<Node> node, float to, float duration);
Tween tweenLocalRotation(Ref<Node> node, float to, float duration);
Tween tweenYaw(Ref<Node> node, float to, float duration);

/// Kicks a value by `amount` and lets it swing back to where it was. `vibrato` is swings a second (at least out and
/// back); `elasticity` is how far it swings past its rest. A new punch first completes an earlier one of its kind.
Tween punchScale(Ref<Node> node, Vec2 amount, float duration, int vibrato = 10, float elasticity = 1);
Tween punchScale(Ref<Node> node, float amount, float duration, int vibrato = 10, float elasticity = 1);
Tween punchPosition(Ref<Node> node, Vec2 amount, float duration, int vibrato = 10, float elasticity = 1);
Tween punchRotation(Ref<Node> node, float amount, float duration, int vibrato = 10, float elasticity = 1);

struct PathOptions {
    bool local = false;   ///< The waypoints are local positions.
    int resolution = 10;  ///< Samples of the Catmull-Rom curve between two waypoints; 1 gives straight lines.
    /// Told each point as it is reached: 0 is the start, which counts as the first waypoint if it lies on it.
    std::function<void(int index)> onWaypoint;
    Ref<Object> owner;  ///< Of `onWaypoint`.
};
/// Moves from where the node is through the waypoints, at an even pace before easing.
Tween tweenPath(Ref<Node> node, std::vector<Vec2> waypoints, float duration, PathOptions options = {});

/// Calls `callback` after game seconds unless `owner` is destroyed first. Unlike a routine it survives deactivation.
Tween callAfter(Ref<Object> owner, float delay, std::function<void()> callback);

/// Waits until a tween has ended.
Routine finished(Tween tween);

}  // namespace oakhallow
