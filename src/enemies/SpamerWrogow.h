#pragma once

#include <array>
#include <vector>

#include "enemies/EnemyWavePack.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

/// The wave spawner: sends the stage's waves in from the screen's edges, and wins the level when the last enemy is
/// gone.
class SpamerWrogow : public Component {
public:
    static inline Ref<SpamerWrogow> instance;

    BiliotekaWrogow* biliotekaWrogow = nullptr;   ///< The roster.
    EnemyWavePack* WavePackNaStart = nullptr;     ///< The plan of all stages.
    std::vector<Ref<Node>> PoolaAllDoZesp;        ///< Only its size is logged.
    std::array<Ref<Node>, 2> SpamPozLAndR;        ///< Where walkers enter: left, right.
    std::array<Ref<Node>, 2> SpamPozSrodekLAndR;  ///< Where flyers enter: left, right.
    int KtoraFala = 0;                            ///< Waves started in this level.
    int IleFalDOSpamowania = 5;                   ///< Waves in this level.
    InvasionSchedule PlanInwazjiNaTenPoziom;      ///< The waves still to come.
    float PrzerwaMidzyFalami = 0;                 ///< Seconds from the current wave's start to the next one's.
    bool KoniecSpamowaniaFali = false;            ///< Every unit of every wave has entered.
    int IleWrogowDoZespPozsotalo = 0;             ///< Groups not yet fully spawned, over all waves under way.

    /// Starts the next wave.
    void StartSpamWave();
    /// Spawns one enemy.
    void SpamujWroga(Ref<Node> prefab, float x, float y);
    /// Moves the four spawn points to the screen's edges.
    void SetSpamPozytions();

private:
    void onCreate() override;
    void onEnable() override;
    void StartGame();
    void GameOver();
    /// Wins the level if the enemy just removed was the last.
    void WrogUsuniety();
    /// Starts one wave after another.
    Routine SpamowanieFallWroga();
    /// Spawns the groups of the wave with this number, counted from 1.
    Routine StartSpamingFale(int number);
    void spawnUnit(const EnemyDetails& kind, int groupSize, int side, int unit);

    RoutineHandle SpamowanieFallWrogaE;
    std::vector<RoutineHandle> StartSpamingFaleE;
};

}  // namespace oakhallow
