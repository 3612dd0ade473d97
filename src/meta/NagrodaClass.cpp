/*
 * Puts rewards into the player's record, either at once through grant or as a debt through owe and
 * oweChest, and draws what chests contain. The work is split in two: the enter functions write to
 * the record they are given, and the show functions then bring counters and items in line with the
 * live record. Entering has to come before showing, because showing reads what was entered.
 * Payouts receives the two halves as separate callbacks, while grant calls them one after the
 * other.
 */
#include "meta/NagrodaClass.h"

#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

using enum RodzajNagrody;

constexpr NagrodaClass gemPack{Gems, nullptr, 15};
constexpr NagrodaClass coinPack{Coins, nullptr, 250};
// Stands in when there is no item to pick from, so that a draw still yields something.
constexpr NagrodaClass consolation{Coins, nullptr, 100};
constexpr int tokenPack = 10;
constexpr int epicFighters = 3;
constexpr int epicPowerUps = 3;

NagrodaClass piecesOfAny(const std::vector<StoreItem*>& items, int count) {
    // The fallback ignores `count`: an empty list gives 100 coins whether one piece or three were
    // asked for.
    return items.empty() ? consolation : NagrodaClass{Jednostki, Random::pick(items), count};
}

/// Writes so many pieces of a reward that is not a chest into `record`, and nothing else.
void enterPieces(PlayerData& record, const NagrodaClass& reward, int count) {
    // Currency is added in one sum; the loop below then falls to its default branch and adds
    // nothing to it.
    if (reward.RodzajNagrody == Coins) record.addCoins(count);
    if (reward.RodzajNagrody == Gems) record.addGems(count);
    for (int i = 0; i < count; ++i) {
        switch (reward.RodzajNagrody) {
            // The item is used without a null check here. grant and owe test isForItem beforehand,
            // and the draws put an item into each reward of this sort.
            case UpgradeToken: reward.StoreItem->enterToken(record); break;
            case Jednostki:
                if (reward.StoreItem->JakiRodzaj == StoreItem::Rodzaj::PowerUps) {
                    MyFunction::enterConsumable(record, *reward.StoreItem);
                } else {
                    reward.StoreItem->enterCopy(record);
                }
                break;
            default: break;
        }
    }
}

/// Brings the counters and the item up to date with pieces that the live record has just been given.
void showPieces(const NagrodaClass& reward, int count) {
    switch (reward.RodzajNagrody) {
        case Coins: return helper().TotalCoinsUpdateText(playerData().TotalCoins);
        case Gems: return helper().TotalGemsUpdateText(playerData().TotalGems);
        case UpgradeToken: return reward.StoreItem->ObslugaUpgradeTokenow();
        case Jednostki:
            // Copies are read back from the record once, whatever the count, but the purchase
            // event stands for one consumable and is raised once per piece.
            if (reward.StoreItem->JakiRodzaj != StoreItem::Rodzaj::PowerUps) return reward.StoreItem->readCopies();
            for (int i = 0; i < count; ++i) Actions::ConsumbleItemKupiony.raise(reward.StoreItem);
            return;
        default: return;
    }
}

void enterAll(PlayerData& record, const Rewards& contents) {
    for (const NagrodaClass& reward : contents) enterPieces(record, reward, reward.Ile);
}

void showAll(const Rewards& contents) {
    for (const NagrodaClass& reward : contents) showPieces(reward, reward.Ile);
}

}  // namespace

bool NagrodaClass::isChest() const {
    return RodzajNagrody == CommonChest || RodzajNagrody == RareChest || RodzajNagrody == EpicChest;
}

bool NagrodaClass::isForItem() const {
    return StoreItem && (RodzajNagrody == Jednostki || RodzajNagrody == UpgradeToken);
}

// A reward that names no item where one is needed, such as a default NagrodaClass, passes both
// tests and changes nothing.
void grant(const NagrodaClass& reward) {
    if (reward.isChest()) {
        // Here one chest is entered and shown before the next is drawn; owe draws them all before
        // any is entered.
        for (int i = 0; i < reward.Ile; ++i) {
            const Rewards contents = ChestDraw::drawChest(reward.RodzajNagrody);
            enterAll(playerData(), contents);
            showAll(contents);
        }
    } else if (reward.isForItem() || reward.RodzajNagrody == Coins || reward.RodzajNagrody == Gems) {
        enterPieces(playerData(), reward, reward.Ile);
        showPieces(reward, reward.Ile);
    }
}

