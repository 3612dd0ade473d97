#pragma once

#include "platform/scene/Ref.h"

namespace oakhallow {

class DekorowanieWnetrz;
class Node;

/// Adds the furnisher of closed rooms, with its door and all decorations.
DekorowanieWnetrz& addFurnisher(Node& node);

/// The king, alive. His origin is the centre of the cell that he stands in.
Ref<Node> king();

/// The princess, or prince, that a door lets out.
Ref<Node> princess();

}  // namespace oakhallow
