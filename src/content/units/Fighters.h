#pragma once

#include "content/characters/Characters.h"
#include "data/ItemsName.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

/// The swordsman (`Units1`), the bowman (`Units2`) or the champion (`Units3`), alive and on guard.
Ref<Node> fighter(ItemsName item);

/// The block that the player places to set that fighter down.
Ref<Node> fighterBlock(ItemsName item);

/// Makes `root` a block that shows `figure`, and gives way to a spawned `unit` when it is placed.
void addUnitBlock(Node& root, Figure figure, Ref<Node> unit);

}  // namespace oakhallow
