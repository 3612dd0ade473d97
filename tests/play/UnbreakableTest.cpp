/*
 * Plays whole games from prepared saves, by random input or by the campaign driver, and checks
 * that nothing fails, that a seed repeats its run, that refused writes do not stop play and that
 * twenty levels leave nothing behind. One seed fixes a random game: prepare derives from it both
 * the save and the use of a cloud folder, and the player gets it with the options. A save has to
 * be on disk before the game is launched, so the tests write it first.
 */
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#include <climits>
#include <filesystem>
#include <fstream>

#include "data/DataCr.h"
#include "data/SaveFile.h"
#include "drive/Bot.h"
#include "drive/Campaign.h"
#include "flow/GameMenager.h"
#include "play/RandomPlayer.h"
#include "shared/MyFunction.h"
#include "support/FailingFiles.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

constexpr int lastStage = 43;
// gameAt fills the numbers from 1 to this one; hostileGame goes from -1 to one past it, beyond
// both ends.
constexpr int highestItemNumber = 34;

// Draws nothing from the generator and takes it only to share one signature with the other
// builders, which prepare keeps in an array.
PlayerData newGame(RandomGenerator&) {
    PlayerData record;
    record.Reset();
    return record;
}

/// A game at that stage, with money and every item upgraded to about `level`.
PlayerData gameAt(int stage, int level, RandomGenerator& random) {
    PlayerData record = newGame(random);
    record.Stage = stage;
    record.TotalCoins = stage * 300;
    record.TotalGems = stage * 60;
    for (int number = 1; number <= highestItemNumber; ++number) {
        const std::string item = toString(static_cast<ItemsName>(number));
        // The upper bound of an integer range is left out, so level 7 gives upgrades from 6 to 8.
        record.IntDict[item + "_Upgrade"] = level + random.range(-1, 2);
        record.IntDict[item + "_Extra"] = random.range(0, 3);
        record.IntDict[item + "_TokenyUpgrade"] = random.range(0, 20);
    }
    using enum ItemsName;
    for (ItemsName item : {PowerUps1, PowerUps2, PowerUps3, PowerUps4, PowerUps5_Chmura, PowerUps6})
        record.ConsumbleOnLevel[item] = random.range(0, 5);
    record.ListaKsiezniczek.assign(static_cast<std::size_t>(stage / 2), {"Ksiezniczka_nowa2", "", "", 9, 9});
    record.BoolDict["SalaBalowaOdblokowana"] = true;
    return record;
}

PlayerData midGame(RandomGenerator& random) { return gameAt(random.range(3, 25), 3, random); }

PlayerData lateGame(RandomGenerator& random) { return gameAt(std::min(random.range(30, 55), lastStage), 7, random); }

/// A well-formed record in which any value may be absurd.
PlayerData hostileGame(RandomGenerator& random) {
    // Leaves about four values in ten as they were, so that absurd numbers also meet plausible
    // ones.
    const auto spoil = [&](int& value) {
        constexpr int absurd[] = {INT_MIN, -1000, -1, 0, 99, 100000, INT_MAX - 1, INT_MAX};
        if (random.value() < 0.6f) value = absurd[random.range(0, countOf(absurd))];
    };
    const auto anyDate = [&] {
        constexpr const char* dates[] = {"", "soon", "01/01/0001 00:00:00", "12/31/9999 23:59:59",
                                         "02/30/2026 25:00:00"};
        return dates[random.range(0, countOf(dates))];
    };
    PlayerData record = midGame(random);
    for (int* value : {&record.Stage, &record.PoziomTrudnosci, &record.TotalCoins, &record.TotalGems, &record.Kroki})
        spoil(*value);
    for (int number = -1; number <= highestItemNumber + 1; ++number) {
        const auto item = static_cast<ItemsName>(number);
        // The stage may just have been spoiled, and it goes into the keys below: INT_MIN becomes 1
        // and 100000 becomes 43.
        const int stage = std::clamp(record.Stage, 1, lastStage);
        for (const char* suffix : {"_Upgrade", "_Extra", "_TokenyUpgrade", "_Wyprodukowano"})
            spoil(record.IntDict[toString(item) + suffix]);
        // Seldom, as a level that deals thousands of blocks leaves no time for anything else.
        if (random.value() < 0.1f) spoil(record.IntDict[fmt::format("{}_Lev_{}Dodatkowe", toString(item), stage)]);
        spoil(record.ConsumbleOnLevel[item]);
        record.ItemsUnlock[item] = random.value() < 0.5f;
        if (random.value() < 0.3f) record.ExtraZasobyNaLewel[stage].push_back(item);
        if (random.value() < 0.3f) record.DateTimeDict[toString(item) + "_Produkcja"] = anyDate();
    }
    for (const char* key : {"Rekord", "currentRewardsIndex", "IleJestPunktow", "IleZabranychRewardow",
                            "IleRazyPobranyPodatek", "IleWSumiePobralemPodatku", "IleRazyWTymSamymLewelu"})
        spoil(record.IntDict[key]);
    for (const std::string& key :
         std::vector<std::string>{"lastLoginDate", "Podatek", "StarterPackTime", helper().NAzwaWeeklyFreeCheestZmiennej,
                                  helper().NazwaDailyFreeCheestZaReklameZmiennej})
        record.DateTimeDict[key] = anyDate();
    record.ListaKsiezniczek.resize(static_cast<std::size_t>(random.range(0, 150)),
                                   {"Unknown", "unknown", "unknown", 4, 4});
    for (KsiezniczData& princess : record.ListaKsiezniczek) {
        spoil(princess.Czynsz);
        spoil(princess.IleKockow);
    }
    constexpr float lengths[] = {-1, 0, 1e30f, INFINITY, NAN};
    record.FloatDict["IleMinutTrwaProdukcja"] = lengths[random.range(0, countOf(lengths))];
    record.BoolDict["PierwszyRaz"] = true;
    record.BoolDict["CzyGotowyRewardBar"] = random.value() < 0.5f;
    // A language name with a step up the folders, a format placeholder, a tag and a byte that
    // never occurs in UTF-8, for wherever the name ends up in a path or a text.
    record.StringDict["Jezyk"] = "../{}<b>\xff";
    return record;
}

