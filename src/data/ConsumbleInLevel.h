#pragma once

#include "platform/scene/Ref.h"

namespace oakhallow {

class Node;
class StoreItem;

/// A block that is used up in a level: a power-up, or what a pick-up hands out.
class ConsumbleInLevel {
public:
    class StoreItem* StoreItem = nullptr;
    Ref<Node> Prefab;             ///< The block that it spawns.
    Ref<Node> Ikonka;             ///< Its icon's template.
    bool ZwyklyKlocWall = false;  ///< Stands for an ordinary wall from the builder's pool, not for Prefab.
};

}  // namespace oakhallow
