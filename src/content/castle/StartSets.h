#pragma once

#include <vector>

#include "platform/scene/Ref.h"

namespace oakhallow {

class Node;
class Part;

/// The ruins in which the king waits when a level starts.
std::vector<Ref<Part>> startSets();

/// The ruin of the building tutorial. It always stands in the same place.
Ref<Part> tutorialStartSet();

Ref<Node> treasure();

}  // namespace oakhallow
