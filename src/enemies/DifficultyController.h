#pragma once

#include <vector>

#include "platform/core/Curve.h"

namespace oakhallow {

/// Turns a level into a number that grows along curves, one curve for each cycle of levels.
/// It gives the waves their budgets and the upgrades their prices.
class DifficultyController {
public:
    /// Whether each cycle starts from the height at which the last one ended.
    bool CalyCzasZwiekszajPoPrzekroczeniuCoIleLeweli = true;
    std::vector<Curve> difficultyCurves;  ///< Laid out over the times 0 to 1, and used in turn.
    float Mnoznik = 1;                    ///< Scales the curves, but not the extra for completed cycles.
    int CoIleLeweli = 10;                 ///< Levels in a cycle.

    // What a computation works with.
    float time = 0;       ///< The level's place in its cycle.
    float offset = 0;     ///< The sum of the end values of the curves passed.
    int EnemysToAdd = 0;  ///< The extra for completed cycles.
    int numEnemies = 0;   ///< The scaled value of the curve.
    int currentCurveIndex = 0;

    /// The value of a level, counted from 1.
    int GetDifficultyForLevel(int level);

private:
    void DifficultyForLevel(int levelIndex);
    void GetNumEnemies();
};

}  // namespace oakhallow
