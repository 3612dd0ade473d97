#pragma once

#include "data/ItemsName.h"
#include "platform/scene/Ref.h"

namespace oakhallow {

class Node;

/// The block of a window, spiked wall, tower, cannon or thrower.
Ref<Node> defenceBlock(ItemsName item);

/// The block that brings the builder, the barracks keeper, the wizard or the frozen giant.
Ref<Node> residentBlock(ItemsName item);

/// The special block that a power-up puts under the player's finger.
Ref<Node> powerUpBlock(ItemsName item);

/// The builder himself. He adds wall blocks to the queue while the waves run, and tosses out a spare one now and then.
Ref<Node> builder();

}  // namespace oakhallow
