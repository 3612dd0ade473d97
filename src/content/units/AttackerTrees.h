#pragma once

#include "content/units/Walker.h"
#include "platform/ai/Behaviour.h"

/// The attackers' behaviour trees. Whatever they cannot reach they walk, roll or fly nearer to, so none stalls a level.
namespace oakhallow {

/// Marches on the king and strikes whatever of the castle comes within `reach`. Climbs the ladders on his way.
Behaviour footSoldierTree(const Actor& actor, float reach);

/// A foot soldier who runs, and makes off with the treasure if he finds it.
Behaviour thiefTree(const Actor& actor, float reach);

/// A foot soldier who seeks a way over the walls, and plants pinned ladders along it.
Behaviour ladderCarrierTree(const Actor& actor, float reach);

/// Shoots at the defenders that he sees, and at the walls when he sees none.
Behaviour archerTree(const Actor& actor, float pause, float arcHeight);

/// Rolls a little nearer after each shot at the castle, and queues behind whoever is in front.
Behaviour siegeEngineTree(const Actor& actor, float pause, float arcHeight);

/// Drives into the wall, lets its soldiers out, and goes on ramming. Its ram ends `reach` ahead of its root.
Behaviour wagonTree(const Actor& actor, float reach);

/// Flits towards the king, and hovers to spit.
Behaviour hoveringDragonTree(const Actor& actor, float pause, float arcHeight);

/// Swoops from edge to edge, and spits as it goes.
Behaviour swoopingDragonTree(const Actor& actor, float pause, float arcHeight);

}  // namespace oakhallow
