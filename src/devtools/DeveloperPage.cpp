/*
 * Gives a developer a hidden switch for debug mode and buttons that change the stage, world, coins
 * and gems of the running game. Each change goes into the player record first, then to the texts
 * and listeners that show it, and is saved.
 */
#include "devtools/DeveloperPage.h"

#include <limits>

#include "audio/AudioEvent_.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "enemies/EnemyWavePack.h"
#include "flow/GameMenager.h"
#include "flow/StronaGlowna.h"
#include "platform/canvas/Text.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "ui/LevelMap.h"

namespace oakhallow {
namespace {

constexpr int handout = 100;

}  // namespace

void WlaczDebugHack::onEnable() { listen(Input::touchStart, &WlaczDebugHack::On_SimpleTap); }

void WlaczDebugHack::On_SimpleTap(const Gesture& gesture) {
    CzyWPrawym = gesture.position.x > std::floor(screenSize().x / 2);
    if (CzyWPrawym) {
        // Taps on the right half add up, and one on the left half starts the count again. The tap
        // that reaches switchNumber toggles the mode and falls through to the reset.
        if (++IleKlkikow < switchNumber) return;
        helper().DebugMoode = !helper().DebugMoode;
        (helper().DebugMoode ? helper().Sound_Punch : helper().Sound_Psss)->Play(1, 1);
    }
    IleKlkikow = 0;
}

void DebugBtn::onEnable() {
    // Checked only on enabling, so a button already on screen stays when the mode is switched off.
    if (!helper().DebugMoode) node().setActive(false);
}

void DebugLevelAdd::showWorld() { TextWorld->setText(fmt::format("World: {}", playerData().PoziomTrudnosci)); }

void DebugLevelAdd::Add() {
    // Stages count from 1, so the last one equals the number of level sets.
    if (playerData().Stage < countOf(helper().EnemyWavePack->LevelSetsPack)) changeStage(1);
}

void DebugLevelAdd::Minus() {
    if (playerData().Stage > 1) changeStage(-1);
}

void DebugLevelAdd::changeStage(int step) {
    const int stage = playerData().Stage += step;
    Actions::OnLevelChange.raise(stage);
    for (StoreItem* item : helper().AllStoreItems) {
        // Has to come before Odswiez(), which reads the unlock entry that this call writes or
        // erases.
        item->OdblokujJesliOdpowiendniLevel(stage);
        item->Odswiez();
    }
    Actions::OdswiezStoreItemInAllStore.raise();
    StronaGlowna::instance->Start();
    // The start button shows on the current island, which may now be the one in the middle.
    if (const auto map = UI_MyScrollerMap::instancja) map->scrollView->UpdateData(map->scrollView->records);
    SaveZmiene();
}

void DebugLevelAdd::changeWorld(int step) {
    int& world = playerData().PoziomTrudnosci;
    // Added in 64 bits and then clamped, because an int sum could overflow at either end.
    world = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{world} + step, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    DataCr::instance->SaveZmienne();
    showWorld();
}

void DebugLevelAdd::AddCoins() { changeCoins(handout); }

void DebugLevelAdd::MinusCoins() {
    if (playerData().TotalCoins > 0) changeCoins(-handout);
}

void DebugLevelAdd::changeCoins(int amount) {
    playerData().addCoins(amount);
    helper().TotalCoinsUpdateText(playerData().TotalCoins);
    Actions::OdswiezStoreItemInAllStore.raise();
    SaveZmiene();
}

void DebugLevelAdd::AddGems() {
    playerData().addGems(handout);
    helper().TotalGemsUpdateText(playerData().TotalGems);
    Actions::OdswiezStoreItemInAllStore.raise();
    SaveZmiene();
}

void DebugLevelAdd::SaveZmiene() {
    DataCr::instance->SaveZmienne();
    // Refreshes the items after the save, so that what they can afford matches the new amounts.
    helper().OdswiezStoreItems();
}

void DebugLevelAdd::ResetData() {
    Payouts::settleAll();  // Or what the old game is owed would arrive in the new one.
    DataCr::instance->Delete();
    ResetApp();
}

void DebugLevelAdd::ResetApp() { GameMenager::instance->ResetGame(); }

}  // namespace oakhallow
