#pragma once

namespace oakhallow {

/// The developers' playground, which only the driver loads.
inline constexpr int sandboxScene = 2;

/// Registers scene 0, the boot scene, and scene 1, the game scene that it loads.
void registerScenes();

}  // namespace oakhallow
