#include "content/catalogue/Catalogue.h"

#include <cmath>
#include <deque>

#include "content/catalogue/ItemTemplates.h"
#include "data/ConsumbleInLevel.h"
#include "data/ItemSets.h"
#include "data/StoreItem.h"

namespace oakhallow {
namespace {

using enum ItemsName;
using Kind = StoreItem::Rodzaj;

/// A figure at upgrade level 0 and what each level adds to it. One that starts at 0 is not a stat of the item.
template <class T>
struct Series {
    T first{};
    T step{};
};

struct Entry {
    ItemsName name;
    Kind kind;
    int levels = 10;
    int boxes = 0;  ///< Of a wall, whose levels and hit points follow from it.
    Series<int> price{};
    int copy = 0;  ///< One more copy: coins to produce it, or gems for a power-up. 0: not for sale.
    Series<int> life{};
    Series<int> damage{};
    Series<float> range{};
    Series<float> generation{};  ///< Seconds between the blocks that it adds to the queue.
    Series<float> production{};  ///< Seconds between the things that it makes in the castle.
    std::vector<ItemsName> produces{};
    bool starter = false;
    bool tokens = false;
    int stage = 0;  ///< The stage that unlocks a power-up.
};

/// The order decides the game. Positions 0 to 5 make the first level, and position p from 6 on unlocks at stage
/// 2p - 9. No stage reaches the last six, so they hold the power-ups, which name their own.
std::vector<Entry> entries() {
    constexpr Kind wall = Kind::MatBudowlane;
    constexpr Kind defence = Kind::CastleDefence;
    constexpr Kind unit = Kind::CombatUnits;
    constexpr Kind powerUp = Kind::PowerUps;
    // clang-format off
    return {
        {.name = Residents1, .kind = Kind::Krol, .price = {60, 60}, .life = {60, 25}, .starter = true, .tokens = true},
        {.name = Wall1, .kind = wall, .boxes = 3, .price = {6, 3}, .copy = 20, .starter = true},
        {.name = Wall2, .kind = wall, .boxes = 4, .price = {6, 2}, .copy = 25, .starter = true},
        {.name = Wall3, .kind = wall, .boxes = 4, .price = {6, 2}, .copy = 25, .starter = true},
        {.name = Units1, .kind = unit, .price = {40, 50}, .copy = 40, .life = {24, 5}, .damage = {3, 1}, .starter = true},
        {.name = Residents2, .kind = Kind::CastleResidence, .levels = 1, .life = {10}, .production = {16},
         .produces = {Wall1, Wall2, Wall3}, .starter = true},

        {.name = CastleDefence1, .kind = defence, .price = {50, 60}, .copy = 50, .damage = {3, 1}, .range = {5, 0.25f}},
        {.name = Wall4, .kind = wall, .boxes = 4, .price = {6, 2}, .copy = 25},
        {.name = Units2, .kind = unit, .price = {50, 60}, .copy = 50, .life = {12, 4}, .damage = {3, 1}, .range = {5.5f, 0.25f}},
        {.name = CastleDefence2, .kind = defence, .price = {50, 45}, .copy = 60, .damage = {4, 1}},
        {.name = WiezaKamienie, .kind = defence, .price = {50, 40}, .copy = 70, .damage = {12, 4}},

        {.name = AllWalls, .kind = Kind::AllBudowlane, .levels = 1, .generation = {24}},
        {.name = Wall_MaleL, .kind = wall, .boxes = 3, .price = {4, 2}, .copy = 20},
        {.name = Armata1, .kind = defence, .price = {80, 60}, .copy = 90, .damage = {18, 4}, .range = {6.5f, 0.25f}},
        {.name = Residents3, .kind = unit, .price = {70, 50}, .copy = 100, .life = {24, 6}, .production = {24, -1.5f},
         .produces = {Units1}},
        {.name = Wieza1, .kind = defence, .price = {90, 70}, .copy = 100, .damage = {8, 2}, .range = {6.5f, 0.25f}},

        {.name = Wall5, .kind = wall, .boxes = 4, .price = {4, 1}, .copy = 25},
        {.name = Miotacz1, .kind = defence, .price = {90, 60}, .copy = 110, .damage = {4, 1}},
        {.name = Units3, .kind = unit, .price = {90, 60}, .copy = 120, .life = {70, 15}, .damage = {12, 3}, .tokens = true},
        {.name = CastleDefence3, .kind = defence, .price = {80, 50}, .copy = 70, .damage = {8, 2}},
        {.name = ResMagik, .kind = unit, .price = {110, 70}, .copy = 140, .life = {24, 6},
         .range = {6, 0.25f}, .tokens = true},

        {.name = Wall6, .kind = wall, .boxes = 5, .price = {3, 1}, .copy = 30},
        {.name = WiezaWartownicza1, .kind = defence, .price = {120, 70}, .copy = 140, .damage = {8, 2}, .range = {7, 0.25f}},
        {.name = MiotBlota1, .kind = defence, .price = {110, 70}, .copy = 120, .damage = {6, 2}, .range = {6, 0.25f}},
        {.name = Armata2, .kind = defence, .price = {140, 90}, .copy = 180, .damage = {40, 8}, .range = {7, 0.25f},
         .tokens = true},
        {.name = CastleDefence4, .kind = defence, .price = {140, 90}, .copy = 170, .damage = {36, 8}, .range = {8, 0.25f}},
        {.name = ResFrozenMan, .kind = unit, .price = {160, 100}, .copy = 200, .life = {160, 30}, .damage = {24, 5}},

        {.name = PowerUps1, .kind = powerUp, .price = {50, 40}, .copy = 8, .damage = {40, 10}, .stage = 4},
        {.name = PowerUps2, .kind = powerUp, .price = {60, 40}, .copy = 8, .damage = {80, 20}, .stage = 8},
        {.name = PowerUps3, .kind = powerUp, .price = {80, 50}, .copy = 16, .damage = {16, 4}, .stage = 14},
        {.name = PowerUps4, .kind = powerUp, .price = {80, 50}, .copy = 12, .damage = {8, 3}, .stage = 20},
        {.name = PowerUps5_Chmura, .kind = powerUp, .price = {100, 60}, .copy = 20, .damage = {24, 5}, .stage = 26},
        {.name = PowerUps6, .kind = powerUp, .price = {120, 70}, .copy = 24, .damage = {100, 20}, .stage = 32},
    };
    // clang-format on
}

/// How far the prices rise above what the price series alone asks: by a factor that grows with the fourth power of the
/// level's share of the price list, from 1 at level 0 to this at its last entry. That entry is never charged, as an
/// item at its top level has no upgrade left, so the dearest upgrade that is paid for costs 7.9 times its series price
/// on an item of 10 levels, and 10.5 to 11.1 times on a wall, whose longer list ends in smaller steps. The first levels
/// keep their prices, and the top ones are still to be saved for in the third world.
constexpr float topPriceGrowth = 12;

void setStats(StoreItem& item, const Entry& entry) {
    constexpr int upgradesPerBox = 9;
    const int levels = entry.boxes > 0 ? entry.boxes * upgradesPerBox + 1 : entry.levels;
    item.SetPrice(levels, entry.price.first, entry.price.step);
    const auto lastStep = static_cast<float>(std::max<std::size_t>(item.CenaUpgrade.size(), 2) - 1);
    for (std::size_t level = 0; level < item.CenaUpgrade.size(); ++level) {
        const float growth = 1 + (topPriceGrowth - 1) * std::pow(static_cast<float>(level) / lastStep, 4.0f);
        item.CenaUpgrade[level] = static_cast<int>(std::lround(static_cast<float>(item.CenaUpgrade[level]) * growth));
    }
    item.SetHP(levels, entry.life.first, entry.life.step);
    item.SetDamage(levels, entry.damage.first);
    item.SetRange(levels, entry.range.first);
    for (std::size_t level = 0; level < item.CenaUpgrade.size(); ++level) {
        item.Damage[level] += entry.damage.step * static_cast<int>(level);
        item.Range[level] += entry.range.step * static_cast<float>(level);
    }
    item.SetSelfGenerationTime(levels, entry.generation.first, -entry.generation.step);
    item.SetProductionTime(levels, entry.production.first, -entry.production.step);
    if (entry.boxes > 0) {
        item.SetHPForWalls(entry.boxes);
        item.HealthPoint.resize(item.CenaUpgrade.size());
    }

    item.ShowHealthPoints = item.HealthPoint.front() > 0;
    item.ShowDamage = entry.damage.first > 0;
    item.ShowRange = entry.range.first > 0;
    item.ShowSelfGenerationTime = entry.generation.first > 0;
    item.ShowProductionTime = entry.production.first > 0;
}

StoreItem makeItem(const Entry& entry) {
    StoreItem item;
    item.name = "ST_" + toString(entry.name);
    item.itemName = entry.name;
    item.JakiRodzaj = entry.kind;
    item.Krol = entry.kind == Kind::Krol;
    item.OdRazuDostepny = entry.starter;
    item.DostepnyOdLewelu = entry.stage;
    item.SelfGenerating = entry.generation.first > 0;
    item.WymagaUpgrTokenuDoUpgradowania = entry.tokens;
    item.ConsumableAndCanBePurchasedOnLevel = entry.kind == Kind::PowerUps;
    item.BuyExtra_Allow = entry.copy > 0;
    item.CenaZaBuyExtra = entry.copy;
    setStats(item, entry);
    return item;
}

/// Owns the assets; a deque never moves them.
class Catalogue {
public:
    Catalogue() {
        const std::vector<Entry> table = entries();
        for (const Entry& entry : table) {
            StoreItem& item = items_.emplace_back(makeItem(entry));
            if (entry.kind == Kind::PowerUps)
                item.ConsumbleInLevelOS = &consumables_.emplace_back(ConsumbleInLevel{&item, {}, {}});
            inOrder.push_back(&item);
        }
        for (const Entry& entry : table) {
            for (ItemsName product : entry.produces) find(entry.name)->RzeczyKtoreProdukuje.push_back(find(product));
        }
    }

