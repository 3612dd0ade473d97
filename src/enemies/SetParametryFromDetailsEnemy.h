#pragma once

#include <vector>

#include "enemies/EnemyDetails.h"

namespace oakhallow {

class Life_;

/// Gives an enemy the life and damage of its kind, raised from the second world on.
class SetParametryFromDetailsEnemy : public Component {
public:
    const EnemyDetails* enemyDetails = nullptr;
    Ref<Life_> LifeSkr;
    std::vector<Ref<Node>> ObjWithISetDamage;  ///< Its weapons.
    int adjustedLife = 0;
    int adjustedDamage = 0;

private:
    void onCreate() override;
};

}  // namespace oakhallow
