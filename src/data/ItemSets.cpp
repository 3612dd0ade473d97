/*
 * Decides which blocks a level starts with and from which stage each item is unlocked.
 * ZasobyCreator fills one package with sets drawn from the front of the catalogue, and
 * BibliotekaZasobow looks levels up in its list of packages through PaczkaZasobow::setIndexFor().
 * The unlock search reads the sets themselves, so generated sets must be in place before
 * Inicialize() runs.
 */
#include "data/ItemSets.h"

#include "data/StoreItem.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

using Rodzaj = StoreItem::Rodzaj;

constexpr int levelsSearched = 500;
constexpr int levelsGenerated = 100;
constexpr int itemsInFirstPool = 6;  ///< One more joins every second level.

/// How many blocks a level gives of an item drawn for it.
int drawnCount(const StoreItem& item, int level) {
    switch (item.JakiRodzaj) {
        case Rodzaj::MatBudowlane: return level < 6 ? 4 : 2;
        case Rodzaj::CastleDefence: return level == 0 && item.itemName == ItemsName::WiezaKamienie ? 1 : 2;
        // Level 0 gives 1, levels 1 to 10 give 4, and level 11 onward gives 2.
        default: return level == 0 ? 1 : level <= 10 ? 4 : 2;
    }
}

}  // namespace

// The position comes from the level itself, not from its distance to OdKtoregoLevelu: a package of
// 4 sets that serves from level 10 starts with set 2. Looping lifts only the upper bound, so with
// 100 sets level 250 gets set 50. The test for an empty list also keeps the remainder from
// dividing by zero.
int PaczkaZasobow::setIndexFor(int level) const {
    const bool inRange = level >= OdKtoregoLevelu && (level < DoKtoregoLevelu || ZapetlajWNieskonczonosc);
    return inRange && level >= 0 && !ListaZasobow.empty() ? level % countOf(ListaZasobow) : -1;
}

void BibliotekaZasobow::WbierzZestItesmowNaPodstawieLewlu(int KtoryLevel) {
    for (const PaczkaZasobow* package : ListaPaczekZasobow) {
        const int index = package->setIndexFor(KtoryLevel);
        if (index < 0) continue;
        logInfo("Tu {}KtoryZestaw {}", KtoryLevel, index);
        WybranyZestItemsow = package->ListaZasobow[static_cast<std::size_t>(index)];
        return;
    }
}

void BibliotekaZasobow::Inicialize() {
    for (StoreItem* item : helper().AllStoreItems) SprawdzODKtoregoLeweluJestemDostepny(item);
}

// A power-up keeps its state, and one already unlocked is not searched for. Any other item starts
// afresh: stage 0 if it is available at once, otherwise locked and at neverByStage, which remains
// if no set holds it. Levels are tried upward, so the earliest one wins.
void BibliotekaZasobow::SprawdzODKtoregoLeweluJestemDostepny(StoreItem* St) {
    if (St->JakiRodzaj == Rodzaj::PowerUps) {
        if (St->IsUnlocked) return;
    } else {
        St->DostepnyOdLewelu = St->OdRazuDostepny ? 0 : StoreItem::neverByStage;
        if (St->OdRazuDostepny) return;
        St->IsUnlocked = false;
    }
    for (int level = 0; level < levelsSearched; ++level) {
        if (CzyBerzieWDanymLewelu(level, St)) return;
    }
}

bool BibliotekaZasobow::CzyBerzieWDanymLewelu(int KtoryLevel, StoreItem* St) {
    for (const PaczkaZasobow* package : ListaPaczekZasobow) {
        const int index = package->setIndexFor(KtoryLevel);
        if (index < 0) continue;
        for (const ItemsDetails& entry : package->ListaZasobow[static_cast<std::size_t>(index)].ListaZasobow) {
            if (entry.ST != St) continue;
            // Levels count from 0 and stages from 1, so an item found at level 4 opens at stage 5.
            St->DostepnyOdLewelu = KtoryLevel + 1;
            return true;
        }
    }
    return false;
}

void ZasobyCreator::TworzenieZasobow() {
    const std::vector<StoreItem*>& catalogue = helper().AllStoreItems;
    ZasobyNaStart->ListaZasobow.clear();
    for (int level = 0; level < levelsGenerated; ++level) {
        // Levels 0 and 1 draw from 6 items, levels 2 and 3 from 7. A catalogue of 20 items lasts
        // through level 29; level 30 would need 21, so the package then ends at 30.
        const int poolSize = itemsInFirstPool + level / 2;
        if (countOf(catalogue) < poolSize) {
            ZasobyNaStart->DoKtoregoLevelu = level;
            return;
        }
        std::vector<StoreItem*> pool(catalogue.begin(), catalogue.begin() + poolSize);
        // Filtered after the cut, so a king or a power-up still takes up a place and the pool may
        // be smaller than poolSize.
        std::erase_if(pool, [](const StoreItem* item) { return item->Krol || item->JakiRodzaj == Rodzaj::PowerUps; });

        // Seeding by level makes each set independent of the draws before it. The clock seed
        // afterwards keeps later random numbers from repeating at every start.
        Random::seed(level);
        ZasobyNaStart->ListaZasobow.push_back(drawSet(level, std::move(pool)));
        Random::reseedFromClock();
    }
}

ZestawItemsow ZasobyCreator::drawSet(int level, std::vector<StoreItem*> pool) const {
    ZestawItemsow set;
    // Draws up to `kinds` different items, or fewer when the pool runs short. Each one also leaves
    // the pool, so the extra added at the end cannot repeat it.
    const auto draw = [&](Rodzaj kind, int kinds) {
        std::vector<StoreItem*> candidates = pool;
        std::erase_if(candidates, [kind](const StoreItem* item) { return item->JakiRodzaj != kind; });
        for (; kinds > 0 && !candidates.empty(); --kinds) {
            StoreItem* item = Random::pick(candidates);
            set.ListaZasobow.push_back({item, drawnCount(*item, level)});
            removeFirst(candidates, item);
            removeFirst(pool, item);
        }
    };
    draw(Rodzaj::MatBudowlane, IleRodzajowWalls);
    draw(Rodzaj::CastleDefence, IleRodzajowCastleDefense);
    draw(Rodzaj::CombatUnits, IleRodzajowUnitis);

    // The newest item left over comes as an extra, so that each is met as soon as it joins the pool.
    if (!pool.empty()) {
        if (level == 0) logInfo("XXXTUU{} {}", level, pool.size());
        set.ListaZasobow.push_back({pool.back(), level == 0 ? 2 : 1});
    }
    return set;
}

}  // namespace oakhallow
