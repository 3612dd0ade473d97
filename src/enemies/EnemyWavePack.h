#pragma once

#include <vector>

#include "enemies/EnemyDetails.h"

namespace oakhallow {

/// A group of enemies of one kind.
struct Wrogowie {
    EnemyDetails::NameEnum Name{};
    int Ile = 0;          ///< How many.
    int SetMaxIlosc = 0;  ///< How many the planner may make it.

    bool operator==(const Wrogowie&) const = default;
};

/// The groups that attack together.
struct Wave {
    std::vector<Wrogowie> PaczkaWrogowDoFali;  ///< In the order in which they come.
    float TimeToNextWave = 0;                  ///< Seconds from this wave's start to the next one's, at the most.

    explicit Wave(float timeToNextWave) : TimeToNextWave(timeToNextWave) {}
    void AddEnemy(Wrogowie group) { PaczkaWrogowDoFali.push_back(group); }
    bool operator==(const Wave&) const = default;
};

/// The waves of one level.
struct InvasionSchedule {
    std::vector<Wave> WavePack;

    void AddWave(Wave wave) { WavePack.push_back(std::move(wave)); }
    bool operator==(const InvasionSchedule&) const = default;
};

/// The plan of a whole world.
class EnemyWavePack {
public:
    std::vector<InvasionSchedule> LevelSetsPack;  ///< One entry a stage; its size is the length of a world.

    /// Replaces the plan by ten simple sample levels.
    void SwtorzZEstawyWrogow();
};

}  // namespace oakhallow
