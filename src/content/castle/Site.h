#pragma once

namespace oakhallow {

struct GameScene;

/// Adds the ground, the grid, the control, the room search and the start sets to the scene, and hands the box
/// materials, the roofs and the two tutorials to those who use them.
void addCastle(GameScene& scene);

}  // namespace oakhallow
