// A level from its start to its teardown: the win and its reward, the loss, and what the camera shows.

#include "castle/Box.h"
#include "castle/SpamerKlockow.h"
#include "castle/Sterowanie.h"
#include "castle/World.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "meta/NagrodaClass.h"
#include "platform/render/CameraRig.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"
#include "support/Play.h"
#include "ui/Panel_NaKoniecGry.h"

namespace oakhallow {
namespace {

// Fixture for tests that steer a level through the GameMenager singleton instead of playing it.
// `game()` reads the static again at each call, so a test may relaunch the game in between without
// holding on to the old one.
struct LevelCourse : Play {
    static GameMenager& game() { return *GameMenager::instance; }

    // Gives false once `seconds` have run out, so the result has to be asserted; later lines rely
    // on the state having been met.
    bool reaches(GameState wanted, float seconds) {
        return waitUntil(seconds, [wanted] { return game().MyGameState() == wanted; });
    }

    /// Wins without a fight and lets the last block and the roof fall. Gives what the castle is worth.
    int winAndPlaceRoof(std::optional<int> seed = {}) {
        wait(6);
        // Seeded only after the wait, so that what the level draws in those seconds cannot shift
        // the sequence that the win starts from.
        if (seed) Random::seed(*seed);  // For what the win draws.
        game().GameWin();
        // The roof has to be out before `Target` means anything here: an empty `Target` earlier
        // would not tell that the last piece has come down. Boxes are counted after both waits, so
        // the last block is part of the worth, while boxes marked `WnetrzeTlo` are not.
        EXPECT_TRUE(waitUntil(60, [] { return SpamerKlockow::instance->DachZespamowany; }));
        EXPECT_TRUE(waitUntil(60, [] { return !Sterowanie::instance->Target; }));
        return static_cast<int>(
            std::ranges::count_if(World::instance->BoxeLista, [](Ref<Box> box) { return !box->WnetrzeTlo; }));
    }
};

TEST_F(LevelCourse, AWinPaysACoinForEachBoxAndShowsItsCardsInOrder) {
    startLevel(2);  // Stage 3 unlocks an item.
    wait(1);
    // An empty entry is enough to stand for a princess won in this level; the ballroom card and
    // the one princess in the record below come from it.
    game().ZdobyteKsiazniczki.push_back({});
    const int worth = winAndPlaceRoof();
    ASSERT_GT(worth, 0);

    ASSERT_TRUE(reaches(GameState::VictoryPage, 15));
    EXPECT_THAT(game().JakieKartyPokazac,
                testing::ElementsAre(GameState::SalaBalowa, GameState::OdblkowanePage, GameState::Menu));
    wait(2);
    EXPECT_EQ(playerData().TotalCoins, worth);

    for (const std::string card : {"SalaBalowa", "OdblkowanePage", "Menu"}) {
        game().NextMenuKarta();
        wait(0.5f);
        EXPECT_EQ(state(), card);
    }
    EXPECT_EQ(playerData().Stage, 3);
    EXPECT_EQ(playerData().ListaKsiezniczek.size(), 1);
}

// Crosses three interruptions with three moments of the win's show, nine runs in all, each on a
// record that was reset.
TEST_F(LevelCourse, TheRewardArrivesOnceWheneverItIsInterrupted) {
    const std::vector<std::pair<std::string, std::function<void()>>> interruptions{
        {"leaving the level", [] { game().BtnExitGame(); }},
        {"background", [] { notifyBackground(); }},
        {"quit", [this] { launch(); }},
    };
    const std::vector<std::pair<std::string, std::function<void()>>> moments{
        {"before the first coin", [this] { wait(0.5f); }},
        {"with some coins sent and some not",
         [this] { EXPECT_TRUE(waitUntil(10, [] { return Pool::named("CoinUI")->spawned().size() >= 2; })); }},
        {"as the coins land", [this] { wait(3.9f); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        for (const auto& [moment, waitForIt] : moments) {
            SCOPED_TRACE(fmt::format("{} {}", name, moment));
            launch([](PlayerData& record) { record.Reset(), record.Stage = 3; });
            press("start");
            game().ZdobyteKsiazniczki.push_back({});
            const int worth = winAndPlaceRoof();
            // Adds one coin to what the castle pays, hence `worth + 1` below: a castle of 20 boxes
            // has to end at 21.
            game().ZespamujMonete({0, 1}, 10);
            waitForIt();
            // Guards the test itself: if the show were over by now, the interruption would no
            // longer cut anything short.
            ASSERT_EQ(state(), "Win_WaveCleard");

            interrupt();
            // Leaves time for whatever is still under way to pay, so that a second payment would
            // show. The restart after it then reads the total from the save, and must not pay
            // again either.
            wait(12);
            launch();
            EXPECT_EQ(playerData().TotalCoins, worth + 1);
            EXPECT_EQ(playerData().Stage, 4);
            EXPECT_EQ(playerData().ListaKsiezniczek.size(), 1);
        }
    }
}

TEST_F(LevelCourse, AnIslandsChestPaidEarlyDoesNotCountAsTheLevelsCoins) {
    for (const GameState moment : {GameState::Win_WaveCleard, GameState::VictoryPage}) {
        SCOPED_TRACE(toString(moment));
        int worth = 0;
        // The chest is drawn with the win; some draw holds coins.
        for (int seed = 0; !HasFatalFailure(); ++seed) {
            // Seeds 0 to 29 are tried, with a new game for each, until the chest that the win
            // draws holds coins.
            ASSERT_LT(seed, 30) << "no chest held coins";
            launch([](PlayerData& record) { record.Reset(), record.PoziomTrudnosci = 2, record.Stage = 3; });
            press("start");
            worth = winAndPlaceRoof(seed);
            ASSERT_TRUE(reaches(moment, 15));
            wait(0.5f);
            notifyBackground();
            // Going to the background has saved the castle's pay and the chest's. With a castle
            // worth 20 and a chest of 50 coins the file holds 70, and only such a surplus makes
            // the checks below meaningful.
            if (savedRecord().TotalCoins > worth) break;
        }

        ASSERT_TRUE(reaches(GameState::VictoryPage, 15));
        wait(5);
        EXPECT_EQ(game().Zesp_Karta->getInChildren<Panel_NaKoniecGry>()->IleCoinsowZdobutych, worth);
        EXPECT_EQ(DataCr::instance->LoadInt("Rekord"), worth);
    }
}

TEST_F(LevelCourse, NothingLeftToAttackLosesOnlyOnceTheWavesMayStart) {
    startLevel(3);
    wait(1);
    // With no targets left the level would be lost, but the flag set further down is still off, so
    // 1.5 s must pass without a loss.
    helper().Targets.clear();
    wait(1.5f);
    EXPECT_EQ(state(), "Game");

    game().ZdobyteKsiazniczki.push_back({});
    game().MoznaZaczacSpamowacFale = true;
    ASSERT_TRUE(reaches(GameState::KingIsKilld_FnishGame, 1.1f));
    // Brackets the change of page: it has to come between 2.8 s and 3.2 s after the loss was seen.
    wait(2.8f);
    EXPECT_EQ(state(), "KingIsKilld_FnishGame");
    EXPECT_TRUE(reaches(GameState::GameOverPage, 0.4f));

    launch();
    // The lost level neither raises the stage nor keeps the princess that was put in the list
    // above.
    EXPECT_EQ(playerData().Stage, 3);
    EXPECT_TRUE(playerData().ListaKsiezniczek.empty());
}

TEST_F(LevelCourse, AWinJustBeforeTheCheckIsNotTurnedIntoALoss) {
    startLevel(3);
    wait(1.5f);
    // Flag and empty targets together make a loss due, as in the test above, where it comes within
    // 1.1 s. The win is called before any time passes and has to hold for 1.5 s.
    game().MoznaZaczacSpamowacFale = true;
    helper().Targets.clear();
    game().GameWin();
    wait(1.5f);
    EXPECT_EQ(state(), "Win_WaveCleard");
}

TEST_F(LevelCourse, AnEnemyFarOffTheScreenIsRemovedAndMayWinTheLevelInTheSameCheck) {
    // Calls the win from inside its own despawning, and so in the middle of the check that removes
    // it.
    struct LastEnemy : Component {
        void onDespawn() override { game().GameWin(); }
    };
    startLevel(3);
    wait(0.5f);
    const Ref<Node> enemy = makeTemplate("Last enemy", [](Node& root) { root.add<LastEnemy>(); });
    const Ref<Node> beside = Pool::named("P")->spawn(enemy, {100, 1});
    const Ref<Node> below = Pool::named("P")->spawn(enemy, {0, -100});
    helper().EnemyTargets = {beside, below};
    // Makes a loss due as well, so that the same check meets both outcomes; the win must stand. Of
    // the two enemies, the one 100 units to the side is removed and the one 100 units below stays.
    helper().Targets.clear();
    game().MoznaZaczacSpamowacFale = true;
    wait(1);
    EXPECT_EQ(state(), "Win_WaveCleard");
    EXPECT_FALSE(beside->isActive());
    EXPECT_TRUE(below->isActive());
}

TEST_F(LevelCourse, LeavingInSlowMotionRestoresTheSpeedAndTheCamera) {
    startLevel(3);
    wait(3);
    const Ref<CameraRig> rig = helper().ProCam();
    // Kept as values from before the slow motion, to compare with once the level has been left.
    const Rect view = rig->camera().visibleRect();
    const Vec2 smoothness = rig->smoothness;

    game().EfektNaZabicieKrola(game().KamCelL);
    wait(0.7f);
    EXPECT_NEAR(rig->camera().orthographicSize, rig->startSize - 2, 0.01f);
    game().BtnExitGame();
    wait(0.1f);
    EXPECT_EQ(Time::scale(), 1);

    // The speed must be back within 0.1 s, but the camera glides home, so it gets 4 s more and a
    // tolerance of 0.05.
    wait(4);
    EXPECT_EQ(rig->smoothness, smoothness);
    EXPECT_LT(glm::distance(rig->camera().visibleRect().min, view.min), 0.05f);
}

TEST_F(LevelCourse, ALevelLeavesNothingBehindForTheNext) {
    launch([](PlayerData& record) { record.Stage = 3; });
    for (int round = 0; round < 3; ++round) {
        press("start");
        wait(12);
        // Sends a wave at once, so that the level is left with enemies on the field and there is
        // something to clear away.
        game().SpamujFaleWrogow();
        ASSERT_TRUE(waitUntil(30, [] { return !helper().EnemyTargets.empty(); }));
        game().BtnExitGame();
        press("next");
        wait(4);

        EXPECT_EQ(game().Smietnik->childCount(), 0);
        EXPECT_TRUE(World::instance->BoxeLista.empty());
        EXPECT_TRUE(helper().Targets.empty() && helper().EnemyTargets.empty() && helper().Boxes.empty());
        EXPECT_EQ(Pool::named("P")->node().childCount(), 0);
    }
    EXPECT_EQ(game().IleRazyWTymSamymLewelu, 3);
}

TEST_F(LevelCourse, TheSiteTheSpawnPointAndTheGroundAreInViewOnEveryScreen) {
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1080, 2400}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        options.width = static_cast<int>(screen.x);
        options.height = static_cast<int>(screen.y);
        startLevel(3);
        wait(3);
        const Rect view = helper().WorldCamera()->visibleRect();
        const Vec2 spawnPoint = SpamerKlockow::instance->PozToSpam->position();
        // `Site::left` and `Site::right` are the middles of the outer columns, so the site reaches
        // half a cell further on either side.
        const float edge = Site::cell / 2;
        EXPECT_TRUE(view.contains({Site::left - edge, Site::groundRowY - 0.5f}));
        EXPECT_TRUE(view.contains({Site::right + edge, spawnPoint.y + 1}));
        // One direction has to fit tightly; the other may show more, as the screen's shape
        // decides.
        EXPECT_TRUE(view.size().x < 13 || view.size().y < spawnPoint.y + 2.5f) << "the castle is needlessly small";
        // Held upright, the screen's width is what the castle can have: the site takes nearly all of it.
        if (screen.x < screen.y) {
            EXPECT_GT((Site::right - Site::left + Site::cell) / view.size().x, 0.9f);
        }
    }
}

}  // namespace
}  // namespace oakhallow
