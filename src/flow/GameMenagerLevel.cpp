// The course of a level: its start, its camera, the win and its reward, the loss, and the teardown.

#include <array>

#include "audio/AudioEvent_.h"
#include "audio/AudioManager.h"
#include "castle/Box.h"
#include "castle/Sterowanie.h"
#include "castle/Ui_KlockiPanel.h"
#include "castle/World.h"
#include "data/DataCr.h"
#include "effects/Global_Kolors.h"
#include "flow/Celebration.h"
#include "flow/GameMenager.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Screen.h"
#include "shared/Actions.h"
#include "shared/ExtensionMethods.h"
#include "shared/MyFunction.h"
#include "ui/CastlePicture.h"
#include "ui/IconFitting.h"
#include "ui/Ikonka.h"
#include "ui/UI_SamoGenerujace.h"

namespace oakhallow {
namespace {

constexpr float raisedCameraHeight = 8;
constexpr float offScreenMargin = 0.5f;  ///< In screens.
constexpr int manyBoxes = 50;            ///< Above this, the reward's coins come twice as fast.

/// Lives in the level container, and so is switched off with the level.
class LevelScope : public Component {};

// Positions are in screens, so x = 1.6 is far off and 1.4 is not. Only the sides and the top
// count; an enemy below the screen is kept.
bool isFarOffScreen(const Node& enemy) {
    const Vec2 onScreen = helper().PozNaEkranieX(enemy.position());
    return onScreen.x < -offScreenMargin || onScreen.x > 1 + offScreenMargin || onScreen.y > 1 + offScreenMargin;
}

std::vector<Vec2> placesOfPayingBoxes() {
    std::vector<Vec2> places;
    for (Ref<Box> box : World::instance->BoxeLista) {
        if (box && !box->WnetrzeTlo) places.push_back(box->node().position());
    }
    return places;
}

/// Turns a coin on the site into one that flies to the counter. It is only for show if it has been paid already.
void sendToCounter(Ref<Node> coin, const Payout& payout) {
    MyFunction& shared = helper();
    // handOver takes a coin off the debt as it answers, so a second call here would use up another
    // one.
    const Ref<Node> flying = payout.handOver(1) > 0 ? shared.CoinUIFlyPref : shared.CoinUIAnimBezDodawaniaMonet;
    shared.SpamUiFlyCoin(coin->position(), shared.WorldCamera(), shared.CoinUI(), "CoinUI", flying);
    despawn(coin);
}

}  // namespace

Component& GameMenager::levelScope() {
    // The teardown switches the container's children off, which stops the old scope; the first
    // call after that makes a new one. Routines and coin debts tied to a scope therefore do not
    // pass into the next level.
    if (!levelScope_ || !levelScope_->isRunning()) levelScope_ = Smietnik->addChild("Level scope").add<LevelScope>();
    return *levelScope_;
}

// The start

void GameMenager::StartGame() { SetMyGameState(GameState::Game); }

void GameMenager::ResetNaStartGry() {
    SetTime(1);
    ObiekWinGameText->setActive(false);
    DodatkowePunkty = 0;
    IleCoinsowNaStart = playerData().TotalCoins;
    LewelNaStart = playerData().Stage;
    helper().NaStartGamePlay();
    ExtensionMethods::PosY(*KamCel, usualCameraHeight);
    SetCameryDoGry();
    helper().KamNewZoom(0, 0);
    ZdobyteKsiazniczki.clear();
}

void GameMenager::SpamujFaleWrogow() {
    MoznaZaczacSpamowacFale = true;
    MoznaSpmowacFaleF();
}

void GameMenager::MoznaSpmowacFaleF() { levelScope().start(MoznaSpmowacFaleE()); }

Routine GameMenager::MoznaSpmowacFaleE() {
    co_await seconds(0.1f);
    if (MyGameStateT != GameState::Game) co_return;

    UI_SamoGenerujaceSkr->node().setActive(true);
    const auto icons = UI_SamoGenerujaceSkr->BilblZespIkonek;  // A copy: generators add theirs meanwhile.
    // All are hidden first, then each appears in turn. An icon may be gone by its turn, or by the
    // frame after it, hence both checks.
    for (const auto& [item, icon] : icons) icon->node().setActive(false);
    for (const auto& entry : icons) {
        const Ref<Ikonka> icon = entry.second;
        if (!icon) continue;
        icon->node().setActive(true);
        punchScale(icon->node(), 1.2f, 0.2f, 2).onComplete(icon, [icon] { icon->CentrowanieIkonki->Center(); });
        helper().Sound_StoneSmallImp->Play(1, 0.6f);
        co_await nextFrame();
        if (icon) icon->SkalowanieIkonki->Skaluj();
        co_await seconds(0.2f);
    }
}

// An empty Targets means a loss only once MoznaZaczacSpamowacFale is set; before that it is
// ignored. The state is read again after the wait and after the removals, because either can see
// the level end.
Routine GameMenager::SprawdzajWGrzeCoJakisCzas() {
    while (MyGameStateT == GameState::Game) {
        co_await seconds(1);
        if (MyGameStateT != GameState::Game) co_return;

        const std::vector<Ref<Node>> enemies = helper().EnemyTargets;
        for (Ref<Node> enemy : enemies) {
            if (enemy && isFarOffScreen(*enemy)) despawn(enemy);
        }
        // The last enemy to go may just have won the level.
        if (MyGameStateT == GameState::Game && helper().Targets.empty() && MoznaZaczacSpamowacFale) KoniecGry();
    }
}

// The camera

void GameMenager::SetCameryDoGry() {
    CameraRig& rig = *helper().ProCam();
    // Cleared first, because this also runs when a corpse shot ends; the corpse would otherwise
    // remain a target.
    rig.removeAllTargets();
    for (Ref<Node> target : {KamCel, KamCelL, KamCelR}) rig.addTarget(target);
}

void GameMenager::SprawdzNajwyzszyPunkWiezy() {
    const auto& rows = World::instance->gridList;
    const int topRow = countOf(rows) - 1;
    logInfo(" WysokosWysokoscGridacGrida {}", topRow);
    // With ten rows, a block in row 9 raises the camera to 8, while one in row 8 leaves it at 6.5.
    // The height is set on each call, so it comes down again if the top row empties.
    int highest = 0;
    for (int row = 0; row <= topRow; ++row) {
        if (std::ranges::any_of(rows[row], [](const auto& cell) { return cell->zajety; })) highest = row;
    }
    logInfo("NajzyzyPunktNaY {}", highest);
    ExtensionMethods::PosY(*KamCel, highest < topRow ? usualCameraHeight : raisedCameraHeight);
}

void GameMenager::SetKreaedzDolnaEkranuWGrzeNaPodstawieProporciEkranu() {
    const Vec2 screen = screenSize();
    helper().ProCam()->boundaries.bottom = -4 + fractionBetween(1.5f, 1.777f, screen.x / screen.y);
}

void GameMenager::EfektNaZabicieKrola(Ref<Node> corpse) {
    // Two shots would fight over the camera, so the earlier one ends without putting it back; the
    // new one does that.
    corpseCamera_.stop();
    corpseCamera_ = levelScope().start(followCorpse(corpse));
}

Routine GameMenager::followCorpse(Ref<Node> corpse) {
    constexpr float moment = 0.01f;
    const Ref<CameraRig> rig = helper().ProCam();
    rig->removeAllTargets();
    // Saved only when nothing is held yet: a second corpse during the first shot would otherwise
    // store 0.01 as the usual value.
    if (!usualSmoothness_) usualSmoothness_ = rig->smoothness;
    rig->smoothness = {moment, moment};
    rig->addTarget(corpse, {1, 1}, moment);
    co_await realSeconds(moment);

    // During a pause the speed is left alone, here and below: 0.2 would be faster than the pause's
    // 0.01, and the return to 1 would set the paused level running.
    if (!PauzaWGrze) helper().SlowMooo(0.2f, moment);
    helper().KamNewZoom(-2, 0.03f);
    // Real seconds: at 0.2 the shot covers 0.3 s of game time, whereas 1.5 game seconds would last
    // 7.5 s.
    co_await realSeconds(1.5f);

    if (!PauzaWGrze) returnToNormalSpeed(moment);
    releaseCamera(0.3f);
}

void GameMenager::releaseCamera(float duration) {
    // An empty value means that no shot holds the camera, so the teardown can call this every
    // time. The exchange empties it for the next shot.
    if (!usualSmoothness_) return;
    helper().KamNewZoom(0, duration);
    helper().ProCam()->smoothness = *std::exchange(usualSmoothness_, std::nullopt);
    SetCameryDoGry();
}

// The win

void GameMenager::GameWin() {
    // Keeps a second call, or one after a loss, from paying again.
    if (MyGameStateT != GameState::Game) return;
    ObiekWinGameText->setActive(true);
    AudioWinGame->Play(4, 1);
    Actions::GameIsFinishStopGameplay.raise();
    SetMyGameState(GameState::Win_WaveCleard);
    Actions::GameWin.raise();
    LewelZdobyty = true;
    castleBoxesWon_ = countOf(placesOfPayingBoxes());
    // Owed through the level's scope, so leaving early still pays them. The princesses' debt is
    // tied to this component instead and outlasts the level.
    castleCoins_ = Payouts::oweCoins(levelScope(), castleBoxesWon_);
    oweWonPrincesses();
    celebrateWin();
}

// The ballroom takes them off the list one by one; this pays whoever it has not got to.
void GameMenager::oweWonPrincesses() {
    // Called at the win and again on leaving; an open debt must not be made twice.
    if (wonPrincesses_.owed() > 0) return;
    // The file holds whoever is still on the list, however many the ballroom has welcomed meanwhile.
    const Ref<GameMenager> game = this;
    wonPrincesses_ = Payouts::oweSaved(
        *this,
        [game](PlayerData& record) {
            if (game) std::ranges::copy(game->ZdobyteKsiazniczki, std::back_inserter(record.ListaKsiezniczek));
        },
        [game] {
            if (game) game->ZdobyteKsiazniczki.clear();
        });
}

void GameMenager::SpamujMonetyIZakonczGre() {
    if (MyGameStateT == GameState::Win_WaveCleard) levelScope().start(SpamujNagrode());
}

Routine GameMenager::SpamujNagrode() {
    // The last block and the roof pay as well, when the level gets this far.
    const Payout added = Payouts::oweCoins(levelScope(), countOf(placesOfPayingBoxes()) - castleBoxesWon_);
    // If 30 boxes stood at the win and 32 stand now, `castle` owes 30 and `added` 2; the flying
    // coins use up the first, then the second.
    const Payout castle = castleCoins_;
    co_await seconds(1.5f);
    // The picture comes before the coins are laid, so they are not in it.
    co_await pictureCastle();

    const float pause = countOf(World::instance->BoxeLista) > manyBoxes ? 0.03f : 0.06f;
    const std::vector<Vec2> places = placesOfPayingBoxes();
    for (const Vec2 place : places) {
        ZespMonety.push_back(layCoin(place));
        co_await seconds(Random::range(pause / 2, pause));
    }
    co_await seconds(1);

    for (const Ref<Node>& coin : ZespMonety) {
        if (!coin) continue;
        sendToCounter(coin, castle.owed() > 0 ? castle : added);
        co_await seconds(Random::range(pause / 2, pause));
    }
    ZespMonety.clear();
    co_await seconds(1.5f);
    // Must stay the last step: the teardown that it sets off switches off the scope on which this
    // routine runs.
    SetMyGameState(GameState::WyjdzZGameplaju);
}

Routine GameMenager::pictureCastle() {
    KameraDoScreenShootow->setActive(true);
    co_await nextFrame();
    ZrobScreenZamku::instance->ZapiszScreen(LewelNaStart);
    co_await nextFrame();
    KameraDoScreenShootow->setActive(false);
}

Ref<Node> GameMenager::layCoin(Vec2 position) { return Pool::named("P")->spawn(PrefabCoinInGame, position); }

void GameMenager::ZespamujMonete(Vec2 position, float delay) { levelScope().start(payPrincessCoin(position, delay)); }

Routine GameMenager::payPrincessCoin(Vec2 position, float delay) {
    // Owed before the wait, so that a level which ends within `delay` still pays it.
    const Payout payout = Payouts::oweCoins(levelScope(), 1);
    const Ref<Node> coin = layCoin(position);
    ZespMonetyLista.push_back(coin);
    co_await seconds(delay);
    sendToCounter(coin, payout);
    removeFirst(ZespMonetyLista, coin);
}

// The loss

void GameMenager::GameOverKingIsKilled() { KoniecGry(); }

void GameMenager::KoniecGry() {
    logInfo("KONIEC GRY~!!!!!!!!!!!!!!!");
    Actions::GameIsFinishStopGameplay.raise();
    KonecGryGameOver->setActive(true);
    AudioKoniecGameOver->Play(4, 1);
    AudioManager::instance->LoadAddressable_MusicAndPlay(helper().OnKingDeath, false);
    SetMyGameState(GameState::KingIsKilld_FnishGame);
    levelScope().start(leaveLostLevel());
}

Routine GameMenager::leaveLostLevel() {
    co_await seconds(3);
    SetMyGameState(GameState::WyjdzZGameplaju);
}

// The teardown

void GameMenager::BtnExitGame() {
    SetMyGameState(GameState::WyjdzZGameplaju);
    Actions::GameIsFinishStopGameplay.raise();
    Actions::ExitAndResetGameplay.raise();
    Actions::GameOver.raise();
}

void GameMenager::ZamkniecieGry() {
    SetTime(1);
    PauzaWGrze = false;
    Time::setTargetFrameRate(Time::framesPerSecond);

    Global_Kolors::instance->node().setActive(false);
    CanvasInGameRaycast->setActive(false);
    Ui_KlockiPanelInGame->node().setActive(false);
    TotalGemKontenter->setActive(true);
    AudioManager::instance->WylaczAmbiensSound();

    MoznaZaczacSpamowacFale = false;
    SkarbZespamowany = false;
    // This check runs on the game component, not on the level's scope, so switching off the
    // container would not end it.
    SprawdzajWGrzeCoJakisCzasE.stop();

    // This also ends the level's routines and pays the coins that they still owe.
    for (Ref<Node> object : Smietnik->children()) object->setActive(false);
    // Only now, because SpamujNagrode walks this list by reference across its waits and must have
    // ended first.
    ZespMonety.clear();
    ZespMonetyLista.clear();
    // This and the next step undo what pictureCastle or followCorpse leaves behind when cut off
    // halfway.
    KameraDoScreenShootow->setActive(false);
    releaseCamera(0);

    Actions::GameIsFinishStopGameplay.raise();
    // Started on this component, as it has to outlive the level's scope.
    start(PoczekajKlatkeIUsunSmietnik());
    Sterowanie::instance->jestTarget = false;
    World::instance->ResetGrid();
}

void GameMenager::DespawnAll(const std::string& poolName) {
    if (const Ref<Pool> pool = Pool::named(poolName)) pool->despawnAll();
}

Routine GameMenager::PoczekajKlatkeIUsunSmietnik() {
    static constexpr std::array levelPools{"P", "Part"};
    DespawnAll("P");
    destroyChildren(Pool::named("P")->node());
    co_await nextFrame();

    for (const char* name : levelPools) {
        if (const Ref<Pool> pool = Pool::named(name)) destroy(pool->node());
    }
    co_await nextFrame();

    for (const char* name : levelPools) {
        if (!Pool::named(name)) Pool::create(name);
    }
    destroyChildren(Smietnik);
}

void GameMenager::ZmienParentObietku(Ref<Node> object, Ref<Node> parent) {
    // A coroutine copies its parameters into its own frame, but captures would be lost with the
    // lambda when this method returns; hence both nodes are passed as arguments.
    const auto nextFrameMove = [](PooledRef moved, Ref<Node> newParent) -> Routine {
        co_await nextFrame();
        if (moved && newParent) moved->setParent(newParent);
    };
    start(nextFrameMove(object, parent));
}

}  // namespace oakhallow
