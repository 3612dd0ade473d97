#pragma once

#include "content/units/Walker.h"

namespace oakhallow {

/// Makes the walker a troop wagon: three of `soldier` aboard, a door, a ram that ends `reach` ahead of its root,
/// and a long death.
void addWagonParts(Walker& wagon, Ref<Node> soldier, float reach);

}  // namespace oakhallow