    StoreItem* find(ItemsName name) const {
        for (StoreItem* item : inOrder) {
            if (item->itemName == name) return item;
        }
        return nullptr;
    }

    std::vector<StoreItem*> inOrder;

private:
    std::deque<StoreItem> items_;
    std::deque<ConsumbleInLevel> consumables_;
};

Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

PaczkaZasobow* generatedSets() {
    static PaczkaZasobow package{.ZapetlajWNieskonczonosc = true, .ListaZasobow = {}};
    return &package;
}

}  // namespace

StoreItem* storeItem(ItemsName name) { return catalogue().find(name); }

ConsumbleInLevel* consumable(ItemsName name) {
    const StoreItem* item = storeItem(name);
    return item ? item->ConsumbleInLevelOS : nullptr;
}

const std::vector<StoreItem*>& allStoreItems() {
    static bool dressed = false;
    if (!std::exchange(dressed, true)) {
        for (StoreItem* item : catalogue().inOrder) giveTemplates(*item);
    }
    return catalogue().inOrder;
}

BibliotekaZasobow* itemSetLibrary() {
    static BibliotekaZasobow library{{generatedSets()}, {}};
    return &library;
}

ZasobyCreator* itemSetCreator() {
    static ZasobyCreator creator{
        .ZasobyNaStart = generatedSets(), .IleRodzajowWalls = 5, .IleRodzajowCastleDefense = 3, .IleRodzajowUnitis = 2};
    return &creator;
}

}  // namespace oakhallow
