/*
 * Plans a whole world from the roster and the difficulty curve. It lists combinations of three
 * kinds in the order in which the roster unlocks them, cuts that list into levels of three waves,
 * and turns each combination into a wave. Every wave starts with one unit a group and is then
 * filled up to the level's budget. The result replaces the plan in the shared wave pack.
 */
#include "enemies/UstalanieFalWrogaProced.h"

#include "enemies/DifficultyController.h"

namespace oakhallow {
namespace {

constexpr int wavesPerLevel = 3;
constexpr int combinationsPerKind = 12;
constexpr int thirdMemberStep = 3;  // A wave's last group comes from every third kind of the roster.
constexpr int usualCap = 1000;
constexpr int maxFillingPasses = 1000;
constexpr float budgetPerSecond = 1.1f;
constexpr float shortestWave = 10, longestWave = 160;

}  // namespace

void UstalanieFalWrogaProced::AllCombinations2() {
    AllWrogowie.clear();
    for (const EnemyDetails* kind : BiliotekaWrogowSkr->AllEnemys) AllWrogowie.push_back(kind->Name);
    // Forgotten on each run, so that kinds count as new again.
    ListaWrogaOdblokowanych.clear();
    // Must come before any wave is built, because costs and caps are looked up in this dictionary.
    BiliotekaWrogowSkr->Inicialize();

    const std::vector<Combination> combinations = orderedCombinations();
    std::vector<InvasionSchedule>& plan = EnemyWavePackSkr->LevelSetsPack;
    // A roster of 13 different kinds yields 1 + 3 + 5 combinations for the first three and 12 for
    // each of the other ten: 129 in all, or 43 levels.
    plan.assign(combinations.size() / wavesPerLevel, {});
    for (int level = 0; level < countOf(plan); ++level) {
        const int budget = KrzywaTrudnosci->GetDifficultyForLevel(level + 1) / 2;
        // Shared by the level's waves: once one brings a new kind, the groups added after it in
        // that level get the first-time cap too.
        bool bringsNewKind = false;
        for (int i = 0; i < wavesPerLevel; ++i) {
            Wave wave = startWave(combinations[level * wavesPerLevel + i], level, bringsNewKind);
            // A budget of 22 gives 20 seconds; below 11 the shortest wave applies, above 176 the
            // longest.
            wave.TimeToNextWave = std::clamp(static_cast<float>(budget) / budgetPerSecond, shortestWave, longestWave);
            fill(wave, budget);
            plan[level].AddWave(std::move(wave));
        }
    }
}

std::vector<UstalanieFalWrogaProced::Combination> UstalanieFalWrogaProced::orderedCombinations() const {
    std::vector<Combination> candidates;
    for (NameEnum first : AllWrogowie) {
        for (NameEnum second : AllWrogowie) {
            for (std::size_t third = 0; third < AllWrogowie.size(); third += thirdMemberStep) {
                candidates.push_back({first, second, AllWrogowie[third]});
            }
        }
    }

    std::vector<NameEnum> unlocked;
    std::vector<Combination> ordered;
    for (NameEnum kind : AllWrogowie) {
        unlocked.push_back(kind);
        std::ranges::copy(SzukamOdblokowanychWrogow(unlocked, candidates), std::back_inserter(ordered));
    }
    return ordered;
}

std::vector<UstalanieFalWrogaProced::Combination> UstalanieFalWrogaProced::SzukamOdblokowanychWrogow(
    const std::vector<NameEnum>& unlocked, std::vector<Combination>& candidates) {
    const auto possible = [&](const Combination& kinds) {
        return std::ranges::all_of(kinds, [&](NameEnum kind) { return contains(unlocked, kind); });
    };
    std::vector<Combination> found;
    std::ranges::copy_if(candidates, std::back_inserter(found), possible);
    // Takes out all that are possible now, even those thinned out below, so each later kind
    // contributes only combinations that include it.
    std::erase_if(candidates, possible);

    // A fixed seed makes the thinning, and so the plan, the same on every run.
    Random::seed(1);
    while (countOf(found) > combinationsPerKind) found.erase(found.begin() + Random::range(0, countOf(found)));
    Random::reseedFromClock();
    return found;
}

Wave UstalanieFalWrogaProced::startWave(const Combination& kinds, int levelIndex, bool& levelBringsNewKind) {
    Wave wave(shortestWave);
    for (NameEnum kind : kinds) {
        if (!contains(ListaWrogaOdblokowanych, kind)) {
            levelBringsNewKind = true;
            ListaWrogaOdblokowanych.push_back(kind);
        }
        const int cap = levelBringsNewKind ? details(kind).MaxLiczbaNaPierwszyRaz : usualCap;
        // A kind named twice in a combination makes two groups. The first level stays at one unit
        // a group.
        wave.AddEnemy({.Name = kind, .Ile = 1, .SetMaxIlosc = levelIndex == 0 ? 1 : cap});
    }
    return wave;
}

void UstalanieFalWrogaProced::fill(Wave& wave, int budget) const {
    // The units already in the wave are paid for first; if they use up the budget, nothing is
    // added.
    for (const Wrogowie& group : wave.PaczkaWrogowDoFali) budget -= details(group.Name).LifeDlaTrudnosci;

    // Adds one unit to each group in turn. The pass limit ends the loop when all groups are full
    // but budget remains.
    for (int pass = 0; pass < maxFillingPasses && budget >= 1; ++pass) {
        for (Wrogowie& group : wave.PaczkaWrogowDoFali) {
            const EnemyDetails& kind = details(group.Name);
            if (group.Ile >= std::min(group.SetMaxIlosc, kind.MaxLiczbaWFali)) continue;
            ++group.Ile;
            budget -= kind.LifeDlaTrudnosci;
            // The unit that overdraws the budget stays: three groups at cost 2 with a budget of 11
            // end with two units each, costing 12.
            if (budget < 0) return;
        }
    }
}

const EnemyDetails& UstalanieFalWrogaProced::details(NameEnum name) const {
    return *BiliotekaWrogowSkr->EnemyDictionary.at(name);
}

}  // namespace oakhallow
