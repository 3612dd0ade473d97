#pragma once

namespace oakhallow {

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// The device's vibration motor, where it has one.
namespace Haptics {

void open();
void play(HapticPreset preset);
void cancel();

}  // namespace Haptics
}  // namespace oakhallow
