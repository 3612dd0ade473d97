// States, cards, windows, the back key and the pause.

#include "flow/GameMenager.h"

#include "audio/AudioManager.h"
#include "castle/Ui_KlockiPanel.h"
#include "data/DataCr.h"
#include "effects/Global_Kolors.h"
#include "meta/UI_DanieNagrody.h"
#include "meta/UI_RewardBar.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/UiTweens.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "ui/MojeZasobyNaStart.h"
#include "ui/Podstrony.h"
#include "ui/UI_Window.h"

namespace oakhallow {
namespace {

constexpr float backdropFadeTime = 0.3f;
// Not zero, so game time still creeps on: a wait of one game second would last a hundred real ones
// during a pause.
constexpr float pausedTimeScale = 0.01f;
constexpr float pauseFadeTime = 0.1f;

bool isInLevel(GameState state) {
    return state == GameState::Game || state == GameState::KingIsKilld_FnishGame || state == GameState::Win_WaveCleard;
}

// NextMenuKarta drops a queued state that is missing here, so a new kind of card must be added to
// this list too.
bool canFollowACard(GameState state) {
    using enum GameState;
    return state == Menu || state == VictoryPage || state == SalaBalowa || state == OdblkowanePage || state == Setings;
}

void setAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (Ref<Node> node : nodes) node->setActive(active);
}

}  // namespace

// States

void GameMenager::SetMyGameState(GameState state) {
    // Does the leaving work of the old state, stores the new one, then enters it. Calls can nest:
    // quitting a level goes from Game to WyjdzZGameplaju, and leaveLevel then calls this again
    // with an end page. Code added after the last branch could not rely on `state` still being
    // current.
    const GameState old = MyGameStateT;
    if (state == old) return;

    setAllActive(BtnsPlus_CoinStore, false);
    if (old == GameState::Game) {
        if (MojeZasobyNaStartInGame) MojeZasobyNaStartInGame->node().setActive(false);
        // Raised before it is stored, so the saved count includes this departure. enterGame puts
        // the count in its seed, so the next attempt at a stage is seeded differently.
        DataCr::instance->SaveInt("IleRazyWTymSamymLewelu", ++IleRazyWTymSamymLewelu);
        GameTime = Time::now() - TimeStartGry;
    }
    // Stored before anything is entered, because the routine that enterGame starts runs only while
    // this reads Game.
    MyGameStateT = state;
    logInfo("OldGameState: {}  NewGameState: {}  MyGameStateT {}", toString(old), toString(state),
            toString(MyGameStateT));

    if (state == GameState::WyjdzZGameplaju && isInLevel(old)) {
        leaveLevel();
    } else {
        enter(state);
    }
}

void GameMenager::enter(GameState state) {
    switch (state) {
        case GameState::Menu: enterMenu(); break;
        case GameState::Game: enterGame(); break;
        case GameState::KingIsKilld_FnishGame:
            JakiWynikGry = WynikGry::GameOver;
            Actions::GameOver.raise();
            ZdobyteKsiazniczki.clear();
            break;
        case GameState::Win_WaveCleard:
            Global_Kolors::instance->BudowaKolory();
            AudioManager::instance->LoadAddressable_MusicAndPlay(helper().WinMusic, false);
            JakiWynikGry = WynikGry::Win;
            break;
        case GameState::VictoryPage:
            CanvasInGame->setActive(false);
            // Both end pages show the same card, so JakiWynikGry must be settled first; here
            // Win_WaveCleard has done that.
            ZespPanelKoniecGry();
            break;
        case GameState::GameOverPage:
            CanvasInGame->setActive(false);
            // Set again because a level quit from the pause comes here without passing through
            // KingIsKilld_FnishGame.
            JakiWynikGry = WynikGry::GameOver;
            ZdobyteKsiazniczki.clear();
            ZespPanelKoniecGry();
            break;
        case GameState::SalaBalowa: ZespSalaBalowa(); break;
        case GameState::OdblkowanePage: ZespPanelOdblokowana(); break;
        case GameState::Setings: ZespSetingsy(); break;
        case GameState::CoinStore: ZespPanelCoinStore(); break;
        case GameState::DailyRwards: ZespPanelDailyRwards(); break;
        case GameState::Default:
        case GameState::Pause:
        case GameState::WyjdzZGameplaju: break;
    }
}

