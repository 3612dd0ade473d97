#pragma once

#include "data/ItemsName.h"
#include "platform/scene/Ref.h"

namespace oakhallow {

class Node;

// Templates for the pool "P". A pick-up is a bubble that bounces on the castle until it is tapped or its time is up.

/// Gives a wall block: at once, or at the end of the queue.
Ref<Node> wallPickUp(bool queued);

/// Adds one of the power-up to the panel.
Ref<Node> powerUpPickUp(ItemsName powerUp);

/// The coin that a box or a princess lays on the site.
Ref<Node> siteCoin();

}  // namespace oakhallow
