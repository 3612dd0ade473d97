#pragma once

#include <array>
#include <vector>

#include "enemies/EnemyWavePack.h"

namespace oakhallow {

class DifficultyController;

/// The wave planner. It writes the same plan on every run: the kinds join one by one, each wave mixes three of them,
/// and the level's budget decides how many come.
class UstalanieFalWrogaProced {
public:
    using NameEnum = EnemyDetails::NameEnum;
    using Combination = std::array<NameEnum, 3>;

    BiliotekaWrogow* BiliotekaWrogowSkr = nullptr;    ///< The roster.
    DifficultyController* KrzywaTrudnosci = nullptr;  ///< Gives each level's budget.
    EnemyWavePack* EnemyWavePackSkr = nullptr;        ///< The plan that it writes.
    std::vector<NameEnum> ListaWrogaOdblokowanych;    ///< The kinds placed in the plan so far.
    std::vector<NameEnum> AllWrogowie;                ///< All kinds, in the roster's order.

    /// Rebuilds the plan.
    void AllCombinations2();

    /// Takes the candidates made of unlocked kinds out of the list, and returns a dozen of them at the most.
    static std::vector<Combination> SzukamOdblokowanychWrogow(const std::vector<NameEnum>& unlocked,
                                                              std::vector<Combination>& candidates);

private:
    std::vector<Combination> orderedCombinations() const;
    Wave startWave(const Combination& kinds, int levelIndex, bool& levelBringsNewKind);
    void fill(Wave& wave, int budget) const;
    const EnemyDetails& details(NameEnum name) const;
};

}  // namespace oakhallow
