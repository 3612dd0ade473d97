#pragma once

namespace oakhallow {

/// Registers scene 0, the boot scene, and scene 1, the game scene that it loads.
void registerScenes();

}  // namespace oakhallow
