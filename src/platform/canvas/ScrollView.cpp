/*
 * Moves the content under a finger, lets it coast after release and springs it back from beyond
 * its ends. All movement goes through setOffset, which raises scrolled; the offset grows from 0 to
 * range() towards the content's far end, on either axis. During a drag, onLateFrame just measures
 * the speed that it later coasts with.
 */
#include "platform/canvas/ScrollView.h"

#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/scene/Tween.h"

namespace oakhallow {

namespace {

constexpr float resistancePastEnd = 0.35f;
constexpr float springRate = 14;  ///< Of the way back from beyond an end, per second.
constexpr float friction = 3.5f;
constexpr float restingSpeed = 5;

}  // namespace

float ScrollView::normalizedPosition() const { return range() > 0 ? offset() / range() : 0; }

void ScrollView::setNormalizedPosition(float position) {
    velocity_ = 0;
    setOffset(position * range());
}

void ScrollView::onBeginDrag() {
    dragging_ = true;
    lastOffset_ = offset();
    // Stops tweens bound to this view, which would otherwise pull against the finger.
    killTweens(this);
}

void ScrollView::onDrag(Vec2 movement) {
    const bool pastEnd = offset() < 0 || offset() > range();
    // Horizontal content moves left as the offset grows, hence the minus. Past an end, 10 units of
    // finger movement shift the content by 3.5.
    setOffset(offset() + (vertical ? movement.y : -movement.x) * (pastEnd ? resistancePastEnd : 1));
}

void ScrollView::onEndDrag() { dragging_ = false; }

void ScrollView::onLateFrame() {
    const float delta = Time::realDelta;
    const float now = offset();
    if (dragging_) {
        // Blends in 40% of this frame's speed, so one uneven frame does not decide the flick.
        velocity_ = mix(velocity_, (now - std::exchange(lastOffset_, now)) / delta, 0.4f);
        return;
    }
    const float inside = std::clamp(now, 0.0f, range());
    if (inside != now) {
        velocity_ = 0;
        // At 60 frames a second this covers about 23% of the remaining way each frame; the last
        // unit is taken in one step, as the blend alone would never quite arrive.
        setOffset(std::abs(inside - now) < 1 ? inside : mix(now, inside, springRate * delta));
    } else if (std::abs(velocity_) > restingSpeed) {
        velocity_ *= 1 - friction * delta;
        setOffset(now + velocity_ * delta);
    }
}

float ScrollView::range() const {
    const Vec2 excess = content->size() - node().get<UiRect>()->size();
    return std::max(0.0f, vertical ? excess.y : excess.x);
}

float ScrollView::offset() const { return vertical ? content->anchoredPosition().y : -content->anchoredPosition().x; }

void ScrollView::setOffset(float offset) {
    if (vertical) {
        content->setAnchoredY(offset);
    } else {
        content->setAnchoredX(-offset);
    }
    scrolled.raise();
}

}  // namespace oakhallow
