#pragma once

#include "platform/scene/Node.h"

namespace oakhallow {

/// The cards.
Ref<Node> mainMenuCard();
Ref<Node> endOfLevelCard();
Ref<Node> unlockedItemsCard();
Ref<Node> settingsCard();
Ref<Node> pauseCard();

/// The windows.
Ref<Node> exitWindow();
Ref<Node> languageWindow();
Ref<Node> congratulationsWindow();

/// The bar of page buttons, also copied as a target for flying rewards.
Ref<Node> bottomBar();
/// A tapping hand whose fingertip is at the root.
Ref<Node> pointingFinger();

/// What flies to the counters: a coin that is credited on arrival, the same leaping out of the ballroom, and a coin
/// and a gem that are only for show.
Ref<Node> flyingCoin();
Ref<Node> flyingTaxCoin();
Ref<Node> decorativeCoin();
Ref<Node> decorativeGem();

}  // namespace oakhallow
