#include "flow/WinBooking.h"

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

void closeStage(int won, bool lastOfWorld) {
    StronaGlowna::OnLevelCompleted(won);
    if (!lastOfWorld) playerData().Stage = won + 1;
    GameMenager::instance->IleRazyWTymSamymLewelu = 0;
    DataCr::instance->SaveInt("IleRazyWTymSamymLewelu", 0);
}

void unlock(StoreItem* item) {
    item->IsUnlocked = true;
    if (!playerData().ItemsUnlock.contains(item->itemName)) playerData().ItemsUnlock[item->itemName] = true;
    if (item->JakiRodzaj == StoreItem::Rodzaj::PowerUps) {
        logInfo("Kupuje Consumble");
        helper().BuyConsumble(item);
    }
}

/// This may come before the end card has counted the level's coins, and the chest's are not among those.
void grantChestUnseen() {
    const int coinsBefore = playerData().TotalCoins;
    grant({RodzajNagrody::CommonChest, nullptr, 1});
    GameMenager::instance->IleCoinsowNaStart += playerData().TotalCoins - coinsBefore;
}

}  // namespace

std::vector<StoreItem*> WinBooking::itemsOnIsland(int stage) {
    std::vector<StoreItem*> items;
    for (StoreItem* item : helper().AllStoreItems) {
        if (playerData().PoziomTrudnosci == 1 && stage != 0 && item->DostepnyOdLewelu == stage) items.push_back(item);
    }
    return items;
}

bool WinBooking::chestOnIsland(int stage) {
    return playerData().PoziomTrudnosci < 2 ? itemsOnIsland(stage).empty() : stage % 2 == 0;
}

void WinBooking::enterNextWorld() {
    playerData().Stage = 1;
    ++playerData().PoziomTrudnosci;
}

void WinBooking::onCreate() { instance = this; }

void WinBooking::onEnable() { listen(Actions::GameWin, &WinBooking::oweWin); }

void WinBooking::oweWin() {
    if (stageOwed()) return;
    const int won = playerData().Stage;
    const bool last = won >= countOf(SpamerWrogow::instance->WavePackNaStart->LevelSetsPack);
    worldCompleted_ = last;
    stage_ = Payouts::owe(*this, [won, last] { closeStage(won, last); });
    if (last) {
        world_ = Payouts::owe(*this, enterNextWorld);
        return;
    }
    items_.clear();
    for (StoreItem* item : itemsOnIsland(won + 1)) items_[item] = Payouts::owe(*this, [item] { unlock(item); });
    if (chestOnIsland(won + 1)) {
        chest_.pay();
        chest_ = Payouts::owe(*this, grantChestUnseen);
    }
}

void WinBooking::payStage() { stage_.pay(); }

void WinBooking::payItem(StoreItem* item) { items_.valueOr(item).pay(); }

void WinBooking::payStageAndItems() {
    bool paid = stage_.pay();
    for (const auto& [item, payout] : items_) paid |= payout.pay();
    if (paid) DataCr::instance->SaveZmienne();
}

void WinBooking::openChest() {
    if (chest_.handOver(1) > 0) GameMenager::instance->OpenCommonCheest(true);
}

void WinBooking::startNextWorld() {
    if (world_.handOver(1) > 0) {
        GameMenager::instance->WlaczNowySwiat();
    } else {
        GameMenager::instance->ResetGame();
    }
}

}  // namespace oakhallow
