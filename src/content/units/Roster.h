#pragma once

#include "enemies/EnemyDetails.h"

namespace oakhallow {

class EnemyWavePack;
class UstalanieFalWrogaProced;

/// All kinds of enemy, in the order in which they join the attack.
BiliotekaWrogow* enemyRoster();

/// One kind of the roster.
EnemyDetails* enemyKind(EnemyDetails::NameEnum name);

/// The waves of every stage. Empty until the planner has run.
EnemyWavePack* wavePlan();

/// The planner that fills `wavePlan` from the roster and the budget curve.
UstalanieFalWrogaProced* wavePlanner();

}  // namespace oakhallow
