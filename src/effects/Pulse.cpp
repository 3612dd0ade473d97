/*
 * Runs a node's scale through a pop, an endless throb and, if a stay is set, a shrink back to
 * nothing.
 */
#include "effects/Pulse.h"

#include "audio/AudioEvent_.h"
#include "platform/scene/Tween.h"

namespace oakhallow {

void Pulse::onEnable() { start(show()); }

void Pulse::onDisable() { killTweens(node()); }

Routine Pulse::show() {
    constexpr float popTime = 0.3f;
    constexpr float throbTime = 0.45f;
    if (sound) sound->Play(3, 0.4f);
    node().setLocalScale(0);
    tweenScale(node(), 1, popTime).ease(Ease::OutBack);
    co_await seconds(popTime);

    const Tween throbbing =
        tweenScale(node(), 1 + throb, throbTime).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
    if (stay <= 0) co_return;
    co_await seconds(stay);
    // The throb never ends by itself and would fight the shrinking over the same scale.
    throbbing.kill();
    tweenScale(node(), 0, popTime).ease(Ease::InBack);
}

}  // namespace oakhallow
