/*
 * Turns each preset into a single rumble of fixed strength and length, and plays it on the first
 * haptic device that SDL lists. Until open() has succeeded, motor stays null, and play() and
 * cancel() do nothing.
 */
#include "platform/audio/Haptics.h"

#include <SDL.h>

namespace oakhallow {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

SDL_Haptic* motor = nullptr;

Pulse pulseOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::None: break;
        case HapticPreset::Selection: return {0.3f, 15};
        case HapticPreset::Success: return {0.6f, 120};
        case HapticPreset::Warning: return {0.8f, 220};
        case HapticPreset::Failure: return {1, 350};
        case HapticPreset::LightImpact: return {0.3f, 25};
        case HapticPreset::MediumImpact: return {0.6f, 50};
        case HapticPreset::HeavyImpact: return {1, 110};
        case HapticPreset::RigidImpact: return {1, 30};
        case HapticPreset::SoftImpact: return {0.2f, 70};
    }
    return {0, 0};
}

}  // namespace

void Haptics::open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
    motor = SDL_HapticOpen(0);
    // A device that opens but cannot rumble is closed again, so a motor that is not null is one
    // made ready for rumble calls.
    if (motor && SDL_HapticRumbleInit(motor) != 0) {
        SDL_HapticClose(motor);
        motor = nullptr;
    }
}

void Haptics::play(HapticPreset preset) {
    const Pulse pulse = pulseOf(preset);
    // None has a length of 0 and so never reaches SDL.
    if (motor && pulse.milliseconds > 0) SDL_HapticRumblePlay(motor, pulse.strength, pulse.milliseconds);
}

void Haptics::cancel() {
    if (motor) SDL_HapticRumbleStop(motor);
}

}  // namespace oakhallow
