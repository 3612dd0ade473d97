#pragma once

#include "audio/AudioEvent_.h"

namespace oakhallow {

/// Plays a sound, if there is one, on the pool that the item pages use.
inline void playStoreSound(AudioEvent_* sound) {
    constexpr int storePool = 4;
    if (sound) sound->Play(storePool, 1);
}

}  // namespace oakhallow