void GameMenager::enterMenu() {
    // Settles the princesses that the ballroom has not taken off the list, before the menu card is
    // built.
    wonPrincesses_.pay();
    Input::setUiDetection(false);
    ZespamujMenuGlowne();
    AudioManager::instance->LoadAddressable_MusicAndPlay(helper().MenuMusic, true);
    CanvasInGame->setActive(false);
    CanvasInGameRaycast->setActive(false);
    setAllActive(BtnsPlus_CoinStore, true);
}

void GameMenager::enterGame() {
    const PlayerData& record = playerData();
    // Packs difficulty, stage and the count of departures into one seed, so the same three numbers
    // give the same seed. Difficulty 1, stage 3 and count 2 give 2^40 + 3 * 2^20 + 2 =
    // 1099514773506. The fields stay apart while stage and count are below 2^20 = 1048576.
    Random::beginLevel((static_cast<std::uint64_t>(record.PoziomTrudnosci) << 40) +
                       (static_cast<std::uint64_t>(record.Stage) << 20) +
                       static_cast<std::uint64_t>(IleRazyWTymSamymLewelu));
    TimeStartGry = Time::now();
    Input::setUiDetection(true);
    Global_Kolors::instance->node().setActive(true);
    Global_Kolors::instance->BudowaKolory();
    JakiWynikGry = WynikGry::Default;
    Global_Kolors::instance->Change(0.5f);
    AudioManager::instance->StopMusic();
    // The level's values are reset before StartGame is raised, so that its listeners do not find
    // those of the last level.
    ResetNaStartGry();
    Ui_KlockiPanelInGame->node().setActive(true);
    TotalGemKontenter->setActive(false);
    CanvasInGame->setActive(true);
    CanvasInGameRaycast->setActive(true);
    Actions::StartGame.raise();
    UsunZespKarte();
    // Ends the check of an earlier level, so that two do not run at once.
    SprawdzajWGrzeCoJakisCzasE.stop();
    SprawdzajWGrzeCoJakisCzasE = start(SprawdzajWGrzeCoJakisCzas());
}

void GameMenager::leaveLevel() {
    // The teardown pays the coins still owed, so it comes before the save is asked for.
    ZamkniecieGry();
    // Only a level needs its touches kept off the interface; the cards after it take a tap anywhere.
    Input::setUiDetection(false);
    DataCr::instance->saveThisFrame();

    // The queue holds what follows the end page. A win at stage 4 with princesses, and with items
    // unlocked for stage 5, gives SalaBalowa, OdblkowanePage, Menu; a loss gives Menu alone.
    JakieKartyPokazac.clear();
    if (LewelZdobyty) {
        // Does nothing when the debt from GameWin is still open.
        oweWonPrincesses();
        if (!ZdobyteKsiazniczki.empty()) JakieKartyPokazac.push_back(GameState::SalaBalowa);
        if (const auto unlocked = helper().SprawdzCoBedzieOdblokowaneNaTymStageu(LewelNaStart + 1); !unlocked.empty()) {
            logInfo("OdblkowanePage {}", unlocked.size());
            JakieKartyPokazac.push_back(GameState::OdblkowanePage);
        }
    }
    JakieKartyPokazac.push_back(GameState::Menu);
    SetMyGameState(LewelZdobyty ? GameState::VictoryPage : GameState::GameOverPage);
}

// Cards

void GameMenager::NextMenuKarta() {
    if (JakieKartyPokazac.empty()) JakieKartyPokazac.push_back(GameState::Menu);
    const GameState next = JakieKartyPokazac.front();
    // Taken off the queue before the switch, whether or not the state is accepted; if it is not,
    // the present card stays.
    JakieKartyPokazac.erase(JakieKartyPokazac.begin());
    if (canFollowACard(next)) SetMyGameState(next);
}

void GameMenager::WlaczDailyRewards() { SetMyGameState(GameState::DailyRwards); }

void GameMenager::showCard(Ref<Node> card) {
    UsunZespKarte();
    Zesp_Karta = instantiate(card, Panel_Menu);
    Zesp_Karta->setSiblingIndex(0);
}

