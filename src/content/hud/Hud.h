#pragma once

#include "platform/scene/Ref.h"

namespace oakhallow {

class MojeZasobyNaStart;
class Node;
class Ui_KlockiPanel;
struct GameScene;

/// Adds all that a level shows on the screen: the queue, the power-ups, the buttons, the banners and the titles.
void addHud(GameScene& scene);

/// Adds the row of a level's starting blocks with their counts: 1000 by 170 units, in the middle of `parent`.
MojeZasobyNaStart& addStartingBlocks(Node& parent);

/// Adds a column of the player's power-ups at the left edge of `parent`.
Ui_KlockiPanel& addPowerUpPanel(Node& parent);

/// Templates for the pool "GUI": a floating damage number, and a generator's round progress bar.
Ref<Node> damageNumber();
Ref<Node> radialProgressBar();

}  // namespace oakhallow
