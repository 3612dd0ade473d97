/*
 * Runs the menu's main page, either filling it for the current stage or playing the show that
 * follows a win. Start chooses between the two by LewelZdobyty. The show lowers the map and the
 * strip, books the stage through WinBooking, and then either slides to the next island or keeps
 * offering the next world. While it runs, booking_ is true, and a page that is disabled midway
 * settles the rest in onDisable. The stage must be booked before the map events are raised, since
 * they take their numbers from the player data.
 */
#include "flow/StronaGlowna.h"

#include "castle/SpamerKlockow.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "flow/WinBooking.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/UiRect.h"
#include "platform/canvas/UiTweens.h"
#include "platform/services/Device.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "ui/EnemyPreview.h"
#include "ui/LevelMap.h"
#include "ui/MojeZasobyNaStart.h"
#include "ui/MyButtonText.h"

namespace oakhallow {

namespace {

constexpr float loweredMapHeight = -300;
constexpr float loweredStripHeight = -140;
constexpr float slideSeconds = 0.5f;
constexpr float secondsPerGift = 0.3f;
constexpr int lastStageBeforeRating = 8;

void previewEnemies() {
    // The preview takes one less than the stage, so stage 1 asks for 0.
    if (UI_PanelWrogow::instance) UI_PanelWrogow::instance->GenerujWrogowNaLewel(playerData().Stage - 1);
}

void letMapBeDragged(bool draggable) {
    if (UI_MyScrollerMap::instancja) UI_MyScrollerMap::instancja->scroller->draggable = draggable;
}

void askForRatingOnce() {
    // The first request can come at stage 9, and the stored flag keeps it from coming again.
    if (playerData().Stage <= lastStageBeforeRating || DataCr::instance->LoadBool("RateApp")) return;
    GameMenager::instance->ZespOknoRateApp();
    DataCr::instance->SaveBool("RateApp", true);
    DataCr::instance->saveThisFrame();
}

}  // namespace

void StronaGlowna::onCreate() {
    instance = this;
    // A win that was booked before the map could show it, as on going to the background, needs no show any more.
    const WinBooking& win = *WinBooking::instance;
    if (!win.stageOwed() && !win.worldCompleted()) GameMenager::instance->LewelZdobyty = false;
}

void StronaGlowna::onEnable() {
    // With a win still to be shown, the reward bar stays away so that it does not cover the show.
    if (!GameMenager::instance->LewelZdobyty && DataCr::instance->LoadBool("CzyGotowyRewardBar")) {
        GameMenager::instance->ZespRewardBar();
    }
    showControls(true);
    if (const int world = playerData().PoziomTrudnosci; world > 1) {
        BtnStart->KontGora->setActive(true);
        BtnStart->SetTextUp(fmt::format("{}: {}", translate("World"), world));
    }
}

void StronaGlowna::onDisable() {
    if (!GameMenager::instance) return;
    GameMenager::instance->UsunRewardBar();
    // The exchange clears the flag as it reads it, so a second disable pays nothing more. After
    // the payment LewelZdobyty stays set only for a completed world, whose window must be offered
    // again.
    if (!std::exchange(booking_, false) || !WinBooking::instance) return;
    WinBooking::instance->payStageAndItems();
    GameMenager::instance->LewelZdobyty = WinBooking::instance->worldCompleted();
}

void StronaGlowna::Start() {
    mojeZasobyNaStart->UsunWszystkie();
    Actions::OnLevelChange.raise(playerData().Stage);
    previewEnemies();
    if (GameMenager::instance->LewelZdobyty) {
        SpamerKlockow::instance->UzyjPooleZestawow(GameMenager::instance->LewelNaStart);
        // Start is public and may be called during the show; the flag keeps a second show from
        // running beside the first.
        if (!booking_) start(EfektPrzejsciaDoKolejenegoLewelu());
    } else {
        GenerujZestawStartowy(playerData().Stage);
        start(openOwedChest());
    }
}

void StronaGlowna::StartGame() { GameMenager::instance->StartGame(); }

void StronaGlowna::GenerujZestawStartowy(int level) {
    mojeZasobyNaStart->UsunWszystkie();
    // The spawner must hold the level's set before the strip is filled from it.
    SpamerKlockow::instance->UzyjPooleZestawow(level);
    mojeZasobyNaStart->SpamowanieZasobowZeSpamerKlockow();
}

void StronaGlowna::OnLevelCompleted(int level) {
    const GameMenager& game = *GameMenager::instance;
    sendAnalyticsEvent("levelCompleted", {{"level", level},
                                          {"TotalCoins", playerData().TotalCoins},
                                          {"TotalGems", playerData().TotalGems},
                                          {"GameTime", game.GameTime},
                                          {"IleRazyWTymSamymLewelu", game.IleRazyWTymSamymLewelu}});
}

Routine StronaGlowna::EfektPrzejsciaDoKolejenegoLewelu() {
    booking_ = true;
    showControls(false);
    ScrollView->setAnchoredPosition({0, loweredMapHeight});
    stripRect()->setAnchoredPosition({0, loweredStripHeight});
    letMapBeDragged(false);
    co_await nextFrame();

    WinBooking::instance->payStage();
    co_await nextFrame();

    // The stage stays on the last level of a finished world, whose island shows its castle like every other.
    const bool worldCompleted = WinBooking::instance->worldCompleted();
    // The stage has already moved on: if it now reads 6, the castle won is that of level 5. In a
    // completed world it has not moved and is passed as it is.
    Actions::ZakonczonyLewelIZdobytyZamek.raise(worldCompleted ? playerData().Stage : playerData().Stage - 1);
    co_await seconds(1.5f);
    start(worldCompleted ? offerNextWorld() : moveToNextIsland());
}

Routine StronaGlowna::moveToNextIsland() {
    const int stage = playerData().Stage;
    askForRatingOnce();
    Actions::OdblkowanyLewel.raise(stage);
    UI_MyScrollerMap::instancja->MoveRight();
    tweenAnchoredX(KontNaMapke, -mapSlide, slideSeconds).ease(Ease::InQuad);
    co_await seconds(slideSeconds);

    Actions::OnLevelChange.raise(stage);
    // Cleared before booking_, which stays true until the items are paid, so leaving the page from
    // here on still pays them.
    GameMenager::instance->LewelZdobyty = false;
    GenerujZestawStartowy(stage);
    // Ends what is left of the slide out, which could otherwise pull the map back after the jump.
    // The map went out to -265 and comes in from 265, so it seems to move one way.
    killTweens(KontNaMapke);
    KontNaMapke->setAnchoredX(mapSlide);
    tweenAnchoredX(KontNaMapke, 0, slideSeconds).ease(Ease::OutQuad);
    co_await seconds(slideSeconds);

    logInfo("WyspaZdobytaZgarnijNagrody");
    Actions::WyspaZdobytaZgarnijNagrody.raise(stage);
    Actions::DajReszteItemoowZWyspy.raise();
    const int gifts = countOf(helper().SprawdzCoBedzieOdblokowaneNaTymStageu(stage));
    // Leaves time for the gifts to appear one by one: three take 0.9 seconds, none takes no time.
    co_await seconds(secondsPerGift * static_cast<float>(gifts));

    tweenAnchoredY(ScrollView, restingMapHeight, slideSeconds).ease(Ease::InOutQuad);
    tweenAnchoredY(stripRect(), 0, slideSeconds).ease(Ease::InOutQuad);
    previewEnemies();
    co_await seconds(slideSeconds);

    // The lowered strip stood in the start button's place and rises past it: the button comes once it has settled,
    // and the map takes a drag from the same frame as the page takes a tap.
    killTweens(stripRect());
    stripRect()->setAnchoredY(0);
    letMapBeDragged(true);
    showControls(true);
    WinBooking::instance->payStageAndItems();
    booking_ = false;
}

Routine StronaGlowna::offerNextWorld() {
    // The next world is the only way on, so its window comes back whenever another one has taken its place.
    while (true) {
        // The loop has no end of its own, and booking_ stays true throughout.
        if (!GameMenager::instance->ZespOkno) GameMenager::instance->ZespOknoGratulacje();
        co_await nextFrame();
    }
}

Routine StronaGlowna::openOwedChest() {
    co_await nextFrame();
    WinBooking::instance->openChest();
}

void StronaGlowna::showControls(bool shown) {
    for (const Ref<Node>& control : DoWylaczeniaGdyLewelNabijany) control->setActive(shown);
}

Ref<UiRect> StronaGlowna::stripRect() const { return mojeZasobyNaStart->node().get<UiRect>(); }

}  // namespace oakhallow
