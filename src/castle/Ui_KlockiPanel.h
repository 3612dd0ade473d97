#pragma once

#include <map>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

namespace oakhallow {

class ButtonPowerup;
class GridLayout;
class StoreItem;
class ConsumbleInLevel;

/// The side panel with one button for each kind of power-up that the player holds.
class Ui_KlockiPanel : public Component {
public:
    static inline Ref<Ui_KlockiPanel> instance;  ///< The panel enabled last, until any panel is disabled.

    Ref<Node> IkonkaTloPrefab;                                   ///< The template of a button.
    Ref<Node> PalecTutorialPref;                                 ///< The template of the pointing finger.
    Ref<Node> Kontener;                                          ///< The parent of the buttons.
    Ref<GridLayout> Grid;                                        ///< Arranges them.
    OrderedMap<StoreItem*, Ref<ButtonPowerup>> ZebranePowerUpy;  ///< The buttons.
    Ref<Node> PalecZespamowany;                                  ///< The finger on show.
    bool PokazujPalec = false;                                   ///< The finger is shown.
    bool takesTouches = true;  ///< Off where the buttons only show the stock, for rewards to fly to.
    /// Power-ups on their way here as rewards, with the pieces of them granted so far, which their buttons count only
    /// once they have landed.
    std::map<const StoreItem*, int> awaited;

    /// Rebuilds the panel from the player's stock.
    void OdswiezNaStart();
    /// Adds one to a power-up's button, making the button if there is none.
    void ZebranyKlocek(ConsumbleInLevel* Klocek);
    /// Takes one off it, and removes the button at 0.
    void OdejmujSpamujKlocekSpecjalny(ConsumbleInLevel* KlocekS);
    /// Adds a bought power-up, with a punch of its count.
    void ConsumbleItemKupiony(StoreItem* ST);
    /// Highlights a power-up that was just received.
    void EfektNaDostanieConsunbleItem(StoreItem* ST);
    /// Removes every button.
    void RestUsunWszsystko();
    /// Lets the layout run for a moment.
    void UpdateGrid();
    /// Points the finger at a place on the canvas.
    void SpamujePalec(Vec2 Poz);
    /// Takes the finger away.
    void WylaczPalec();
    /// The button that a power-up on its way lands on, made at once if the stock holds none of it yet. Its count stays
    /// as it is until `landed`.
    Node& awaitPowerUp(const StoreItem& item);
    /// Counts what has arrived of a power-up that was awaited.
    void landed(const StoreItem& item);

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void add(ConsumbleInLevel* powerUp, int count);
    Ref<ButtonPowerup> makeButton(ConsumbleInLevel* powerUp);
    Routine UpdateGridE();
    /// On the first stages, points at a power-up whenever the enemies are many.
    Routine TutorialE();

    Tween TweenTExrt;  ///< The last punch of a count.
};

}  // namespace oakhallow