void GameMenager::UsunZespKarte() {
    if (!Zesp_Karta) return;
    // Switched off first, so that it has let go of everything by the time its successor is made.
    Zesp_Karta->setActive(false);
    destroy(Zesp_Karta);
}

void GameMenager::ZespamujMenuGlowne() { showCard(Pref_MenuIStrony); }
void GameMenager::ZespPanelKoniecGry() { showCard(PanelKoniecGry); }
void GameMenager::ZespPanelOdblokowana() { showCard(PanelOdblokowane); }
void GameMenager::ZespSalaBalowa() { showCard(Panel_SalaBalowa); }
void GameMenager::ZespSetingsy() { showCard(Panel_Setingsy); }
void GameMenager::ZespPanelCoinStore() { showCard(CoinsStore); }
void GameMenager::ZespPanelDailyRwards() { showCard(Panel_DailyRewards); }
void GameMenager::ZespTutorial1() { showCard(Tutorial1); }
void GameMenager::ZespOknoPauza() { showCard(OknoPauza); }

void GameMenager::WybiramKartePoWyjsciuZGry() {
    // The result outlives its level: it is enterGame that sets it back to Default, so the end card
    // is chosen until another level starts.
    showCard(JakiWynikGry == WynikGry::Default ? Pref_MenuIStrony : PanelKoniecGry);
}

// Windows

void GameMenager::OpenOkno(Ref<Node> window) {
    ZamknijOtwarteOkna();
    OknaNadWszystkim->setActive(true);
    // Kills the fade-out that closing the last window has just begun; its callback would switch
    // the layer off under the new window.
    fadeBackdrop(KolorTlaPodOknem);
    ZespOkno = instantiate(window, OknaNadWszystkim);
    ZespOkno->setSiblingIndex(0);
    ZespOkno->get<UI_Window>()->Open();
}

void GameMenager::ZamknijOtwarteOkna() {
    if (!ZespOkno) return;
    ZespOkno->get<UI_Window>()->Close();
    fadeBackdrop(Color::clear());
    // Must follow fadeBackdrop, which replaces the tween. The layer stays active until it has
    // faded to clear.
    oknaNadWszystkimTween.onComplete(this, [this] { OknaNadWszystkim->setActive(false); });
    ExitWindowOtwarte = false;
}

void GameMenager::fadeBackdrop(Color color) {
    oknaNadWszystkimTween.kill();
    // Runs in real time, since at the pause's scale of 0.01 the 0.3 s would take 30 s.
    oknaNadWszystkimTween = tweenColor(OknaNadWszystkim->get<Image>(), color, backdropFadeTime).realTime();
}

void GameMenager::OpenExitWindow() {
    OpenOkno(ExitOkno);
    ExitWindowOtwarte = true;  // Only now: opening closes the last window, which clears the flag.
}

void GameMenager::OpenClaudWindow() { OpenOkno(OknoClaud); }
void GameMenager::ZespOknoRateApp() { OpenOkno(OknoRateApp); }
void GameMenager::ZespOknoGratulacje() { OpenOkno(OknoGratulacej); }

// The reward bar and the reward screens

void GameMenager::ZespRewardBar() {
    if (RewardBarZesp) destroy(RewardBarZesp->node());
    RewardBarZesp = instantiate(RewardBarPrefab, Panel_Menu)->get<UI_RewardBar>();
    RewardBarZesp->Inicjalizacja();
}

void GameMenager::UsunRewardBar() {
    if (RewardBarZesp) RewardBarZesp->Zamknij();
}

Ref<UI_DanieNagrody> GameMenager::openRewardScreen() {
    destroy(StronaZeSkrzynia);
    StronaZeSkrzynia = instantiate(Ui_Cheest, Panel_Menu);
    // The card is only switched off, so that CloseCheest can bring the same one back.
    if (Zesp_Karta) Zesp_Karta->setActive(false);
    return StronaZeSkrzynia->get<UI_DanieNagrody>();
}

