/*
 * Keeps one button per power-up in step with the player's stock, either by a full refresh or by
 * single changes that events report. Both ways make and count buttons through add. A reward still
 * on its way is entered in awaited, which keeps its pieces out of the count until landed releases
 * them with a refresh. On early stages a routine also points a finger at the first button.
 */
#include "castle/Ui_KlockiPanel.h"

#include "data/ConsumbleInLevel.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Text.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "ui/ButtonPowerup.h"
#include "ui/Ikonka.h"

namespace oakhallow {
namespace {

constexpr int lastStageWithFinger = 4;
constexpr int enemiesWorthAPowerUp = 11;

Tween punch(Ref<Node> node) { return punchScale(node, 0.5f, 0.2f, 2); }

void remove(Ref<ButtonPowerup> button) {
    if (!button) return;
    button->node().setActive(false);
    destroy(button->node());
}

}  // namespace

void Ui_KlockiPanel::onEnable() {
    instance = this;
    listen(Actions::ZebranyKlocek, &Ui_KlockiPanel::ZebranyKlocek);
    listen(Actions::SpamujKlocekSpecjalny, &Ui_KlockiPanel::OdejmujSpamujKlocekSpecjalny);
    listen(Actions::ConsumbleItemKupiony, &Ui_KlockiPanel::ConsumbleItemKupiony);
    listen(Actions::EfektNaDostanieConsunbleItem, &Ui_KlockiPanel::EfektNaDostanieConsunbleItem);
    if (!DataCr::instance) return;
    OdswiezNaStart();
    start(TutorialE());
}

// Repeating the refresh of onEnable does not double the counts, because they are set to zero
// before the stock is added.
void Ui_KlockiPanel::onStart() { OdswiezNaStart(); }

void Ui_KlockiPanel::onDisable() {
    instance = nullptr;
    RestUsunWszsystko();
    WylaczPalec();
}

void Ui_KlockiPanel::OdswiezNaStart() {
    // The button of a power-up that is still held stays, with its picture, which a new button shows only a few frames
    // later: a refresh then shows no empty frame.
    for (const auto& [item, button] : ZebranePowerUpy) {
        if (button) button->Ile = 0;
    }
    for (const auto& [name, held] : playerData().ConsumbleOnLevel) {
        logInfo("__ {}", toString(name));
        const StoreItem* item = helper().AllStoreItemsDictionary.valueOr(name);
        if (!item) continue;
        const auto granted = awaited.find(item);
        // Pieces granted to a reward that has not landed are held back: 5 in stock with 2 of them
        // granted shows 3.
        const int count = held - (granted == awaited.end() ? 0 : granted->second);
        if (count > 0) add(item->ConsumbleInLevelOS, count);
    }
    // Collected first, because erasing from the map while looping over it would disturb the loop.
    std::vector<StoreItem*> spent;
    for (const auto& [item, button] : ZebranePowerUpy) {
        // An awaited power-up keeps its button even at 0, since the reward is flying to it.
        if (!button || (button->Ile <= 0 && !awaited.contains(item))) spent.push_back(item);
    }
    for (StoreItem* item : spent) {
        remove(ZebranePowerUpy.valueOr(item));
        ZebranePowerUpy.erase(item);
    }
}

void Ui_KlockiPanel::RestUsunWszsystko() {
    for (const auto& [item, button] : ZebranePowerUpy) remove(button);
    ZebranePowerUpy.clear();
}

void Ui_KlockiPanel::ZebranyKlocek(ConsumbleInLevel* Klocek) { add(Klocek, 1); }

// A count of 0 is allowed and makes a button without raising its number; awaitPowerUp relies on
// this.
void Ui_KlockiPanel::add(ConsumbleInLevel* powerUp, int count) {
    if (!powerUp) return;
    // For a new item the map creates an empty entry. The reference points into the map, so the
    // assignment below also stores the button there.
    Ref<ButtonPowerup>& button = ZebranePowerUpy[powerUp->StoreItem];
    if (!button) button = makeButton(powerUp);
    button->Ile += count;
    button->UpdateIle();

    logInfo("ZebranePowerUpy {}", ZebranePowerUpy.size());
    for (const auto& entry : ZebranePowerUpy) logInfo("ZebranePowerUpy {}", entry.first->name);
}

Ref<ButtonPowerup> Ui_KlockiPanel::makeButton(ConsumbleInLevel* powerUp) {
    const Ref<Node> made = instantiate(IkonkaTloPrefab, Kontener);
    helper().SpamujIkonke(made->get<Ikonka>(), powerUp->StoreItem->iconTemplate(), Grid->node(), false);
    UpdateGrid();
    const Ref<ButtonPowerup> button = made->get<ButtonPowerup>();
    button->JakiPowerUp = powerUp;
    // Copied when the button is made; changing takesTouches later does not by itself reach
    // existing buttons.
    button->BtnSkr->interactable = takesTouches;
    return button;
}

void Ui_KlockiPanel::OdejmujSpamujKlocekSpecjalny(ConsumbleInLevel* KlocekS) {
    const Ref<ButtonPowerup> button = ZebranePowerUpy.valueOr(KlocekS->StoreItem);
    if (!button) return;
    // Using a power-up answers the finger's hint. The flag is cleared too, so TutorialE may point
    // again later.
    WylaczPalec();
    --button->Ile;
    button->UpdateIle();
    if (button->Ile > 0) return;
    remove(button);
    ZebranePowerUpy.erase(KlocekS->StoreItem);
}

void Ui_KlockiPanel::ConsumbleItemKupiony(StoreItem* ST) {
    // While the reward is on its way, a piece is only tallied; the button's number and its punch
    // are left out.
    if (const auto granted = awaited.find(ST); granted != awaited.end()) {
        ++granted->second;
        return;
    }
    ZebranyKlocek(ST->ConsumbleInLevelOS);
    if (const Ref<ButtonPowerup> button = ZebranePowerUpy.valueOr(ST)) {
        // Finishes the previous punch before another starts, so quick purchases do not pile up on
        // the same text.
        TweenTExrt.complete();
        TweenTExrt = punch(button->TextIle->node());
    }
}

void Ui_KlockiPanel::EfektNaDostanieConsunbleItem(StoreItem* ST) {
    if (const Ref<ButtonPowerup> button = ZebranePowerUpy.valueOr(ST)) {
        button->EfektPartikleGdyOdblokowany->setActive(true);
        punch(button->node());
    }
}

Node& Ui_KlockiPanel::awaitPowerUp(const StoreItem& item) {
    // Keeps the tally if the item is already awaited, so a second call loses no pieces.
    awaited.try_emplace(&item, 0);
    StoreItem* const key = item.ConsumbleInLevelOS->StoreItem;
    // Gives the reward a place to land when no button exists; an existing button keeps its number.
    if (!ZebranePowerUpy.valueOr(key)) add(item.ConsumbleInLevelOS, 0);
    return ZebranePowerUpy.valueOr(key)->node();
}

void Ui_KlockiPanel::landed(const StoreItem& item) {
    // Erased before the refresh, which would otherwise still hold the granted pieces back.
    awaited.erase(&item);
    OdswiezNaStart();
}

void Ui_KlockiPanel::UpdateGrid() { start(UpdateGridE()); }

Routine Ui_KlockiPanel::UpdateGridE() {
    Grid->setEnabled(true);
    // Arranges at once, so positions can be read in the same frame; the grid then stays on for
    // four more frames.
    Grid->arrange();
    co_await frames(4);
    Grid->setEnabled(false);
}

Routine Ui_KlockiPanel::TutorialE() {
    if (playerData().Stage > lastStageWithFinger) co_return;
    co_await seconds(1);
    // Once the state is found to be other than Game, the routine ends and takes the finger away;
    // it starts again when the panel is next enabled.
    while (GameMenager::instance->MyGameState() == GameState::Game) {
        co_await seconds(1);
        // Tested once a second. The flag prevents a second finger while one is shown, and the
        // check for an empty map protects the use of its first entry below.
        if (countOf(helper().EnemyTargets) >= enemiesWorthAPowerUp && !PokazujPalec && !ZebranePowerUpy.empty()) {
            PokazujPalec = true;
            SpamujePalec(ZebranePowerUpy.begin()->second->node().position());
        }
    }
    WylaczPalec();
}

void Ui_KlockiPanel::SpamujePalec(Vec2 Poz) {
    // Replaces a finger already on show, so that two never stand side by side.
    destroy(PalecZespamowany);
    PalecZespamowany = instantiate(PalecTutorialPref, Poz, 0, helper().CoinUI()->node());
}

void Ui_KlockiPanel::WylaczPalec() {
    // Clears the flag in the same step as reading it, so a repeated call destroys nothing.
    if (std::exchange(PokazujPalec, false)) destroy(PalecZespamowany);
}

}  // namespace oakhallow
