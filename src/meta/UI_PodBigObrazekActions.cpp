/*
 * Handles the presses on the enlarged store item, WybranyST: upgrading it, buying or adding
 * extras, and starting, boosting and collecting its production. A press with a price first settles
 * it through takeCoins or takeGems, or ends in refuse. After that it changes the item or the saved
 * record, has the store redrawn through Actions or refreshStore, and plays its effects.
 * BtnBuyExtra and BtnAdd pay in different ways but meet in DodajeKupionyExtra, which books one
 * more extra for the current stage. Boosting goes on over time as a coroutine, so it records what
 * is owed before its animation runs.
 */
#include "castle/SpamerKlockow.h"
#include "castle/Ui_KlockiPanel.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "flow/StronaGlowna.h"
#include "meta/PodstronaSklepu.h"
#include "meta/StoreSound.h"
#include "meta/StoreWidgets.h"
#include "meta/UI_IkonEfekt.h"
#include "meta/UI_PodBigObrazek.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiTweens.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "shared/Payouts.h"
#include "ui/Ikonka.h"
#include "ui/MojeZasobyNaStart.h"
#include "ui/MyButtonText.h"
#include "ui/Widgets.h"

namespace oakhallow {
namespace {

// Shared by fly and EfektPunchNaBatonieAdd, so that the counter punches just as the star arrives.
constexpr float flightTime = 0.2f;

void refuse() { playStoreSound(helper().Ui_Error); }

MojeZasobyNaStart& startingBlocks() { return *StronaGlowna::instance->mojeZasobyNaStart; }

// Takes over `thing`, which is destroyed by the callback of the move: pass a fresh copy, not a
// node that is still needed.
void fly(Ref<Node> thing, Ref<Node> from, Ref<Node> to) {
    helper().SetUiObiektToPozOtherObiekt(thing, from);
    helper().MoveObiektUIToOtherObiektUI(flightTime, thing, from, to, [thing] { destroy(thing); });
}

}  // namespace

// Does not test the balance itself, unlike takeGems, so the caller must do that first, as
// ProduceClick does.
void UI_PodBigObrazek::takeCoins(int price) {
    playerData().TotalCoins -= price;
    GameMenager::instance->OdswiezTextTotalCoins(playerData().TotalCoins);
}

// Takes the whole price or nothing. With 50 gems, a price of 50 leaves 0 and answers true, while
// 51 changes nothing and answers false. Nothing may be delivered before the answer is known.
bool UI_PodBigObrazek::takeGems(int price) {
    if (playerData().TotalGems < price) return false;
    playerData().TotalGems -= price;
    GameMenager::instance->OdswiezTextTotalGems(playerData().TotalGems);
    return true;
}

void UI_PodBigObrazek::BtnUpgradeClick() {
    logInfo("BtnUpgradeClick");
    StoreItem* item = WybranyST;
    if (!item->canPayForUpgrade()) {
        if (item->lacksTokens()) {
            // Finishing the last punch first keeps quick presses from building on a half-scaled
            // bar.
            PunchPreloadet.complete();
            PunchPreloadet = punchScale(PrelUpgradeToken->node(), 0.2f, 0.2f, 2);
        }
        return refuse();
    }
    takeCoins(item->CenaWCoins);
    // The new level goes to the record alone: with PoziomUpgradu at 3, 4 is saved and the field is
    // left as it is. The refreshing calls therefore have to come after this.
    DataCr::instance->SaveInt(item->key("_Upgrade"), item->PoziomUpgradu + 1);
    item->OdejmujeUpgradeTookeny(item->TokenyUpgradeMax);
    item->Odswiez();
    UpdateTookenPreloader();
    UpdateAllButons(item);
    Actions::AnimujUpdateParemetry.raise(item);
    Actions::OdswiezStoreItemInAllStore.raise();
    if (AudioUpgrade2) AudioUpgrade2->Play(3, 1);
    DataCr::instance->saveThisFrame();
}

void UI_PodBigObrazek::BtnBuyConsumbeOnLevel() {
    if (!takeGems(WybranyST->buyNowPrice())) return refuse();
    helper().BuyConsumble(WybranyST);
    DataCr::instance->saveThisFrame();
    playStoreSound(helper().UI_Purchase);
    if (Ui_KlockiPanel::instance) flyCopyTo(Ui_KlockiPanel::instance->Grid->node());
    // Refreshed before the events go out, since UpdateParemetry hands this same item to its
    // listeners.
    WybranyST->Odswiez();
    Actions::UpdateParemetry.raise(WybranyST);
    Actions::OdswiezStoreItemInAllStore.raise();
}

// Gems are the whole price here and the owned count stays as it is, whereas BtnAdd pays with one
// owned piece.
void UI_PodBigObrazek::BtnBuyExtra() {
    if (!takeGems(WybranyST->buyNowPrice())) return refuse();
    DodajeKupionyExtra();
    Actions::OdswiezStoreItemInAllStore.raise();
}

void UI_PodBigObrazek::BtnAdd() {
    // Lowers the item's own count and saves the lowered value: 3 owned becomes 2 in both places.
    DataCr::instance->SaveInt(WybranyST->key("_Extra"), --WybranyST->IleTegoMam);
    DodajeKupionyExtra();
    // Looked up only after DodajeKupionyExtra, because that call may have generated the starting
    // set anew.
    if (const Ref<Ikonka> icon = startingBlocks().ZespIkonkiD.valueOr(WybranyST)) flyCopyTo(icon->node());
    Actions::OdswiezStoreItemInAllStore.raise();
}

void UI_PodBigObrazek::DodajeKupionyExtra() {
    StoreItem* item = WybranyST;
    SpamerKlockow& spawner = *SpamerKlockow::instance;
    const int stage = playerData().Stage;
    // Has to be read before the set is generated below, or an item added just now would pass for
    // one that was already there.
    const bool wasInSupply = spawner.AllZestawDict.contains(item);
    if (!wasInSupply) {
        // Listed under the stage before the set is generated, so that the new set can take the
        // item in and the search below can find it.
        playerData().ExtraZasobyNaLewel[stage].push_back(item->itemName);
        logInfo("Dodaje do extra zasobow ");
        StronaGlowna::instance->GenerujZestawStartowy(stage);
    }
    if (const SetKlocka* entry = spawner.AllZestawDict.find(item)) {
        GameMenager::instance->OdswiezTextTotalCoins(playerData().TotalCoins);
        // Extras are counted per stage. With 2 extras on stage 4, both the spawner and the key
        // ending in "_Lev_4Dodatkowe" get 3.
        const int extras = entry->IleKupionnychDodatkowych + 1;
        spawner.setExtras(item, extras);
        DataCr::instance->SaveInt(item->key(fmt::format("_Lev_{}Dodatkowe", stage)), extras);
        DataCr::instance->saveThisFrame();
        celebrateExtra(wasInSupply);
    }
    item->Odswiez();
    playStoreSound(helper().UI_Purchase);
    Actions::UpdateParemetry.raise(item);
}

void UI_PodBigObrazek::celebrateExtra(bool wasInSupply) {
    MojeZasobyNaStart& panel = startingBlocks();
    panel.UpdateIleExtra();
    if (const Ref<UI_Text> count = panel.ZespIkonkiTextD.valueOr(WybranyST)) {
        TweenText.complete();
        TweenText = punchScale(count->textObj->node(), 0.5f, 0.2f, 2);
        // The flash runs to white and back. If a new one began halfway, it would take the
        // half-white colour as the one to return to.
        TweenText2.complete();
        TweenText2 = tweenColor(count->textObj, Color::white(), 0.2f).loops(2, Loop::Yoyo);
    }
    const Ref<Ikonka> icon = panel.ZespIkonkiD.valueOr(WybranyST);
    // The unlocking effect plays only on an icon whose item was in the set beforehand; an item
    // added just now gets the text effects alone.
    if (!wasInSupply || !icon) return;
    if (const Ref<UI_IkonEfekt> effects = icon->node().get<UI_IkonEfekt>()) effects->EfektOdblokowania();
}

// Sends a half-size copy of the big icon from the owned-count container to the target. The icon
// itself stays, and an item without one has no flight.
void UI_PodBigObrazek::flyCopyTo(Ref<Node> target) {
    const Ref<Ikonka> big = MojaPodstronaSklepu->ZespDuzaIkonaRzeczyD.valueOr(WybranyST);
    if (!big) return;
    const Ref<Node> copy = instantiate(big->node(), big->node().parent());
    copy->setLocalScale(copy->localScale() / 2.0f);
    fly(copy, IleTegoMamKontener, target);
}

void UI_PodBigObrazek::ProduceClick() {
    logInfo("ProduceClick");
    if (playerData().TotalCoins < WybranyST->CenaZaBuyExtra) return refuse();
    takeCoins(WybranyST->CenaZaBuyExtra);
    playStoreSound(helper().UI_Purchase);
    WybranyST->RozpoczecieProdukcji();
    refreshStore();
    // Saved last, so that the coins taken and the production begun are stored together.
    GameMenager::instance->SaveData();
}

void UI_PodBigObrazek::BoostClick() {
    logInfo("BoostClick");
    if (!takeGems(WybranyST->CenaZaBoost)) return refuse();
    // The item is passed along because WybranyST may change while the routine is waiting.
    start(EfektNaWcisnieciePrzuspieszProdukcjie(WybranyST));
}

Routine UI_PodBigObrazek::EfektNaWcisnieciePrzuspieszProdukcjie(StoreItem* item) {
    constexpr int ticksOfAWholeBar = 10;
    // The file holds the boost with its price.
    const Payout boost = Payouts::oweSaved(*this, [item](PlayerData& record) { item->enterBoost(record); });
    boosted_.push_back(item);
    Btn_Boost->node().setActive(false);
    playStoreSound(helper().UI_Purchase);
    PokazywanieCzasuCoSekunde.stop();

    const float progress = clamp01(item->SkalaProgressu);
    // The fewer tenths are missing, the shorter the show. At 0.4 there are 6 ticks, showing 0.5,
    // 0.6 and so on up to 1, in about 0.3 seconds. At 0.96 there are none, so the loop with its
    // division is skipped.
    const int ticks = roundToInt((1 - progress) * ticksOfAWholeBar);
    for (int tick = 1; tick <= ticks; ++tick) {
        const float shown = mix(progress, 1.0f, static_cast<float>(tick) / static_cast<float>(ticks));
        // The bar belongs to the item on show, so a boost of another item goes on without drawing.
        if (item == WybranyST) PrelProdukcja->SetPrelProc(shown);
        playStoreSound(helper().Sound_Tick);
        co_await seconds(0.05f);
    }

    // Paid before the store is refreshed, so that the refresh shows the boosted state.
    boost.pay();
    std::erase(boosted_, item);
    refreshStore();
    playStoreSound(helper().Ui_Price);
}

void UI_PodBigObrazek::CollectClick() {
    logInfo("CollectClick");
    WybranyST->DodoawanieIleTegoMam();
    WybranyST->NaZebranieProdukcji();
    playStoreSound(helper().UI_Purchase);
    refreshStore();
    GameMenager::instance->SaveData();

    start(EfektPunchNaBatonieAdd());
    MyGridLayoutGroup->arrange();  // The Use button may only just have appeared.
    CollectStartZesp = instantiate(GameMenager::instance->CollectStarPrefab, helper().CoinUI()->node());
    // Comes after the arranging, so that the flight uses the buttons' settled places.
    fly(CollectStartZesp, Btn_Green->node(), Btn_Add->node());
}

Routine UI_PodBigObrazek::EfektPunchNaBatonieAdd() {
    co_await seconds(flightTime);
    punchScale(IletegoMamKolkoKonterner, 0.5f, 0.2f, 2);
    playStoreSound(helper().Ui_Price);
}

}  // namespace oakhallow