void GameMenager::OpenCommonCheest(bool offerNext, Rewards contents) {
    openRewardScreen()->Inicjacja(UI_DanieNagrody::RodzajDaniaNAgrody::CoomonCheest, nullptr, 1, offerNext,
                                  std::move(contents));
}

void GameMenager::DanieUnitsNagrodu(StoreItem* item, int count) {
    openRewardScreen()->Inicjacja(UI_DanieNagrody::RodzajDaniaNAgrody::StoreItem, item, count, false);
}

void GameMenager::OpenRarCheest(Rewards contents) {
    openRewardScreen()->Inicjacja(UI_DanieNagrody::RodzajDaniaNAgrody::RareCheest, nullptr, 1, false,
                                  std::move(contents));
    if (Zesp_Karta) Zesp_Karta->setSiblingIndex(1);
}

void GameMenager::OpenEpicCheest(Rewards contents) {
    openRewardScreen()->Inicjacja(UI_DanieNagrody::RodzajDaniaNAgrody::EpicCheest, nullptr, 1, false,
                                  std::move(contents));
    if (Zesp_Karta) Zesp_Karta->setSiblingIndex(1);
}

void GameMenager::CloseCheest() {
    destroy(StronaZeSkrzynia);
    if (Zesp_Karta) Zesp_Karta->setActive(true);
    if (const Ref<Podstrony> pages = Podstrony::instance; pages && pages->node().isActive()) {
        pages->BtnWlacz(RodzajPodstrony::StronaGlowna);
        pages->OdswiezStoreItemInAllStoreBexOdswiezacaniaParametrow();
    }
}

// The back key

// Late in the frame, so that cards and windows have had their turn with the key.
void GameMenager::onLateFrame() {
    if (Input::backPressed() && !OknoOtwarteZXemDoZamkykania && !BylWcisnietyBtnBackOnAndridze) answerBackKey();
    // Cleared in each frame even without a key press, so a card's claim on the key does not reach
    // the next frame.
    BylWcisnietyBtnBackOnAndridze = false;
}

void GameMenager::answerBackKey() {
    switch (MyGameStateT) {
        // The first press asks, and a second one while the question is open quits.
        case GameState::Menu: ExitWindowOtwarte ? requestQuit() : OpenExitWindow(); break;
        case GameState::Setings: SetMyGameState(GameState::Menu); break;
        case GameState::Game: PauzaWGrze ? WyjsciZPauzy() : BtnPauzaInGame(); break;
        default: break;
    }
}

// Pause and speed

void GameMenager::onFocus(bool focused) {
    if (focused && MyGameStateT == GameState::Game) BtnPauzaInGame();
}

void GameMenager::BtnPauzaInGame() {
    // A second call would put a new card in place of the open one and start the slow-down again.
    if (PauzaWGrze) return;
    PauzaWGrze = true;
    helper().SlowMooo(pausedTimeScale, pauseFadeTime);
    ZespOknoPauza();
    // This window is held as the card, not in ZespOkno, so closing the windows over everything
    // leaves it alone and no backdrop is faded in.
    Zesp_Karta->get<UI_Window>()->Open();
}

void GameMenager::WyjsciZPauzy() {
    if (const Ref<UI_Window> window = Zesp_Karta ? Zesp_Karta->get<UI_Window>() : nullptr) window->Close();
    PauzaWGrze = false;
    Time::setTargetFrameRate(Time::framesPerSecond);
    returnToNormalSpeed(pauseFadeTime);
}

void GameMenager::returnToNormalSpeed(float duration) {
    // The scale glides to 1 while TimeSwiata and the listeners get 1 at once. A level paused at
    // double speed also comes back at 1.
    helper().SlowMooo(1, duration);
    helper().TimeSwiata = 1;
    Actions::ChangedTimeSkale.raise(1);
}

void GameMenager::SetTime(float scale) {
    helper().Set_time(scale);
    helper().TimeSwiata = scale;
    Actions::ChangedTimeSkale.raise(scale);
}

void GameMenager::FasterTime() {
    // Any other speed belongs to a pause or a slow motion, which is left to run its course.
    if (!PauzaWGrze && (Time::scale() == 1 || Time::scale() == 2)) SetTime(Time::scale() == 1 ? 2 : 1);
}

}  // namespace oakhallow
