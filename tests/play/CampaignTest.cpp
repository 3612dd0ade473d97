/*
 * Plays stages through a live session and judges the results that a simulated player brings home.
 * A test launches the session, then calls playStage stage by stage, or lets playWorld run on until
 * the world number moves or a stage is lost; one test starts a fight and leaves it alone. Progress
 * ends up in playerData(), which the tests read again after a stage or a new launch. The long
 * tests read the list of StageResult by position, entry 0 standing for stage 1, so they depend on
 * playWorld starting at the first stage of a world.
 */
#include "drive/Campaign.h"

#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Image.h"
#include "support/Play.h"
#include "ui/CastlePicture.h"
#include "ui/UI_Level_Cell.h"

namespace oakhallow {
namespace {

class Campaign : public Play {
protected:
    static GameMenager& game() { return *GameMenager::instance; }

    /// Plays on from the current stage, until the world is won or a stage is not.
    std::vector<StageResult> playWorld(const Habits& habits) {
        // Winning the last stage of a world raises this number in the record, so the loop must
        // compare with a value taken before the first fight.
        const int world = playerData().PoziomTrudnosci;
        std::vector<StageResult> results;
        // The body runs before the test of the loop, so the list holds at least one result and
        // callers may use back() on it.
        do {
            results.push_back(playStage(*session, habits));
        } while (results.back().won && playerData().PoziomTrudnosci == world);
        return results;
    }

    // Polls for up to three seconds, because the picture is not expected to be there at once. An
    // island counts when its own number, the number of the loaded picture and the changed sprite
    // agree, so a placeholder or another stage's castle does not pass.
    bool islandShowsItsCastle(int stage) {
        return waitUntil(3, [stage] {
            return std::ranges::any_of(sceneRoot().getAllInChildren<UI_Level_Cell>(), [stage](const auto& island) {
                const LoadZamekImage& picture = *island->loadZamekImageSkr;
                return island->JakimLevelemJestem == stage && island->ZamekZdoybty->isActive() &&
                       picture.KtoryLewelWczytany == stage && picture.image->sprite != picture.OryginalImage;
            });
        });
    }
};
using LongCampaign = Campaign;

TEST_F(Campaign, TheFirstFiveLevelsAreWonAtTheFirstTryAndFoundAgainAfterARestart) {
    launch();
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        // With one try allowed, a win here is a win at the first attempt.
        ASSERT_TRUE(playStage(*session, {.mostTries = 1}).won);
        EXPECT_EQ(playerData().Stage, stage + 1);
        EXPECT_TRUE(islandShowsItsCastle(stage));
    }
    // This has to be a copy: the second launch below loads the record anew, and the old values are
    // needed for comparison.
    const PlayerData before = playerData();
    EXPECT_GT(before.IntDict.valueOr("Wall1_Upgrade"), 0);
    EXPECT_FALSE(before.ListaKsiezniczek.empty()) << "closed rooms bring princesses";

    launch();
    // Five wins starting from stage 1 leave the player on stage 6.
    EXPECT_EQ(playerData().Stage, 6);
    EXPECT_EQ(playerData().TotalCoins, before.TotalCoins);
    EXPECT_EQ(playerData().TotalGems, before.TotalGems);
    EXPECT_EQ(playerData().ListaKsiezniczek.size(), before.ListaKsiezniczek.size());
    EXPECT_EQ(playerData().IntDict.valueOr("Wall1_Upgrade"), before.IntDict.valueOr("Wall1_Upgrade"));
    EXPECT_TRUE(islandShowsItsCastle(5));
}

TEST_F(Campaign, ASlowPlayerOnAnUprightScreenWinsTheFirstLevels) {
    options.width = 540;
    options.height = 1200;
    launch();
    for (int stage = 1; stage <= 2; ++stage) {
        ASSERT_TRUE(playStage(*session, {.thinkingTime = slowThinking, .mostTries = 1}).won) << stage;
    }
}

TEST_F(Campaign, DoingNothingLoses) {
    for (const int stage : {2, 3, 7}) {
        launch([stage](PlayerData& record) { record.Stage = stage; });
        ASSERT_TRUE(returnToMap(*session));
        press("start");
        // Leaving the Game state proves merely that the fight ended; the next check tells a defeat
        // from a win.
        ASSERT_TRUE(waitUntil(400, [] { return game().MyGameState() != GameState::Game; })) << stage;
        EXPECT_EQ(game().MyGameState(), GameState::KingIsKilld_FnishGame) << stage;
    }
}

/// A fight that needed a second try, or left the king under 60 % or fewer than 40 boxes standing.
bool isClose(const StageResult& result) {
    // The limits themselves are not close: a first-try win with health 0.6 and 40 boxes counts as
    // comfortable.
    return result.tries > 1 || result.kingsHealth < 0.6f || result.boxesLeft < 40;
}

/// In stages 31 to 43.
int closeFightsLate(const std::vector<StageResult>& results) {
    constexpr int firstLate = 31;
    // Stage 31 sits at index 30. The offset is capped at the size of the list, so a run of 12
    // stages gives an empty range and 0 rather than an iterator past the end.
    return static_cast<int>(
        std::count_if(results.begin() + std::min<std::size_t>(firstLate - 1, results.size()), results.end(), isClose));
}

TEST_F(LongCampaign, EachOfTheThreeWorldsIsWonWithWhatItPays) {
    launch();
    int closeAtTheEnds = 0;
    for (int world = 1; world <= 3; ++world) {
        SCOPED_TRACE(world);
        constexpr int mostTries = 3;
        const std::vector<StageResult> results = playWorld({.mostTries = mostTries});
        // When this fails, the size of the list is the number of the stage that was lost, since
        // playWorld adds that result last and then stops.
        ASSERT_EQ(playerData().PoziomTrudnosci, world + 1)
            << mostTries << " tries did not win stage " << results.size();
        EXPECT_EQ(playerData().Stage, 1);

        // A siege may drag on while a shooter stands out of every defence's reach, until it dies of age.
        const auto drawnOut = [](const StageResult& result) { return result.seconds > 420; };
        EXPECT_LE(std::ranges::count_if(results, drawnOut), 3);
        for (int stage = 1; const StageResult& result : results) {
            EXPECT_THAT(result.seconds, testing::AllOf(testing::Gt(40), testing::Lt(1000))) << stage++;
        }
        closeAtTheEnds += closeFightsLate(results);
        if (world > 1) continue;
        for (int stage = 1; stage <= 10; ++stage) {
            const StageResult& result = results.at(static_cast<std::size_t>(stage - 1));
            EXPECT_EQ(result.tries, 1) << stage;
            EXPECT_GT(result.kingsHealth, 0.8f) << stage;
        }
        EXPECT_EQ(std::count_if(results.begin(), results.begin() + 15, isClose), 0) << "the start does not";
    }
    // A run is one sample of each world's end, and one world's end brings anything from none to four close fights of
    // its thirteen; the three together bring four to ten.
    EXPECT_GE(closeAtTheEnds, 4) << "the ends of the worlds press";
}

TEST_F(LongCampaign, WithoutUpgradesItIsNot) {
    launch();
    const std::vector<StageResult> results = playWorld({.shops = false});
    // A lost stage ends playWorld, so the last result alone tells whether the world was won.
    EXPECT_FALSE(results.back().won);
}

}  // namespace
}  // namespace oakhallow
