/*
 * Turns a won level into debts to the player and settles them later. When GameWin is raised,
 * oweWin books the stage, and then either the next world or the gifts of the next island, as
 * Payouts kept in this component. The pay, open and start methods settle them when they are
 * called. The static queries read the current stage and world from the player's data, so their
 * answers change once a stage or world is entered there.
 */
#include "flow/WinBooking.h"

#include <limits>

#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "enemies/EnemyWavePack.h"
#include "enemies/SpamerWrogow.h"
#include "flow/GameMenager.h"
#include "flow/StronaGlowna.h"
#include "meta/NagrodaClass.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

// The stage is set from the level won, not incremented, so applying this twice for level 4 still
// gives 5. The last level leaves Stage alone; enterNextWorld puts it back to 1.
void enterStage(PlayerData& record, int won, bool lastOfWorld) {
    if (!lastOfWorld) record.Stage = won + 1;
    record.IntDict["IleRazyWTymSamymLewelu"] = 0;
}

void closeStage(int won) {
    StronaGlowna::OnLevelCompleted(won);
    GameMenager::instance->IleRazyWTymSamymLewelu = 0;
}

void enterUnlock(PlayerData& record, StoreItem* item) {
    if (!record.ItemsUnlock.contains(item->itemName)) record.ItemsUnlock[item->itemName] = true;
    if (item->JakiRodzaj == StoreItem::Rodzaj::PowerUps) MyFunction::enterConsumable(record, *item);
}

void unlock(StoreItem* item) {
    item->IsUnlocked = true;
    if (item->JakiRodzaj == StoreItem::Rodzaj::PowerUps) {
        logInfo("Kupuje Consumble");
        Actions::ConsumbleItemKupiony.raise(item);
    }
}

}  // namespace

std::vector<StoreItem*> WinBooking::itemsOnIsland(int stage) {
    std::vector<StoreItem*> items;
    for (StoreItem* item : helper().AllStoreItems) {
        // Items belong to the first world only; in later worlds the list is empty.
        if (playerData().PoziomTrudnosci == 1 && stage != 0 && item->DostepnyOdLewelu == stage) items.push_back(item);
    }
    return items;
}

bool WinBooking::chestOnIsland(int stage) {
    // With no items in later worlds, the parity of the stage decides there: in world 3, stage 4
    // brings a chest and stage 5 does not.
    return playerData().PoziomTrudnosci < 2 ? itemsOnIsland(stage).empty() : stage % 2 == 0;
}

bool WinBooking::conquered(int level) {
    const int stage = playerData().Stage;
    // Winning the last level does not raise Stage, so the first test cannot show it. In a world of
    // five levels, level 5 counts only when worldCompleted_ is set and the stage is no longer
    // owed.
    return level < stage || (level == stage && instance && instance->worldCompleted_ && !instance->stageOwed());
}

void WinBooking::enterNextWorld() { enterNextWorld(playerData()); }

void WinBooking::enterNextWorld(PlayerData& record) {
    record.Stage = 1;
    // At the largest int the world stays as it is, since one more would overflow.
    if (record.PoziomTrudnosci < std::numeric_limits<int>::max()) ++record.PoziomTrudnosci;
}

void WinBooking::onCreate() { instance = this; }

/// Paid unseen, this may come before the end card has counted the level's coins, and the chest's are not among
/// those.
Payout WinBooking::oweChestUnseen(const Rewards& contents) {
    int coins = 0;
    for (const NagrodaClass& reward : contents) coins += reward.RodzajNagrody == RodzajNagrody::Coins ? reward.Ile : 0;
    return oweChest(*this, contents, [coins] {
        if (GameMenager::instance) GameMenager::instance->IleCoinsowNaStart += coins;
    });
}

void WinBooking::onEnable() { listen(Actions::GameWin, &WinBooking::oweWin); }

void WinBooking::oweWin() {
    // A further GameWin before the stage is paid would book the same level again.
    if (stageOwed()) return;
    const int won = playerData().Stage;
    const bool last = won >= countOf(SpamerWrogow::instance->WavePackNaStart->LevelSetsPack);
    worldCompleted_ = last;
    stage_ = Payouts::oweSaved(
        *this, [won, last](PlayerData& record) { enterStage(record, won, last); }, [won] { closeStage(won); });
    if (last) {
        world_ = Payouts::oweSaved(*this, [](PlayerData& record) { enterNextWorld(record); });
        return;
    }
    items_.clear();
    for (StoreItem* item : itemsOnIsland(won + 1)) {
        items_[item] = Payouts::oweSaved(
            *this, [item](PlayerData& record) { enterUnlock(record, item); }, [item] { unlock(item); });
    }
    if (chestOnIsland(won + 1)) {
        // Settles a chest still owed from an earlier island before its contents and payout are
        // overwritten.
        chest_.pay();
        chestContents_ = ChestDraw::drawChest(RodzajNagrody::CommonChest);
        chest_ = oweChestUnseen(chestContents_);
    }
}

void WinBooking::payStage() { stage_.pay(); }

void WinBooking::payItem(StoreItem* item) { items_.valueOr(item).pay(); }

void WinBooking::payStageAndItems() {
    bool paid = stage_.pay();
    // The |= evaluates pay() for every item, where || would stop paying after the first success.
    for (const auto& [item, payout] : items_) paid |= payout.pay();
    if (paid) DataCr::instance->saveThisFrame();
}

void WinBooking::openChest() {
    if (chest_.handOver(1) > 0) GameMenager::instance->OpenCommonCheest(true, chestContents_);
}

void WinBooking::startNextWorld() {
    if (world_.handOver(1) > 0) {
        GameMenager::instance->WlaczNowySwiat();
    } else {
        GameMenager::instance->ResetGame();
    }
}

}  // namespace oakhallow
