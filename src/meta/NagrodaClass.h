#pragma once

#include <vector>

#include "shared/Payouts.h"

namespace oakhallow {

class StoreItem;

/// The kinds of reward.
enum class RodzajNagrody {
    Coins,
    Jednostki,  ///< Pieces of a store item.
    UpgradeToken,
    CommonChest,
    RareChest,
    EpicChest,
    Gems,
};

/// One reward: so many of something.
struct NagrodaClass {
    enum RodzajNagrody RodzajNagrody = RodzajNagrody::Jednostki;
    class StoreItem* StoreItem = nullptr;  ///< What pieces and tokens are for.
    int Ile = 0;                           ///< The count.

    bool isChest() const;
    /// Whether it is pieces or tokens of an item.
    bool isForItem() const;
    bool operator==(const NagrodaClass&) const = default;
};

using Rewards = std::vector<NagrodaClass>;

/// Puts the reward into the player's record, without show and without saving. Of a chest, it gives the contents.
void grant(const NagrodaClass& reward);

/// Owes the reward piece by piece, and a chest's contents, drawn now, at once; the save file holds it from now on.
Payout owe(Component& owner, const NagrodaClass& reward);
/// Owes the contents of a chest that has been drawn already, at once, so that the file holds what its page shows.
/// `paid` runs when they are paid rather than handed over to that page.
Payout oweChest(Component& owner, Rewards contents, std::function<void()> paid = {});

/// What chests hold.
namespace ChestDraw {

/// What a chest of that kind holds: a rare one holds what a common one does.
Rewards drawChest(RodzajNagrody kind);
/// One or two single draws: the contents of a common or a rare chest.
Rewards WybranieNagrodCoomonChees();
/// Three defences or fighters and three of one power-up, unlocked or not.
Rewards WybranieNagrodEEpicSkrzynia();
/// A single draw: a pack of coins or gems, an unlocked item, or tokens.
NagrodaClass AbloMalyCoinPackAlboJednostkaAlboUpgrade();
/// The unlocked walls, defences, fighters and power-ups.
std::vector<StoreItem*> OdblokowaneJEdnostki();
/// The king and the unlocked items that still need tokens for their next upgrade.
std::vector<StoreItem*> ListaObiektowKtoreWymagajaTookenaDoUpgraduiSaOdblokowane();
/// Adds up equal rewards at the place of the first.
Rewards JesliNagrodaTaSamaToSumujeje(const Rewards& rewards);

}  // namespace ChestDraw

}  // namespace oakhallow
