#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

struct Walker;

/// The ladder that unfolds from the ground and hooks onto the top of a wall.
Ref<Node> pinnedLadder();

/// Gives the walker a ladder that he leans against the first wall he meets.
void addCarriedLadder(Walker& walker);

/// Lets the walker climb ladders of both kinds.
void addClimbing(Walker& walker);

}  // namespace oakhallow
