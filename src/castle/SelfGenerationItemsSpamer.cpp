/*
 * Turns the self-generating items of a level into producers that add blocks to the queue while the
 * waves run. StartGame takes them from the supply in SpamerKlockow, which must already be filled
 * for the level, and gives each producer a routine that steps every quarter of a second. Finished
 * blocks go out as global events, which SpamerKlockow answers by lengthening its queue.
 */
#include "castle/SelfGenerationItemsSpamer.h"

#include "castle/SpamerKlockow.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "platform/canvas/UiRect.h"
#include "shared/Actions.h"
#include "ui/UI_SamoGenerujace.h"

namespace oakhallow {
namespace {

constexpr float stepTime = 0.25f;
constexpr int withoutLimit = 10000;

UI_SamoGenerujace& strip() { return *GameMenager::instance->UI_SamoGenerujaceSkr; }

}  // namespace

void SelfGenerationItemsSpamer::onCreate() { instance = this; }

void SelfGenerationItemsSpamer::onEnable() {
    listen(Actions::StartGame, &SelfGenerationItemsSpamer::StartGame);
    listen(Actions::GameIsFinishStopGameplay, &SelfGenerationItemsSpamer::GameIsFinishStopGameplay);
}

void SelfGenerationItemsSpamer::StartGame() {
    Stop = false;
    AutoGenItemList.clear();
    for (const auto& [item, entry] : SpamerKlockow::instance->AllZestawDict) {
        if (!item->SelfGenerating) continue;
        AddNewAutoGen({.ST = item, .TimeToSpawnSet = item->currentSelfGenerationTime(), .MaxLiczba = withoutLimit},
                      false);
    }
    strip().node().setParent(GameMenager::instance->KontWGrzeNaSamoGenerujace, false);
    strip().node().get<UiRect>()->setAnchoredPosition({0, -57});
}

void SelfGenerationItemsSpamer::GameIsFinishStopGameplay() {
    Stop = true;
    // The routines hold indices into AutoGenItemList, which the next StartGame clears, so they
    // must not outlive the game.
    stopRoutines();
    strip().node().setActive(false);
}

void SelfGenerationItemsSpamer::AddNewAutoGen(struct AutoGenItemList item, bool createIconUI) {
    if (Stop) return;
    // A block takes at least one step, which also keeps the division in advance() away from zero.
    item.TimeToSpawnSet = std::max(item.TimeToSpawnSet, stepTime);
    item.TimeLeftToSpawn = item.TimeToSpawnSet;
    AutoGenItemList.push_back(item);
    start(SpamowanieE(AutoGenItemList.size() - 1));
    if (createIconUI) strip().AddIkonke(item.ST, true);
}

Routine SelfGenerationItemsSpamer::SpamowanieE(std::size_t producer) {
    const Ref<GameMenager> game = GameMenager::instance;
    while (!game->MoznaZaczacSpamowacFale) co_await nextFrame();
    while (game->MyGameState() == GameState::Game) {
        // Looked up afresh after each wait: AddNewAutoGen may have grown the vector meanwhile, and
        // a reference kept from before would dangle.
        struct AutoGenItemList& item = AutoGenItemList.at(producer);
        if (item.IleJuzZespamowano >= item.MaxLiczba) co_return;
        advance(item);
        co_await seconds(stepTime);
    }
}

void SelfGenerationItemsSpamer::advance(struct AutoGenItemList& item) {
    item.TimeLeftToSpawn -= stepTime;
    // With a time of 1 second, the first step leaves 0.75 and shows a progress of 0.25.
    strip().UpdatePrel(item.ST, 1 - item.TimeLeftToSpawn / item.TimeToSpawnSet);
    if (!Time::runOut(item.TimeLeftToSpawn, stepTime)) return;

    strip().EfektWyprodukowania(item.ST);
    item.TimeLeftToSpawn = item.TimeToSpawnSet;
    ++item.IleJuzZespamowano;
    // An item of this kind names no block of its own: SpamerKlockow draws a wall from its shuffled
    // pool.
    if (item.ST->JakiRodzaj == StoreItem::Rodzaj::AllBudowlane) {
        Actions::DodajBudowalneDoListy.raise();
    } else {
        Actions::DodajKlocekDoListySpamowania.raise(item.ST->PrefabKlocek);
    }
}

}  // namespace oakhallow
