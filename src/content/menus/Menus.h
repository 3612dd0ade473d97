#pragma once

#include "platform/scene/Node.h"

namespace oakhallow {

class StronaGlowna;
struct GameScene;

/// Adds the counters, the castle camera and the booking of wins, and hands the game its cards, windows and coins.
void addMenus(GameScene& scene);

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
/// A notice of what went wrong with the save file; its texts are the terms `terms` + "Title", "Text" and "Ok".
Ref<Node> saveFailureWindow(const std::string& name, const std::string& terms);

/// Adds the map of islands to the main page.
void addLevelMap(StronaGlowna& page);

/// The bar of page buttons, also copied as a target for flying rewards.
Ref<Node> bottomBar();
/// A tapping hand whose fingertip is at the root.
Ref<Node> pointingFinger();

}  // namespace oakhallow
