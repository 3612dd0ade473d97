/*
 * Fills the plan with small fixed waves, growing only in the last wave of each level.
 */
#include "enemies/EnemyWavePack.h"

namespace oakhallow {

void EnemyWavePack::SwtorzZEstawyWrogow() {
    constexpr int levels = 10, waves = 3, firstLevelWithKnights = 3, cap = 1000;
    constexpr float secondsToNextWave = 25;

    LevelSetsPack.assign(levels, {});
    for (int level = 0; level < levels; ++level) {
        for (int number = 1; number <= waves; ++number) {
            Wave wave(secondsToNextWave);
            // At index 2 the three waves bring 1, 2 and 5 archers; knights join from index 3, the
            // fourth level.
            wave.AddEnemy({EnemyDetails::NameEnum::Lucznik, number == waves ? number + level : number, cap});
            if (level >= firstLevelWithKnights) wave.AddEnemy({EnemyDetails::NameEnum::Rycerz, number, cap});
            LevelSetsPack[level].AddWave(wave);
        }
    }
}

}  // namespace oakhallow