class Unbreakable : public Play {
protected:
    // Uses the game's own encoder, so that absurd values still arrive in a well-formed file. A
    // failed assertion leaves only this method, and the caller goes on.
    void writeSave(const PlayerData& record) {
        ASSERT_TRUE(writeFileAtomically(options.dataDir + "/Data_Oakhallow.XML", encodeSaveFile(record)));
    }

    /// The seed also chooses the save, and whether the player is signed in.
    void prepare(int seed) {
        constexpr std::array saves{newGame, midGame, lateGame, hostileGame};
        options.seed = static_cast<std::uint64_t>(seed);
        if (seed % 3 == 0) options.cloudDir = scratchFolder("cloud");
        RandomGenerator random(options.seed);
        // Of the seeds 20 to 23, 20 starts a new game, 21 a middle one with the cloud, 22 a late
        // one and 23 a hostile one.
        writeSave(saves[options.seed % saves.size()](random));
    }

    void playAtRandom(int seed, float seconds) {
        prepare(seed);
        RandomPlayer player(session, options);
        player.pictureChance = 0.02f;
        player.play(seconds);
        if (!HasFailure()) player.checkWayOn();
        if (HasFailure()) player.showLastScreen();
        for (const auto& [what, times] : player.met()) RecordProperty(what, times);
    }
};

class RandomPlay : public Unbreakable, public testing::WithParamInterface<int> {};
using LongRandomPlay = RandomPlay;

TEST_P(RandomPlay, BreaksNothingInAMinute) { playAtRandom(GetParam(), 60); }
INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Range(20, 24), testing::PrintToStringParamName());

/// OAKHALLOW_FIRST_SEED picks another twenty games.
int firstSeed() {
    const char* chosen = std::getenv("OAKHALLOW_FIRST_SEED");
    return chosen ? std::atoi(chosen) : 0;
}

// The alias gives the ten-minute games a suite name of their own, so the two sets are instantiated
// and filtered apart. With OAKHALLOW_FIRST_SEED=40 they play seeds 40 to 59.
TEST_P(LongRandomPlay, BreaksNothingInTenMinutes) { playAtRandom(firstSeed() + GetParam(), 600); }
INSTANTIATE_TEST_SUITE_P(, LongRandomPlay, testing::Range(0, 20), testing::PrintToStringParamName());

TEST_F(Unbreakable, TheSameSeedGivesTheSameRunWithAndWithoutPictures) {
    constexpr int seed = 5;
    // Plays the seed in a child process and returns its trail of hashes, which comes back through
    // a file because the child's memory is its own.
    const auto trailOf = [this](const std::string& name, float pictureChance) {
        options.dataDir = scratchFolder(name);
        const std::string path = options.dataDir + "/trail";
        // Each run needs a process in which no game has run yet.
        if (const pid_t child = fork()) {
            waitpid(child, nullptr, 0);
        } else {
            prepare(seed);
            RandomPlayer player(session, options);
            player.pictureChance = pictureChance;
            player.play(150);
            player.checkWayOn();
            std::ofstream file(path);
            // endl flushes each line, which matters because _exit below closes no stream and runs
            // no destructor.
            for (const std::size_t hash : player.trail()) file << hash << std::endl;
            // Ends the child here, or it would return into the test runner and carry on with the
            // tests as a second process.
            _exit(0);
        }
        std::ifstream file(path);
        return std::vector<std::size_t>(std::istream_iterator<std::size_t>(file), {});
    };
    const std::vector<std::size_t> unseen = trailOf("unseen", 0);
    // A child that died early leaves a missing or empty trail, and two empty ones would compare
    // equal.
    ASSERT_GT(unseen.size(), 10U);
    EXPECT_EQ(trailOf("pictured", 0.3f), unseen);
}

