#pragma once

#include "platform/scene/Ref.h"

namespace oakhallow {

class Node;

/// The card of the first level: the guide, and the squares that wall the king in.
Ref<Node> buildingTutorial();

/// The guide who explains the ballroom.
Ref<Node> ballroomTutorial();

}  // namespace oakhallow
