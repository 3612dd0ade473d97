/*
 * Computes a level's difficulty by replaying every level before it, because the offset and the
 * curve index build up along the way.
 */
#include "enemies/DifficultyController.h"

#include "platform/core/Lists.h"
#include "platform/core/Math.h"

namespace oakhallow {

int DifficultyController::GetDifficultyForLevel(int level) {
    // Starting from zero makes the result independent of earlier calls; a level of 0 or less gives
    // 0.
    offset = 0;
    EnemysToAdd = 0;
    numEnemies = 0;
    currentCurveIndex = 0;
    for (int levelIndex = 0; levelIndex < level; ++levelIndex) DifficultyForLevel(levelIndex);
    return EnemysToAdd + numEnemies;
}

void DifficultyController::DifficultyForLevel(int levelIndex) {
    const int curveCount = countOf(difficultyCurves);
    // With ten levels in a cycle, index 9 gives time 1, which ends a curve whose last key is at 1;
    // index 10 starts again at 0.1.
    time = static_cast<float>(levelIndex % CoIleLeweli + 1) / static_cast<float>(CoIleLeweli);
    if (!CalyCzasZwiekszajPoPrzekroczeniuCoIleLeweli) offset = 0;

    const Curve::Key end = difficultyCurves.at(currentCurveIndex).lastKey();
    if (time >= end.time) {
        offset += end.value;
        time = 0;
        currentCurveIndex = (currentCurveIndex + 1) % curveCount;
    }

    const int cycles = levelIndex / CoIleLeweli;
    if (cycles >= 1) EnemysToAdd = roundToInt(difficultyCurves[cycles % curveCount].evaluate(1)) * cycles;
    GetNumEnemies();
}

void DifficultyController::GetNumEnemies() {
    const Curve& curve = difficultyCurves[currentCurveIndex];
    numEnemies = roundToInt((curve.evaluate(std::fmod(time, curve.lastKey().time)) + offset) * Mnoznik);
}

}  // namespace oakhallow
