#include "meta/NagrodaClass.h"

#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

using enum RodzajNagrody;

constexpr NagrodaClass gemPack{Gems, nullptr, 15};
constexpr NagrodaClass coinPack{Coins, nullptr, 250};
constexpr NagrodaClass consolation{Coins, nullptr, 100};
constexpr int tokenPack = 10;
constexpr int epicFighters = 3;
constexpr int epicPowerUps = 3;

NagrodaClass piecesOfAny(const std::vector<StoreItem*>& items, int count) {
    return items.empty() ? consolation : NagrodaClass{Jednostki, Random::pick(items), count};
}

void grantOne(const NagrodaClass& reward) {
    switch (reward.RodzajNagrody) {
        case UpgradeToken: return reward.StoreItem->DodajnieUpgradeTokena();
        case Jednostki:
            if (reward.StoreItem->JakiRodzaj == StoreItem::Rodzaj::PowerUps)
                return helper().BuyConsumble(reward.StoreItem);
            return reward.StoreItem->DodoawanieIleTegoMam();
        case EpicChest: std::ranges::for_each(ChestDraw::WybranieNagrodEEpicSkrzynia(), grant); return;
        default: std::ranges::for_each(ChestDraw::WybranieNagrodCoomonChees(), grant);
    }
}

}  // namespace

bool NagrodaClass::isChest() const {
    return RodzajNagrody == CommonChest || RodzajNagrody == RareChest || RodzajNagrody == EpicChest;
}

bool NagrodaClass::isForItem() const {
    return StoreItem && (RodzajNagrody == Jednostki || RodzajNagrody == UpgradeToken);
}

void grant(const NagrodaClass& reward) {
    if (reward.RodzajNagrody == Coins) {
        helper().TotalCoinsUpdateText(playerData().TotalCoins += reward.Ile);
    } else if (reward.RodzajNagrody == Gems) {
        helper().TotalGemsUpdateText(playerData().TotalGems += reward.Ile);
    } else if (reward.isChest() || reward.isForItem()) {
        for (int i = 0; i < reward.Ile; ++i) grantOne(reward);
    }
}

Payout owe(Component& owner, const NagrodaClass& reward) {
    return Payouts::owe(owner, reward.Ile, [reward](int count) {
        grant({reward.RodzajNagrody, reward.StoreItem, count});
    });
}

namespace ChestDraw {

Rewards WybranieNagrodCoomonChees() {
    Rewards rewards(static_cast<std::size_t>(Random::range(1, 3)));
    std::ranges::generate(rewards, AbloMalyCoinPackAlboJednostkaAlboUpgrade);
    return JesliNagrodaTaSamaToSumujeje(rewards);
}

Rewards WybranieNagrodEEpicSkrzynia() {
    std::vector<StoreItem*> fighters = helper().ST_CastleDefence;
    std::ranges::copy(helper().ST_CombatUnits, std::back_inserter(fighters));
    logInfo("WszystkieJednostkiDoWalki {}", fighters.size());

    Rewards rewards;
    for (int i = 0; i < epicFighters; ++i) rewards.push_back(piecesOfAny(fighters, 1));
    rewards.push_back(piecesOfAny(helper().ST_PowerUps, epicPowerUps));
    return JesliNagrodaTaSamaToSumujeje(rewards);
}

NagrodaClass AbloMalyCoinPackAlboJednostkaAlboUpgrade() {
    enum { currency, piece, tokens, choices };
    const int choice = Random::range(0, int{choices});
    if (choice == currency) return Random::range(0, 2) == 0 ? gemPack : coinPack;
    const std::vector<StoreItem*> needy = ListaObiektowKtoreWymagajaTookenaDoUpgraduiSaOdblokowane();
    if (choice == tokens && !needy.empty()) return {UpgradeToken, Random::pick(needy), tokenPack};
    return piecesOfAny(OdblokowaneJEdnostki(), 1);
}

std::vector<StoreItem*> OdblokowaneJEdnostki() {
    const MyFunction& asset = helper();
    std::vector<StoreItem*> unlocked;
    for (const auto* list :
         {&asset.ST_BuildnisMaterials, &asset.ST_CastleDefence, &asset.ST_CombatUnits, &asset.ST_PowerUps}) {
        std::ranges::copy_if(*list, std::back_inserter(unlocked), &StoreItem::IsUnlocked);
    }
    return unlocked;
}

std::vector<StoreItem*> ListaObiektowKtoreWymagajaTookenaDoUpgraduiSaOdblokowane() {
    std::vector<StoreItem*> items = OdblokowaneJEdnostki();
    std::erase_if(items, [](const StoreItem* item) {
        return !item->WymagaUpgrTokenuDoUpgradowania || item->PoziomUpgradu >= countOf(item->CenaUpgrade) - 1;
    });
    items.push_back(helper().AllStoreItemsDictionary.at(ItemsName::Residents1));
    std::erase_if(items, [](const StoreItem* item) { return item->TokenyUpgrade >= item->TokenyUpgradeMax; });
    return items;
}

Rewards JesliNagrodaTaSamaToSumujeje(const Rewards& rewards) {
    Rewards merged;
    for (const NagrodaClass& reward : rewards) {
        const auto same = std::ranges::find_if(merged, [&](const NagrodaClass& earlier) {
            return earlier.RodzajNagrody == reward.RodzajNagrody &&
                   (reward.RodzajNagrody == Coins || earlier.StoreItem == reward.StoreItem);
        });
        if (same == merged.end()) {
            merged.push_back(reward);
        } else {
            same->Ile += reward.Ile;
        }
    }
    return merged;
}

}  // namespace ChestDraw

}  // namespace oakhallow