TEST_F(Unbreakable, ADataFolderThatTakesNothingDoesNotStopPlay) {
    const auto winALevel = [this] {
        launch();
        const int stage = playerData().Stage;
        EXPECT_TRUE(playStage(*session, {.shops = false, .mostTries = 1}).won);
        EXPECT_EQ(playerData().Stage, stage + 1);
        quit();
    };
    RandomGenerator random;
    writeSave(gameAt(2, 5, random));
    for (const char* operation : {"create", "write"}) {  // Read-only, then full.
        SCOPED_TRACE(operation);
        FailingFiles files;
        files.failingOperation = operation;
        winALevel();
        // The file still holds the save from before, although the game in memory has reached stage
        // 3, so the next round starts at stage 2 again.
        EXPECT_EQ(savedRecord().Stage, 2);
    }
    // The save is a file, so no folder can be made beneath it, whatever rights the process has.
    options.dataDir += "/Data_Oakhallow.XML/no folder can be here";
    winALevel();
    EXPECT_GT(timesLogged("Cannot write"), 0);
}

TEST_F(Unbreakable, StoredExtrasDoNotJamTheTutorialNorDoesItsRewardOverflowAFullPurse) {
    launch([](PlayerData& record) {
        record.TotalCoins = INT_MAX;
        record.IntDict["Wall3_Lev_1Dodatkowe"] = record.IntDict["Wall1_Lev_1Dodatkowe"] = 5;
        record.ExtraZasobyNaLewel[1] = {ItemsName::Wall6};
    });
    EXPECT_EQ(playerData().TotalCoins, mostHeld);
    press("start");
    EXPECT_TRUE(playLevel(*session).won);
    EXPECT_EQ(playerData().TotalCoins, mostHeld) << "what a full purse cannot hold is not shown, to be taken back";
    EXPECT_EQ(timesLogged("coins would pass the most that can be held"), 1);
}

/// Leaves out the pools, which keep as many as were ever needed at once, and the scenery, which is laid out at random.
int countFixedNodes(const Node& node) {
    // Returns before the children are visited, so the whole subtree is left out.
    if (node.get<Pool>() || node.name == "Scenery") return 0;
    int count = 1;
    for (const Node* child : node.childNodes()) count += countFixedNodes(*child);
    return count;
}

class LongSession : public Unbreakable {
protected:
    struct Footprint {
        RuntimeCounts counts;
        int fixedNodes = 0;
        std::size_t heapBytes = 0;
    };

    /// Measured on a card that always looks the same, once everything has come to rest.
    Footprint footprint() {
        press("settings");
        wait(15);
        // What the driver and the tests keep of the past is not the game's.
        logInfo("Measuring");
        run("until 0 Measuring");
        run("stats");
        forgetLoggedLines();
        // uordblks counts the bytes in use in the heap's arenas and hblkhd those in blocks mapped
        // on their own, where large allocations go; either alone would miss growth in the other.
        const struct mallinfo2 heap = mallinfo2();
        return {runtimeCounts(), countFixedNodes(sceneRoot()), heap.uordblks + heap.hblkhd};
    }
};

TEST_F(LongSession, TwentyLevelsLeaveNothingBehind) {
    constexpr int stage = 16;
    constexpr int spareNodes = 100;
    constexpr std::size_t spareBytes = 400'000;
    RandomGenerator random;
    writeSave(gameAt(stage, 7, random));
    launch();

    std::vector<Footprint> after;
    for (int level = 1; level <= 20; ++level) {
        ASSERT_TRUE(returnToMap(*session));
        press("start");
        // Every third level is given up in the middle of its battle.
        if (level % 3 == 0) {
            playAWhile(*session, 70);
        } else {
            playLevel(*session);
        }
        ASSERT_TRUE(returnToMap(*session));
        // A won level moves the player on; putting the stage back makes every round play and
        // measure the same one.
        playerData().Stage = stage;
        after.push_back(footprint());
    }
    // The second level is the baseline, so that what is set up once during the first does not
    // count as growth. Levels 2 and 20 were both played through rather than given up, as neither
    // is divisible by three.
    const Footprint &second = after[1], &last = after.back();
    EXPECT_EQ(last.fixedNodes, second.fixedNodes);
    EXPECT_LE(last.counts.nodes, second.counts.nodes + spareNodes);
    EXPECT_EQ(last.counts.routines, second.counts.routines);
    EXPECT_EQ(last.counts.tweens, second.counts.tweens);
    EXPECT_LE(last.heapBytes, second.heapBytes + spareBytes);
}

}  // namespace
}  // namespace oakhallow
