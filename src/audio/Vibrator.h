#pragma once

#include "platform/audio/Haptics.h"

/// The gate that all haptic feedback passes.
namespace oakhallow::Vibrator {

/// Plays the preset while the player has vibration switched on.
void Vibrate(HapticPreset HapticTypeT);
void Cancel();
/// The game is made for Android devices, wherever it runs.
constexpr bool IsAndroid() { return true; }

}  // namespace oakhallow::Vibrator
