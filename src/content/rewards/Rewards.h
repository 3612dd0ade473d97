#pragma once

#include "platform/scene/Ref.h"

namespace oakhallow {

class Node;

enum class Chest { Common, Rare, Epic };

/// A reward card (`UI_Nagroda`). It lays itself out to whatever size its rectangle is given.
Ref<Node> rewardCard();

/// The chest screen (`UI_DanieNagrody`).
Ref<Node> chestScreen();

/// The 14-day calendar (`Panel_DailyRewards`).
Ref<Node> calendar();

/// The bar that fills towards the next free chest (`UI_RewardBar`). It slides in at the bottom left.
Ref<Node> rewardBar();

/// Adds a picture of a closed chest, `width` canvas units wide, in the middle of `parent`.
Node& addChestPicture(Node& parent, Chest chest, float width);

}  // namespace oakhallow
