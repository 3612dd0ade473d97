/*
 * Keeps the started tween's handle so that disabling can complete it.
 */
#include "effects/Rand_play_tween.h"

#include "platform/core/Random.h"

namespace oakhallow {

void Rand_play_tween::onEnable() {
    if (myTween) running_ = myTween(node()).delay(Random::range(RandDeley.x, RandDeley.y));
}

}  // namespace oakhallow
