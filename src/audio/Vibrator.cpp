/*
 * Plays a preset only while a game manager exists and its Wibracje is on; cancelling needs
 * neither.
 */
#include "audio/Vibrator.h"

#include "flow/GameMenager.h"

namespace oakhallow {

void Vibrator::Vibrate(HapticPreset HapticTypeT) {
    if (GameMenager::instance && GameMenager::instance->Wibracje) Haptics::play(HapticTypeT);
}

void Vibrator::Cancel() { Haptics::cancel(); }

}  // namespace oakhallow
