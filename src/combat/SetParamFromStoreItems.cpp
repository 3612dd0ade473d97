/*
 * Copies the figures of a store item's current upgrade level into the object's health, weapons,
 * sight and production interval.
 */
#include "combat/SetParamFromStoreItems.h"

#include "behaviour/TreeVariables.h"
#include "combat/Damage.h"
#include "combat/Life_.h"
#include "data/StoreItem.h"
#include "inhabitants/GeneratorRzeczy.h"

namespace oakhallow {

void SetParamFromStoreItems::onCreate() {
    if (LifeSkr) LifeSkr->SetLife(St->currentHealth());
    for (const Ref<Node>& weapon : ObjWithISetDamage) passDamage(weapon, St->currentDamage());
    if (St->ShowRange) {
        if (Bh) (*Bh)[vars::JakDalekoWidzi] = St->currentRange();
        for (const Ref<Node>& weapon : ObjWithRange) passRange(weapon, St->currentRange());
    }
    // The level has to index into `Production_time`; at or past its end, the generator keeps the
    // interval it has.
    if (GenRz && St->ShowProductionTime && St->PoziomUpgradu < countOf(St->Production_time)) {
        GenRz->CoIleTworze = St->currentProductionTime();
    }
}

}  // namespace oakhallow
