/*
 * Works out an enemy's numbers once, at creation, and hands them to its life and its weapons.
 */
#include "enemies/SetParametryFromDetailsEnemy.h"

#include "combat/Damage.h"
#include "combat/Life_.h"
#include "data/DataCr.h"

namespace oakhallow {

void SetParametryFromDetailsEnemy::onCreate() {
    constexpr float extraLifePerWorld = 0.2f;
    constexpr int extraDamagePerWorld = 2, damageCap = 50;

    adjustedLife = enemyDetails->Life;
    adjustedDamage = enemyDetails->Damage;
    // In world 2 a life of 10 gains 10 * 0.2 * 2 = 4 and a damage of 5 becomes 9. The damage cap
    // applies only in this branch.
    if (const int world = std::min(playerData().PoziomTrudnosci, strongestWorld); world >= 2) {
        adjustedLife +=
            static_cast<int>(static_cast<float>(adjustedLife) * extraLifePerWorld * static_cast<float>(world));
        adjustedDamage = std::clamp(adjustedDamage + extraDamagePerWorld * world, 0, damageCap);
    }

    LifeSkr->SetLife(adjustedLife);
    for (Ref<Node> weapon : ObjWithISetDamage) passDamage(weapon, adjustedDamage);
}

}  // namespace oakhallow
