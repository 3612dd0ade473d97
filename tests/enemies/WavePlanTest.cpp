/*
 * Checks the difficulty curve on its own, then the wave planner that spends its values. The
 * planner reads the kinds through the roster and the budget through a DifficultyController, and
 * writes its levels into the pack, from which the tests read groups. Flat budgets and equal costs
 * keep the expected numbers easy to work out by hand.
 */
#include "enemies/DifficultyController.h"
#include "enemies/UstalanieFalWrogaProced.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

using Name = EnemyDetails::NameEnum;

TEST(DifficultyController, FollowsItsCurvesFromCycleToCycle) {
    const Curve toHundred{{0, 0}, {1, 100}};
    // One controller answers all the levels of a case in the order listed, and level 31 comes
    // before level 1, so an answer must not depend on earlier calls.
    struct Case {
        const char* what;
        DifficultyController controller;
        std::vector<std::pair<int, int>> values;
    };
    // In the first case level 21 gives 410: 10 from the curve, 200 for two full cycles and 200
    // carried on top. Without carrying, level 11 is 10 + 100 = 110. With Mnoznik 2 it is 110 * 2 +
    // 100 = 320, the carried 100 staying unscaled. In the last case levels 1 and 3 give 2.5 and
    // 7.5, which round to 2 and 8.
    Case cases[] = {
        {"carried",
         {.difficultyCurves = {toHundred}},
         {{31, 610}, {1, 10}, {9, 90}, {10, 100}, {11, 210}, {20, 300}, {21, 410}}},
        {"not carried",
         {.CalyCzasZwiekszajPoPrzekroczeniuCoIleLeweli = false, .difficultyCurves = {toHundred}},
         {{9, 90}, {10, 100}, {11, 110}}},
        {"the extra is not scaled", {.difficultyCurves = {toHundred}, .Mnoznik = 2}, {{1, 20}, {11, 320}}},
        {"two curves take turns",
         {.difficultyCurves = {toHundred, {{0, 5}, {1, 15}}}},
         {{10, 105}, {11, 121}, {21, 325}}},
        {"halves go to even", {.difficultyCurves = {{{0, 0}, {1, 10}}}, .CoIleLeweli = 4}, {{1, 2}, {3, 8}}},
    };
    for (Case& test : cases) {
        for (auto [level, value] : test.values) {
            EXPECT_EQ(test.controller.GetDifficultyForLevel(level), value) << test.what << ", level " << level;
        }
    }
}

/// Thirteen kinds that cost 10 each, and the same budget in every level.
class WavePlanner : public testing::Test {
protected:
    static constexpr Name A{0}, B{1}, C{2};

    WavePlanner() {
        for (int i = 0; i < EnemyDetails::kindCount; ++i) {
            kinds[i] = {.Name = Name{i}, .LifeDlaTrudnosci = 10, .MaxLiczbaNaPierwszyRaz = 2};
            // The roster points into kinds, so a limit changed there later reaches the next plan.
            roster.AllEnemys.push_back(&kinds[i]);
        }
    }

    const std::vector<InvasionSchedule>& planWith(float budget) {
        // Two equal points make the curve flat, and a cycle of 100 levels keeps all 43 inside the
        // first, where nothing is added.
        DifficultyController curve{.difficultyCurves = {{{0, budget}, {1, budget}}}, .CoIleLeweli = 100};
        UstalanieFalWrogaProced{.BiliotekaWrogowSkr = &roster, .KrzywaTrudnosci = &curve, .EnemyWavePackSkr = &pack}
            .AllCombinations2();
        return pack.LevelSetsPack;
    }

    // Levels and waves count from 1 here, and at() throws for one that does not exist.
    const std::vector<Wrogowie>& groups(int level, int wave) const {
        return pack.LevelSetsPack.at(level - 1).WavePack.at(wave - 1).PaczkaWrogowDoFali;
    }

    std::array<EnemyDetails, EnemyDetails::kindCount> kinds;
    BiliotekaWrogow roster;
    EnemyWavePack pack;
};

TEST_F(WavePlanner, MakesTheSameFortyThreeLevelsEveryTime) {
    // This must be a copy, because planWith returns a reference to the pack that the second call
    // fills again.
    const std::vector<InvasionSchedule> first = planWith(200);
    ASSERT_EQ(first.size(), 43u);
    Random::seed(77);
    EXPECT_EQ(planWith(200), first);
}

TEST_F(WavePlanner, CapsTheFirstLevelAndWhatFollowsANewKind) {
    using Groups = std::vector<Wrogowie>;
    planWith(200);
    EXPECT_EQ(groups(1, 2), (Groups{{A, 1, 1}, {B, 1, 1}, {A, 1, 1}}));
    EXPECT_EQ(groups(2, 2), (Groups{{A, 6, 1000}, {C, 2, 2}, {A, 2, 2}}));
    EXPECT_EQ(groups(2, 3), (Groups{{B, 2, 2}, {C, 2, 2}, {A, 2, 2}}));
    // Eleven units at 10 each cost 110, although half the budget of 200 is 100.
    EXPECT_EQ(groups(3, 1), (Groups{{C, 4, 1000}, {A, 4, 1000}, {A, 3, 1000}})) << "the last unit overspends";

    // The limit holds for each group: both groups of A stop at 2, and C takes 6 instead of 4.
    kinds[0].MaxLiczbaWFali = 2;
    planWith(200);
    EXPECT_EQ(groups(3, 1), (Groups{{C, 6, 1000}, {A, 2, 1000}, {A, 2, 1000}}));
}

TEST_F(WavePlanner, TimesWavesByHalfTheBudget) {
    // The halves are 10, 55.5 and 200, so the time falls behind the half as the budget grows.
    for (auto [budget, seconds] : {std::pair{20.f, 10.f}, {111.f, 50.f}, {400.f, 160.f}}) {
        EXPECT_FLOAT_EQ(planWith(budget).at(5).WavePack.at(0).TimeToNextWave, seconds);
    }
}

}  // namespace
}  // namespace oakhallow
