/*
 * Fills a strip with item icons and perhaps a chest card, and later gives the items away one after
 * another. Each refill first stops a running handout and empties the strip. The handout pays an
 * item, sends its icon to the place where that item now lives, and finally saves, clears the strip
 * and opens the chest. Both paths share the icon map and the card list, which other code can also
 * shorten through the removal action.
 */
#include "meta/CoNowegoNaWyspie.h"

#include "castle/Ui_KlockiPanel.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "flow/StronaGlowna.h"
#include "flow/WinBooking.h"
#include "meta/UI_IkonEfekt.h"
#include "meta/UI_Nagroda.h"
#include "platform/canvas/Layout.h"
#include "platform/render/ParticleSystem.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "ui/Ikonka.h"
#include "ui/MojeZasobyNaStart.h"
#include "ui/RemoveCell.h"
#include "ui/UI_Level_Cell.h"

namespace oakhallow {

namespace {

/// Announces a power-up, and returns the panel's grid if that now has a button for it.
Ref<Node> welcomePowerUp(StoreItem* item) {
    // The announcement goes first, so a button that a listener adds in response is found by the
    // lookup below.
    Actions::EfektNaDostanieConsunbleItem.raise(item);
    const Ref<Ui_KlockiPanel> panel = Ui_KlockiPanel::instance;
    const bool hasButton = panel && panel->ZebranePowerUpy.contains(item);
    logInfo("czy jest {}", trueOrFalse(static_cast<bool>(panel)));
    logInfo("czy jest2 {} {}", trueOrFalse(hasButton), item->name);
    return hasButton ? Ref<Node>(panel->Grid->node()) : nullptr;
}

/// Celebrates a block's icon among the starting blocks and returns it, if it is there.
Ref<Node> welcomeBlock(StoreItem* item) {
    const Ref<Ikonka> icon = StronaGlowna::instance->mojeZasobyNaStart->ZespIkonkiD.valueOr(item);
    if (!icon) return {};
    const Ref<UI_IkonEfekt> effect = icon->node().get<UI_IkonEfekt>();
    if (effect && icon->node().isActive()) effect->EfektOdblokowania();
    return icon->node();
}

/// Arranges the grid for one frame only, so that the icons are then free to fly.
Routine CzekajKlatekIWylGrida(Ref<GridLayout> grid) {
    grid->setEnabled(true);
    grid->arrange();
    co_await nextFrame();
    // The grid may have been destroyed during the wait.
    if (grid) grid->setEnabled(false);
}

}  // namespace

void CoNowegoNaWyspie::onEnable() { listen(Actions::UsunZWyspyTaIkonke, &CoNowegoNaWyspie::UsunZWyspyTaIkonke); }

void CoNowegoNaWyspie::UsunZWyspyTaIkonke(StoreItem* item) {
    removeCell(ZespIkonkiD.valueOr(item));
    ZespIkonkiD.erase(item);
    removeChest();
}

void CoNowegoNaWyspie::SpamujIkonkiNowychRzeczy(const std::vector<StoreItem*>& items) {
    // A handout still running would go on to clear the new icons when it reaches its end.
    stopRoutines();
    UsunZespamowane();
    SpamujZasoby(items);
}

void CoNowegoNaWyspie::UsunZespamowane() {
    for (const auto& [item, icon] : ZespIkonkiD) removeCell(icon);
    ZespIkonkiD.clear();
    removeChest();
}

void CoNowegoNaWyspie::removeChest() {
    // The list is emptied before its cards are removed, so it holds no card that is on its way
    // out.
    for (const Ref<UI_Nagroda>& card : std::exchange(SkrzyniaZNagroda, {})) removeCell(card);
}

void CoNowegoNaWyspie::SpamujZasoby(const std::vector<StoreItem*>& items) {
    Node& strip = PanetlGrid1->node();
    for (StoreItem* item : items) ZespIkonkiD[item] = instantiate(IkonkaTloPrefab, strip)->get<Ikonka>();
    if (WinBooking::chestOnIsland(KroyLewel)) {
        SkrzyniaZNagroda.push_back(instantiate(helper().UI_Nagroda, strip)->get<UI_Nagroda>());
    }
    GameMenager::instance->start(CzekajKlatekIWylGrida(PanetlGrid1));  // The map may be hidden meanwhile.

    for (const auto& [item, icon] : ZespIkonkiD) {
        helper().SpamujIkonke(icon, item->iconTemplate(), icon->node(), true);
        icon->showWhenSettled();
    }
    for (const Ref<UI_Nagroda>& card : SkrzyniaZNagroda) card->Create({RodzajNagrody::CommonChest, nullptr, 1});
}

void CoNowegoNaWyspie::ODblkoujIDajNagrody() { start(EfektRozdNagrod()); }

Routine CoNowegoNaWyspie::EfektRozdNagrod() {
    logInfo("EfektRozdNagrod{}", ZespIkonkiD.size());
    // The loop walks a copy, because UsunZWyspyTaIkonke can erase entries from the map during the
    // waits.
    const OrderedMap<StoreItem*, Ref<Ikonka>> gifts = ZespIkonkiD;
    for (const auto& gift : gifts) {
        if (gift.second) handOut(gift.first, gift.second->node());
        co_await seconds(0.3f);
    }
    if (!SkrzyniaZNagroda.empty()) {
        SkrzyniaZNagroda.front()->ZesIkonka->node().get<UI_IkonEfekt>()->EfektOdblokowania();
    }
    // This wait outlasts the 0.2 s flight and the 0.3 s shrink of the last icon, so clearing the
    // strip cuts neither short. With three gifts the strip is cleared about 3 × 0.3 + 0.5 = 1.4 s
    // after the start.
    co_await seconds(0.5f);

    MyUI_Level_Cell->PokazGlowKrotaPoOddaniuNagrod();
    // Requested once, after the last payItem, so that one save covers the whole handout.
    DataCr::instance->saveThisFrame();
    UsunZespamowane();
    WinBooking::instance->openChest();
}

void CoNowegoNaWyspie::handOut(StoreItem* item, Ref<Node> icon) {
    logInfo("Odblokowuje {}", item->name);
    // Payment comes before the search for a home, so a place that paying creates can already be
    // found.
    WinBooking::instance->payItem(item);
    const Ref<Node> home = item->JakiRodzaj == StoreItem::Rodzaj::PowerUps ? welcomePowerUp(item) : welcomeBlock(item);
    if (home) {
        tweenScale(icon, icon->localScale() / 2.0f, 0.1f);
        // The callback runs after handOut has returned, so it holds its own copy of the reference.
        helper().MoveObiektUIToOtherObiektUI(0.2f, icon, icon, home, [icon] { destroy(icon); });
    } else {
        // Without a home the icon shrinks to nothing where it is, and its cell stays until the
        // strip is cleared.
        tweenScale(icon, 0, 0.3f).ease(Ease::InBack);
    }
    // All gifts share this one particle system, so it is moved to the current icon before it plays
    // again.
    PartBLueBuff->node().setPosition(icon->position());
    PartBLueBuff->node().setActive(true);
    PartBLueBuff->play();
}

}  // namespace oakhallow
