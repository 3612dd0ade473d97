/*
 * Switches between the pages of the bottom bar, keeps the badges on its buttons up to date and
 * leads new players to a purchase with a pointing finger. `BtnWlacz` takes a button press and
 * `showPage` makes the switch, recording the page in `NaJakiejPodstronieJestem`, which the
 * finger's routines poll each frame. A refresh visits the pages, sets their badges from their
 * counts and restarts the finger if something is affordable. The page dictionary is filled in
 * `onCreate`, and the buttons are reached through `DolneButtony::instance`, so both must be in
 * place before a page is shown.
 */
#include "ui/Podstrony.h"

#include "castle/Ui_KlockiPanel.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "flow/StronaGlowna.h"
#include "meta/PodatekMenager.h"
#include "meta/PodstronaSklepu.h"
#include "meta/StoreWidgets.h"
#include "meta/UI_PodBigObrazek.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiRect.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "ui/DolneButtony.h"
#include "ui/Ikonka.h"
#include "ui/LevelMap.h"
#include "ui/MojeZasobyNaStart.h"

namespace oakhallow {

namespace {

// Both bounds are inclusive: the finger appears at stages 2, 3 and 4.
constexpr int firstStageWithFinger = 2;
constexpr int lastStageWithFinger = 4;

UI_MyToglgleBtn& buttonOf(RodzajPodstrony page) { return *DolneButtony::instance->AllButtonsDict.at(page); }

/// False when there is no map.
bool centreMapOnStage() {
    if (!UI_MyScrollerMap::instancja) return false;
    // Stages count from 1 and map entries from 0, so stage 4 scrolls to index 3.
    UI_MyScrollerMap::instancja->SetLewel(playerData().Stage - 1);
    return true;
}

bool freeChestReady() {
    const MyFunction& shared = helper();
    return shared.SprawdzCzyFreeChestJestDostepna(shared.NAzwaWeeklyFreeCheestZmiennej,
                                                  shared.CoIleMinutWeeklyFreeCheest, false) ||
           shared.SprawdzCzyFreeChestJestDostepna(shared.NazwaDailyFreeCheestZaReklameZmiennej,
                                                  shared.CoIleDailyFreeCheest, true);
}

}  // namespace

void Podstrony::onCreate() {
    instance = this;
    for (const Ref<PodstronaSklepu>& page : WszystkiePodstrony) {
        page->Inicjalizacja();
        WszystkiePodstronyDict[page->RodzajPodstrony] = page;
    }
}

void Podstrony::onEnable() {
    // A copy of the bar that served as a target for rewards must not keep the place of the card's own.
    if (const Ref<DolneButtony> bar = node().getInChildren<DolneButtony>(true)) DolneButtony::instance = bar;
    listen(Actions::AnimujUpdateParemetry, &Podstrony::AnimujUpdateParemetry);
    listen(Actions::OdswiezStoreItemInAllStore, &Podstrony::OdswiezStoreItemInAllStore);
    start(watchTimers());
}

void Podstrony::onStart() { SprawdzCZYNaCosMnieStacICzyCosMaMNaPodstonach(); }

// The finger hangs under the coin display's node, not under this one, so it has to be removed
// separately.
void Podstrony::onDisable() { destroy(PalecTutorialZesp); }

void Podstrony::BtnWlacz(RodzajPodstrony page) {
    if (page == RodzajPodstrony::StronaGlowna) {
        WlaczTutorialPalec();
        centreMapOnStage();
    }
    // With `StronaGlownaObj` already active, a press just centres the map and marks the button;
    // without a map it goes on like any other page.
    if (page == RodzajPodstrony::StronaGlowna && StronaGlownaObj->activeSelf()) {
        const bool hasMap = centreMapOnStage();
        if (!hasMap) logInfo("Ile {}", DolneButtony::instance->AllButtons.size());
        buttonOf(page).OnSelected();
        if (hasMap) return;
    } else {
        const Ref<StronaGlowna> main = StronaGlowna::instance;
        if (main && main->mojeZasobyNaStart) main->mojeZasobyNaStart->node().setActive(true);
        // This button changes the game state instead of the page, so `NaJakiejPodstronieJestem`
        // keeps its value.
        if (page == RodzajPodstrony::SalaBalowa) return WlaczSale();
    }
    if (page != NaJakiejPodstronieJestem) showPage(page);
    moveResourcesTo(PanelTopNaZasoby);
}

void Podstrony::showPage(RodzajPodstrony page) {
    const Ref<PodstronaSklepu> shown = WszystkiePodstronyDict.at(page);
    NaJakiejPodstronieJestem = page;
    shown->node().setActive(true);
    shown->SpamujIkonki();
    const bool onMap = page == RodzajPodstrony::StronaGlowna;
    moveSupplyTo(onMap ? supplyOnMap : supplyInStore);
    PanelTopNaZasoby->setParent(onMap ? resourcesOnMap : resourcesInStore, false);
    buttonOf(page).OnSelected();
    // Goes through all the others, not just the page shown before, so one pass leaves a single
    // page and button on, whatever was open.
    for (const Ref<PodstronaSklepu>& other : WszystkiePodstrony) {
        if (other == shown) continue;
        other->node().setActive(false);
        buttonOf(other->RodzajPodstrony).OnUnslected();
    }
}

void Podstrony::moveSupplyTo(Ref<Node> holder) {
    Node& supply = StronaGlowna::instance->mojeZasobyNaStart->node();
    // Has to precede the copy's placement, since the position read below depends on the new
    // holder.
    supply.setParent(holder, false);
    // The level's copy, from which the blocks fly into the queue, starts where the player last saw them.
    if (const auto copy = GameMenager::instance->MojeZasobyNaStartInGame) copy->node().setPosition(supply.position());
}

void Podstrony::moveResourcesTo(Ref<Node> holder) {
    Zasoby->setParent(holder, false);
    Zasoby->setLocalPosition({0, 0});
    Zasoby->getInChildren<Ui_KlockiPanel>()->UpdateGrid();  // A row may have become a column.
}

void Podstrony::WlaczStroneGlowna() {
    centreMapOnStage();
    // The first call opens the page and puts the resources at the bottom; later calls only centre
    // the map.
    if (std::exchange(StrGlonwaWlaczona, true)) return;
    showPage(RodzajPodstrony::StronaGlowna);
    moveResourcesTo(PanelBottomNaZasoby);
}

void Podstrony::WlaczSale() { GameMenager::instance->SetMyGameState(GameState::SalaBalowa); }

void Podstrony::WlaczSetingsy() { GameMenager::instance->SetMyGameState(GameState::Setings); }

void Podstrony::WlaczDebugPage() { DebgPage->setActive(!DebgPage->activeSelf()); }

void Podstrony::SprawdzCZYNaCosMnieStacICzyCosMaMNaPodstonach() {
    NaKtorychStronachMogeCosZupgradowac.clear();
    NaKtorychPodstonachMogeCosUzyc.clear();
    for (const Ref<PodstronaSklepu>& page : WszystkiePodstrony) {
        // The counts are read after this refresh, so the badges match the page's new state.
        page->OdswiezCalaPodStroneStrone();
        const bool affordable = page->NaIleRzeczyMnieStac > 0;
        const bool owned = page->SumaRzeczyKtoreMam > 0;
        if (affordable) NaKtorychStronachMogeCosZupgradowac.push_back(page->RodzajPodstrony);
        if (owned) NaKtorychPodstonachMogeCosUzyc.push_back(page->RodzajPodstrony);

        const UI_MyToglgleBtn& button = buttonOf(page->RodzajPodstrony);
        button.DostepnyYelow->node().setActive(affordable);
        button.DostepnyYelow->Text->setText(std::to_string(page->NaIleRzeczyMnieStac));
        button.DostepnyBlue->node().setActive(owned);
        button.DostepneRzeczyDoOdebrania->node().setActive(page->WyswietlIkoGotowe);
    }
    if (!NaKtorychStronachMogeCosZupgradowac.empty()) WlaczTutorialPalec();
}

void Podstrony::SprawdzamCzyPodatekDostepny() {
    // The mark needs a saved date, an elapsed wait and room for the stored tax. The key is checked
    // first, so no date is loaded before one has been saved.
    const bool due = playerData().DateTimeDict.contains("Podatek") &&
                     helper().CzyJestDostepny(DataCr::instance->LoadDataTime("Podatek"), helper().CoIleMinutPodatek) &&
                     PodatekMenager::fitsInTreasury(PodatekMenager::storedTax());
    buttonOf(RodzajPodstrony::SalaBalowa).DostepnyYelow->node().setActive(due);
}

void Podstrony::OdswiezStoreItemInAllStore() { SprawdzCZYNaCosMnieStacICzyCosMaMNaPodstonach(); }

void Podstrony::AnimujUpdateParemetry() { OdswiezStoreItemInAllStoreBexOdswiezacaniaParametrow(); }

void Podstrony::OdswiezStoreItemInAllStoreBexOdswiezacaniaParametrow() {
    SprawdzCZYNaCosMnieStacICzyCosMaMNaPodstonach();
    // Comes second because the refresh above writes `DostepnyYelow` for each page it visits and
    // could overwrite the tax mark.
    SprawdzamCzyPodatekDostepny();
}

Routine Podstrony::watchTimers() {
    // Waits at least one frame, and then until the bar is active, because the badges go onto its
    // buttons.
    do {
        co_await nextFrame();
    } while (!DolneButtony::instance || !DolneButtony::instance->node().isActive());

    GameMenager::instance->FreeCheestPrompt->setActive(freeChestReady());
    SprawdzCZYNaCosMnieStacICzyCosMaMNaPodstonach();
    // Without the unlocked hall there is no tax to poll for; an unlock that comes later is picked
    // up at the next `onEnable`.
    if (!DataCr::instance->LoadBool("SalaBalowaOdblokowana")) co_return;
    while (true) {
        SprawdzamCzyPodatekDostepny();
        co_await seconds(3);
    }
}

void Podstrony::WlaczTutorialPalec() {
    // The lower stage bound is checked here, the upper one inside the routine.
    if (playerData().PoziomTrudnosci != 1 || playerData().Stage < firstStageWithFinger) return;
    destroy(PalecTutorialZesp);
    // The earlier routine is stopped first, so that two of them never move the finger at once.
    TutorialSprzdaczE.stop();
    TutorialSprzdaczE = start(TutorialSprawdzacz());
}

void Podstrony::SpamujePalec(Vec2 position) {
    destroy(PalecTutorialZesp);
    PalecTutorialZesp = instantiate(PalentTutorialPref, position, 0, helper().CoinUI()->node());
}

Ref<PodstronaSklepu> Podstrony::pageToRecommend() const {
    Ref<PodstronaSklepu> last;
    for (const Ref<PodstronaSklepu>& page : WszystkiePodstrony) {
        // The last match wins: with counts 2, 0 and 3 the third page is returned. `PowerUps` is
        // never recommended, and without a match the result is empty.
        if (page->NaIleRzeczyMnieStac > 0 && page->RodzajPodstrony != RodzajPodstrony::PowerUps) last = page;
    }
    return last;
}

void Podstrony::pointAt(Ref<Node> target) {
    if (!PalecTutorialZesp) return;
    // The finger is hidden rather than destroyed, so it returns once the target is active and no
    // window is open. An empty target hides it too.
    PalecTutorialZesp->setActive(target && target->isActive() && !GameMenager::instance->ZespOkno);
    if (target) PalecTutorialZesp->setPosition(target->position());
}

Routine Podstrony::TutorialSprawdzacz() {
    co_await seconds(0.5f);
    if (playerData().Stage > lastStageWithFinger) co_return;
    Ref<PodstronaSklepu> page;
    while (!page) {
        co_await seconds(0.2f);
        page = pageToRecommend();
    }

    const Ref<Node> pageButton = buttonOf(page->RodzajPodstrony).node();
    SpamujePalec(pageButton->position());
    // Follows the button each frame until the player opens the recommended page.
    while (NaJakiejPodstronieJestem != page->RodzajPodstrony) {
        pointAt(pageButton);
        co_await nextFrame();
    }
    pointAt({});
    co_await nextFrame();
    co_await pointAtPurchase(page);
    // Begins a new round from the choice of a page, since the last step may have changed what is
    // affordable.
    WlaczTutorialPalec();
}

Routine Podstrony::pointAtPurchase(Ref<PodstronaSklepu> page) {
    if (page->NaKoreRzeczyMnieStac.empty()) co_return;
    StoreItem* const recommended = page->NaKoreRzeczyMnieStac.front();
    const auto onPage = [this, page] { return NaJakiejPodstronieJestem == page->RodzajPodstrony; };

    // One call guides one step. If the selected item isn't affordable, the finger leads to the
    // icon of the first one that is; selecting it ends the call, and the next round can point at
    // its button.
    if (!contains(page->NaKoreRzeczyMnieStac, page->Selected)) {
        while (onPage() && page->Selected != recommended) {
            // Looked up anew each frame; while the item has no icon the finger stays hidden.
            const Ref<Ikonka> icon = page->ZespIkonkiDictionary.valueOr(recommended);
            pointAt(icon ? Ref<Node>(icon->node()) : nullptr);
            co_await nextFrame();
        }
        co_return;
    }
    // Ends when the player leaves the page, selects something else or can no longer afford the
    // item, as after spending the coins. If another affordable item is selected, the loop doesn't
    // start.
    while (onPage() && page->Selected == recommended && contains(page->NaKoreRzeczyMnieStac, recommended)) {
        const std::vector<Ref<Node>>& buttons = page->My_UI_PodBigObrazek->BtnsZaCoinsyNaKtoreMnieStac;
        pointAt(buttons.empty() ? nullptr : buttons.front());
        co_await nextFrame();
    }
    logLine(LogLevel::Info, contains(page->NaKoreRzeczyMnieStac, page->Selected) ? "Resetuje" : "Resetuje2");
}

}  // namespace oakhallow
