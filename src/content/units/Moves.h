#pragma once

#include "behaviour/TreeVariables.h"
#include "content/units/Walker.h"
#include "shared/LayerMask_Var.h"
#include "shared/Layers.h"

/// The branches that several trees are put together from.
namespace oakhallow::moves {

/// The masks that the trees look through.
namespace masks {
inline constexpr LayerMask_Var terrain{Mask::Terrain};
inline constexpr LayerMask_Var blocks{Mask::Blocks};
inline constexpr LayerMask_Var castle{Mask::Castle};
inline constexpr LayerMask_Var treasure{Mask::Treasure};
inline constexpr LayerMask_Var defenders{Mask::Defenders};
inline constexpr LayerMask_Var defendersAndTerrain{Mask::Defenders | Mask::Terrain};
inline constexpr LayerMask_Var enemies{Mask::Enemies};
inline constexpr LayerMask_Var enemiesAndTerrain{Mask::Enemies | Mask::Terrain};
inline constexpr LayerMask_Var groundEnemies{Mask::GroundEnemies};
inline constexpr LayerMask_Var groundEnemiesAndTerrain{Mask::GroundEnemies | Mask::Terrain};
}  // namespace masks

/// Plays one of the figure's states.
Behaviour play(const std::vector<std::string>& states);

/// Plays one attack to its end.
Behaviour strike(const Actor& actor);

/// Runs on, for ever.
Behaviour run();

/// Runs until something of `foes` is within `reach` straight ahead, and makes it the target.
Behaviour untilAhead(const Actor& actor, const LayerMask_Var& foes, float reach);

/// Succeeds if something of `foes` is within `reach` straight ahead, and fails otherwise.
Behaviour isAhead(const Actor& actor, const LayerMask_Var& foes, float reach);

/// Raises the aim bone for a shot at the target that arches by `arcHeight`.
Behaviour takeAim(const Actor& actor, float arcHeight);

/// Brings the aim bone back to level.
Behaviour lowerAim(const Actor& actor);

}  // namespace oakhallow::moves