Payout owe(Component& owner, const NagrodaClass& reward) {
    if (reward.isChest()) {
        Rewards contents;
        for (int i = 0; i < reward.Ile; ++i)
            std::ranges::copy(ChestDraw::drawChest(reward.RodzajNagrody), std::back_inserter(contents));
        // Contents of several chests are strung together without merging, so the same item may
        // appear more than once.
        return oweChest(owner, std::move(contents));
    }
    // Nothing can be paid for such a reward, so the caller gets an empty Payout.
    if (!reward.isForItem() && reward.RodzajNagrody != Coins && reward.RodzajNagrody != Gems) return {};
    // The callbacks take a count because the debt can be paid in parts: 250 coins may go as 100
    // and then 150. They hold the reward by value, since they outlive this call.
    return Payouts::oweSaved(
        owner, reward.Ile, [reward](PlayerData& record, int count) { enterPieces(record, reward, count); },
        [reward](int count) { showPieces(reward, count); });
}

Payout oweChest(Component& owner, Rewards contents, std::function<void()> paid) {
    // Takes no count, so the chest is paid as a whole.
    return Payouts::oweSaved(
        owner, [contents](PlayerData& record) { enterAll(record, contents); },
        [contents, paid = std::move(paid)] {
            showAll(contents);
            if (paid) paid();
        });
}

namespace ChestDraw {

Rewards drawChest(RodzajNagrody kind) {
    // Kinds other than EpicChest all take the common draw.
    return kind == EpicChest ? WybranieNagrodEEpicSkrzynia() : WybranieNagrodCoomonChees();
}

Rewards WybranieNagrodCoomonChees() {
    // The upper bound is exclusive, so this makes one or two slots, which generate then fills. Two
    // equal draws merge: two coin packs become one reward of 500.
    Rewards rewards(static_cast<std::size_t>(Random::range(1, 3)));
    std::ranges::generate(rewards, AbloMalyCoinPackAlboJednostkaAlboUpgrade);
    return JesliNagrodaTaSamaToSumujeje(rewards);
}

Rewards WybranieNagrodEEpicSkrzynia() {
    // A copy, because the next line appends to it and the shared list must stay as it is.
    std::vector<StoreItem*> fighters = helper().ST_CastleDefence;
    std::ranges::copy(helper().ST_CombatUnits, std::back_inserter(fighters));
    logInfo("WszystkieJednostkiDoWalki {}", fighters.size());

    Rewards rewards;
    // The picks are independent, so one fighter can come up twice and is merged into a reward of
    // 2. If both lists were empty, the four fallbacks would merge into 400 coins.
    for (int i = 0; i < epicFighters; ++i) rewards.push_back(piecesOfAny(fighters, 1));
    rewards.push_back(piecesOfAny(helper().ST_PowerUps, epicPowerUps));
    return JesliNagrodaTaSamaToSumujeje(rewards);
}

NagrodaClass AbloMalyCoinPackAlboJednostkaAlboUpgrade() {
    enum { currency, piece, tokens, choices };
    // `choices` counts the enumerators before it, so the range gives 0, 1 or 2; a new kind of draw
    // belongs ahead of it.
    const int choice = Random::range(0, int{choices});
    if (choice == currency) return Random::range(0, 2) == 0 ? gemPack : coinPack;
    const std::vector<StoreItem*> needy = ListaObiektowKtoreWymagajaTookenaDoUpgraduiSaOdblokowane();
    // When no item needs tokens, this choice falls through to a piece of an unlocked item.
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
        // Drops items at their last level: with 5 entries in CenaUpgrade, level 3 stays and level
        // 4 goes.
        return !item->WymagaUpgrTokenuDoUpgradowania || item->PoziomUpgradu >= countOf(item->CenaUpgrade) - 1;
    });
    // Added after the filter above, so neither the unlock test nor the level test applies to it;
    // the token limit below still does.
    items.push_back(helper().AllStoreItemsDictionary.at(ItemsName::Residents1));
    std::erase_if(items, [](const StoreItem* item) { return item->TokenyUpgrade >= item->TokenyUpgradeMax; });
    return items;
}

Rewards JesliNagrodaTaSamaToSumujeje(const Rewards& rewards) {
    Rewards merged;
    for (const NagrodaClass& reward : rewards) {
        const auto same = std::ranges::find_if(merged, [&](const NagrodaClass& earlier) {
            // Coins match whatever their item field holds; other kinds need the same item too.
            // Coins 250, one piece, coins 250 become coins 500 and one piece.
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
