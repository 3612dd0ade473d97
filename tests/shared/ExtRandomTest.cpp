/*
 * Checks the random helpers by counting many draws and by drawing again from the same seed.
 */
#include "shared/ExtRandom.h"

#include <map>

#include "support/Testing.h"

namespace oakhallow {
namespace {

TEST(ExtRandom, WeightedChoiceFollowsTheWeights) {
    const std::vector<char> letters{'a', 'b', 'c'};
    std::map<char, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[ExtRandom::WeightedChoice(letters, {0, 3, 1})];
    EXPECT_EQ(drawn['a'], 0);
    // Weight 3 of 4 in all gives 3000 of 4000 draws; the margin is over five standard deviations.
    EXPECT_NEAR(drawn['b'], 3000, 150);
    // With no weight at all, the first entry is chosen.
    EXPECT_EQ(ExtRandom::WeightedChoice(letters, {0, 0, 0}), 'a');
}

TEST(ExtRandom, ShuffleEmptiesAListAndRepeatsWithTheSeed) {
    const std::array<int, 6> array{1, 2, 3, 4, 5, 6};
    std::vector<int> list(array.begin(), array.end());
    Random::seed(7);
    const std::vector<int> shuffled = ExtRandom::Shuffle(list);
    EXPECT_THAT(list, testing::IsEmpty());
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(array));
    EXPECT_THAT(shuffled, testing::Not(testing::ElementsAreArray(array)));
    Random::seed(7);
    // A constant array cannot be emptied like the list, yet the same seed gives the same order.
    EXPECT_THAT(ExtRandom::Shuffle(array), testing::ElementsAreArray(shuffled));
}

TEST(ExtRandom, NeighbouringSeedsGiveUnrelatedFirstDraws) {
    int changes = 0;
    for (int seed = 0, before = 0; seed < 400; ++seed) {
        Random::seed(seed);
        const int side = ExtRandom::SplitChance() ? 1 : 0;
        // Unrelated neighbours differ half the time, about 200 in 400.
        changes += side != std::exchange(before, side) ? 1 : 0;
    }
    EXPECT_NEAR(changes, 200, 40);
}

}  // namespace
}  // namespace oakhallow
