/*
 * Keeps the running tweens in one shared list and moves them on once a frame. startTween appends a
 * state and returns a handle, whose chained calls fill in that state before the first advance.
 * Each advance turns elapsed time into progress, eases it and passes it to the function that
 * `begin` supplied. Ending a tween only marks it; advanceTweens removes marked ones after its
 * pass.
 */
#include "platform/scene/Tween.h"

#include "platform/scene/Internals.h"
#include "platform/scene/Time.h"

namespace oakhallow {

struct detail::TweenState {
    struct Callback {
        Ref<Object> owner;
        std::function<void()> function;

        void operator()() const {
            if (function && owner) guarded("a tween's callback", owner.get(), function);
        }
    };

    Ref<Object> target;
    TweenBegin begin;
    std::function<void(float)> apply;  ///< Empty until the delay is over.
    Callback onStart, onUpdate, onComplete;
    Curve curve;
    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    PunchKind punch = PunchKind::None;
    int loops = 1;
    double duration = 0;
    double delay = 0;
    // Counts the delay too, so the time played is `elapsed - delay`.
    double elapsed = 0;
    bool realTime = false;
    bool relative = false;
    bool paused = false;
    bool ended = false;

    bool alive() const { return !ended && target; }
    void advance(double seconds);
    void complete();

private:
    void beginOnce();
    void show(double progress);
};

namespace {

using detail::TweenState;

/// In order of creation. Never freed, as it may outlive what its callbacks hold.
std::vector<std::shared_ptr<TweenState>>& tweens() {
    static auto* tweens = new std::vector<std::shared_ptr<TweenState>>;
    return *tweens;
}

/// Visits the tweens that exist now; `visit` may start and end tweens, and a failure in it ends that tween.
template <class Visit>
void forEachTween(Visit visit) {
    // The count is taken first, so a tween started by a callback waits for the next pass. The list
    // may reallocate meanwhile, but each state sits behind its own pointer and the reference stays
    // good. Nothing may be erased during a visit, or the indices would slip.
    for (std::size_t i = 0, count = tweens().size(); i < count; ++i) {
        TweenState& tween = *tweens()[i];
        if (!tween.alive()) continue;
        try {
            visit(tween);
        } catch (...) {
            tween.ended = true;
            detail::logCurrentException("a tween", tween.target.get());
        }
    }
}

template <class Field, class Value>
void setField(const std::shared_ptr<TweenState>& tween, Field TweenState::*field, Value value) {
    if (tween) (*tween).*field = std::move(value);
}

}  // namespace

// An empty `apply` marks a tween that has not begun. The start value is read before onStart runs,
// so changes made by that callback do not alter it.
void TweenState::beginOnce() {
    if (apply) return;
    apply = begin(relative);
    onStart();
}

void TweenState::show(double progress) {
    const auto t = static_cast<float>(progress);
    // A curve takes precedence over the ease and is stretched to the duration: if its last key is
    // at 2, progress 0.25 reads it at 0.5.
    apply(curve.empty() ? eased(ease, t) : curve.evaluate(t * curve.lastKey().time));
    onUpdate();
}

// With a duration of 0.5, a delay of 0.2 and endless yoyo loops, an elapsed 0.9 means 0.7 played,
// or 1.4 loops: one is done, the second is 0.4 through and runs backwards, so 0.6 is shown. The
// tolerance absorbs rounding in the summed frame times. A duration of 0 completes at once, before
// it could become a divisor.
void TweenState::advance(double seconds) {
    elapsed += seconds;
    const double played = elapsed - delay;
    if (played < -timeTolerance) return;
    if (duration <= 0 || (loops != Tween::forever && played >= duration * loops - timeTolerance)) return complete();

    beginOnce();
    // onStart may have killed or completed this tween; showing progress now would overwrite its
    // final value.
    if (ended) return;
    double loopsDone = 0;
    const double progress = std::modf(std::max(played, 0.0) / duration, &loopsDone);
    const bool backwards = loop == Loop::Yoyo && std::fmod(loopsDone, 2) == 1;
    show(backwards ? 1 - progress : progress);
}

// `ended` is set first, so a callback that calls complete again gets nowhere. A tween still in its
// delay begins here, with onStart, before it jumps to its end. Two yoyo loops finish on the start
// value, three on the end value.
void TweenState::complete() {
    if (!alive()) return;
    ended = true;
    beginOnce();
    const bool endsAtStart = loops == Tween::forever || (loop == Loop::Yoyo && loops % 2 == 0);
    show(endsAtStart ? 0 : 1);
    onComplete();
}

Tween detail::startTween(Ref<Object> target, float duration, TweenBegin begin) {
    if (!target) return {};
    const auto& tween = tweens().emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->duration = duration;
    tween->begin = std::move(begin);
    return Tween(tween);
}

// Completing the earlier punch first lets the new one start from its final value, not from
// mid-swing; one still in its delay is left alone. The new state is the last in the list, because
// startTween appends it.
Tween detail::startPunch(Ref<Object> target, PunchKind kind, float duration, TweenBegin begin) {
    forEachTween([&](TweenState& tween) {
        if (tween.target == target && tween.punch == kind && tween.elapsed >= tween.delay) tween.complete();
    });
    Tween punch = startTween(target, duration, std::move(begin)).ease(Ease::Linear);
    if (punch) tweens().back()->punch = kind;
    return punch;
}

void detail::advanceTweens() {
    forEachTween([](TweenState& tween) {
        if (!tween.paused) tween.advance(tween.realTime ? Time::realDelta : Time::delta());
    });
    std::erase_if(tweens(), [](const auto& tween) { return !tween->alive(); });
}

int detail::tweenCount() {
    return static_cast<int>(std::ranges::count_if(tweens(), [](const auto& tween) { return tween->alive(); }));
}

Tween Tween::ease(Ease ease) const {
    setField(state(), &TweenState::ease, ease);
    return *this;
}

Tween Tween::ease(const Curve& curve) const {
    setField(state(), &TweenState::curve, curve);
    return *this;
}

Tween Tween::delay(float seconds) const {
    setField(state(), &TweenState::delay, seconds);
    return *this;
}

Tween Tween::loops(int count, Loop kind) const {
    // Any negative count means endless, and 0 becomes 1.
    setField(state(), &TweenState::loops, count < 0 ? forever : std::max(count, 1));
    setField(state(), &TweenState::loop, kind);
    return *this;
}

Tween Tween::realTime(bool real) const {
    setField(state(), &TweenState::realTime, real);
    return *this;
}

Tween Tween::relative() const {
    setField(state(), &TweenState::relative, true);
    return *this;
}

Tween Tween::onStart(Ref<Object> owner, std::function<void()> callback) const {
    setField(state(), &TweenState::onStart, TweenState::Callback{owner, std::move(callback)});
    return *this;
}

Tween Tween::onUpdate(Ref<Object> owner, std::function<void()> callback) const {
    setField(state(), &TweenState::onUpdate, TweenState::Callback{owner, std::move(callback)});
    return *this;
}

Tween Tween::onComplete(Ref<Object> owner, std::function<void()> callback) const {
    setField(state(), &TweenState::onComplete, TweenState::Callback{owner, std::move(callback)});
    return *this;
}

Tween::operator bool() const {
    const auto tween = state();
    return tween && tween->alive();
}

void Tween::setPaused(bool paused) const { setField(state(), &TweenState::paused, paused); }

void Tween::kill() const { setField(state(), &TweenState::ended, true); }

void Tween::complete() const {
    if (const auto tween = state()) tween->complete();
}

void killTweens(Ref<Object> target) {
    forEachTween([&](TweenState& tween) { tween.ended = tween.target == target; });
}

void completeTweens(Ref<Object> target) {
    forEachTween([&](TweenState& tween) {
        if (tween.target == target) tween.complete();
    });
}

// The wait is the duration of a tween that changes nothing. As `owner` is its target,
// killTweens(owner) also cancels the call and completeTweens(owner) makes it early. Even a delay
// of 0 waits for the next advanceTweens.
Tween callAfter(Ref<Object> owner, float delay, std::function<void()> callback) {
    return tweenBetween(owner, 0.0f, 1, delay, [](float) {}).onComplete(owner, std::move(callback));
}

Routine finished(Tween tween) {
    while (tween) co_await nextFrame();
}

}  // namespace oakhallow
