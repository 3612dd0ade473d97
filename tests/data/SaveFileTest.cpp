/*
 * Checks how the player record is read from and written to the save file and the cloud JSON, and
 * how DataCr keeps the file whole when something goes wrong. The first tests decode and encode
 * bytes in memory, with damaged saves made by editing the graph of a real one. The Saving tests
 * work on a file in a scratch folder: start stands for a new run of the game, stored reads back
 * what is on disk, and playerData is the live record. Many expectations count logged lines or look
 * at Kroki, which goes up by one with each save.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "data/DataCr.h"
#include "data/PlayerDataJson.h"
#include "data/SaveFile.h"
#include "platform/storage/Nrbf.h"
#include "shared/Payouts.h"
#include "support/FailingFiles.h"
#include "support/Testing.h"

// The fixtures were written by the format's stock serialiser; each .json is the same record as its .save.

namespace oakhallow {
namespace {

// A file that is missing or cannot be read gives a text that is no valid save, so a later
// comparison or decoding fails with a readable reason.
std::string contentsOf(const std::string& path) { return readFile(path, maxSaveFileBytes).value_or("(no file)"); }
std::string fixture(const std::string& name) { return contentsOf(fixturePath(name)); }

/// The mid-game save with its root object changed.
std::string midGameSave(const std::function<void(NrbfClass&, std::vector<NrbfValue>&)>& change) {
    NrbfGraph graph = readNrbf(fixture("mid-game.save"));
    auto& root = std::get<NrbfInstance>(graph.objects.at(graph.root.id));
    // The layout is copied, changed and then put in place as a new one, so other objects that
    // share the old layout keep it. Values belong to members by position, so a change has to keep
    // the two lists in step.
    NrbfClass layout = *root.layout;
    change(layout, root.values);
    root.layout = std::make_shared<NrbfClass>(layout);
    return writeNrbf(graph);
}

std::string midGameWithout(const std::vector<std::string>& members) {
    return midGameSave([&](NrbfClass& layout, auto&) {
        for (NrbfMember& member : layout.members) {
            // The member is renamed and not removed, since its value stays in the list and would
            // otherwise be read as that of the next member. The reader thus meets both a missing
            // name and an unknown one.
            if (contains(members, member.name)) member.name += " as it once was";
        }
    });
}

/// Every class in a stream, with the names and types of its members.
std::set<std::string> classesIn(const std::string& bytes) {
    const NrbfGraph graph = readNrbf(bytes);
    // The set holds each class once however many instances there are, so two streams compare by
    // their library and the shape of their classes, not by values, object numbers or order.
    std::set<std::string> classes{graph.library};
    for (const auto& [id, object] : graph.objects) {
        const auto* instance = std::get_if<NrbfInstance>(&object);
        if (!instance) continue;
        std::string text = instance->layout->type.name + (id < 0 ? " (a value type)" : "");
        for (const auto& [name, type] : instance->layout->members) {
            text += fmt::format("; {} {} {} {}", name, int(type.kind), int(type.primitive), type.name);
        }
        classes.insert(text);
    }
    return classes;
}

TEST(SaveFile, ReadsAndWritesWhatTheStockSerialiserDoes) {
    for (const std::string name : {"new-game", "mid-game", "full-treasury"}) {
        const std::string stock = fixture(name + ".save");
        // The JSON fixture goes through the record and back, so its layout as text plays no part
        // in the comparison.
        const std::string expected = toJson(playerDataFromJson(fixture(name + ".json")).value());
        const PlayerData record = decodeSaveFile(stock).record;
        EXPECT_EQ(toJson(record), expected);

        const std::string ours = encodeSaveFile(record);
        EXPECT_EQ(toJson(decodeSaveFile(ours).record), expected);
        // The streams are compared by their classes and not byte by byte, so objects may be
        // numbered or ordered differently.
        EXPECT_EQ(classesIn(ours), classesIn(stock));
    }
}

TEST(SaveFile, AnOlderRecordIsRepaired) {
    // Missing members get the values of a usable game: 1 for both counters of progress and five
    // unlocked items. Members that are present, such as the coins, stay as they were.
    const PlayerData record =
        decodeSaveFile(midGameWithout({"Stage", "PoziomTrudnosci", "ItemsUnlock", "BoolDict"})).record;
    EXPECT_EQ(record.Stage, 1);
    EXPECT_EQ(record.PoziomTrudnosci, 1);
    EXPECT_EQ(record.TotalCoins, 1340);
    EXPECT_EQ(record.ItemsUnlock.size(), 5u);
    EXPECT_TRUE(record.BoolDict.empty());
    EXPECT_EQ(record.ListaKsiezniczek.at(1).MojSkin, "Ksiezniczka1");
    EXPECT_TRUE(decodeSaveFile(encodeSaveFile({})).record.ItemsUnlock.empty()) << "empty is not missing";
}

TEST(SaveFile, HoldingsOutOfBoundsAreReadAsTheNearestBoundWithALineAndTheWorldAsItIs) {
    using enum ItemsName;
    constexpr int top = std::numeric_limits<int>::max();
    PlayerData below;
    // Three values lie below nothing here: coins, gems and PowerUps1. Each becomes 0 with a line
    // of its own, which makes up the first count of 3 below; the 2 of PowerUps2 is left alone.
    below.TotalCoins = -5;
    below.TotalGems = std::numeric_limits<int>::min();
    below.ConsumbleOnLevel = {{PowerUps1, -3}, {PowerUps2, 2}};
    PlayerData above;
    // Adding 1 to the bound of 1000000000 still fits an int. Coins, gems and PowerUps1 are over it
    // and are logged, while PowerUps2 lies exactly on it and is not.
    above.TotalCoins = mostHeld + 1;
    above.TotalGems = top;
    above.ConsumbleOnLevel = {{PowerUps1, mostHeld + 1}, {PowerUps2, mostHeld}};
    // A stored number is bounded on both sides, so the negative bound itself is kept.
    above.IntDict = {{"Wall1_Extra", top}, {"Rekord", -mostHeld}};
    above.PoziomTrudnosci = top;
    struct Case {
        PlayerData stored;
        int coins, gems, bombs, others, world;
    };
    for (auto [stored, coins, gems, bombs, others, world] :
         {Case{below, 0, 0, 0, 2, 1}, {above, mostHeld, mostHeld, mostHeld, mostHeld, top}}) {
        stored.FloatDict["any"] = 0;
        const PlayerData record = decodeSaveFile(encodeSaveFile(stored)).record;
        EXPECT_EQ(record.TotalCoins, coins);
        EXPECT_EQ(record.TotalGems, gems);
        EXPECT_EQ(record.ConsumbleOnLevel.valueOr(PowerUps1), bombs);
        EXPECT_EQ(record.ConsumbleOnLevel.valueOr(PowerUps2), others) << "the bound itself is held as it is";
        EXPECT_EQ(record.PoziomTrudnosci, world) << "bounded where it is used";
        // Only the second case has an IntDict, so in the first one both lookups give the default
        // of 0.
        EXPECT_EQ(record.IntDict.valueOr("Wall1_Extra"), stored.IntDict.empty() ? 0 : mostHeld);
        EXPECT_EQ(record.IntDict.valueOr("Rekord"), stored.IntDict.empty() ? 0 : -mostHeld);
    }
    // The log is not cleared between the two cases, so these counts cover both of them.
    EXPECT_EQ(timesLogged("are less than none"), 3);
    EXPECT_EQ(timesLogged("are more than can be held, and count as 1000000000"), 3);
    EXPECT_EQ(timesLogged("The number 2147483647 stored under \"Wall1_Extra\" is out of bounds"), 1);
}

TEST(SaveFile, EveryTruncationIsRefused) {
    const std::string whole = fixture("new-game.save");
    // This takes each shorter beginning of the file, from no bytes to all but the last. The first
    // one accepted ends the test, as does one refused with another kind of exception.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        ASSERT_THROW(decodeSaveFile(whole.substr(0, length)), NrbfError) << length;
    }
}

TEST(CloudJson, HasTheStoredFormAndReadsNullAsAbsent) {
    std::string expected = fixture("mid-game.json");
    const std::string nulls = R"("WlosyTyl":null,"MojSkin":null)";
    // The nulls of the fixture come out of decoding as real values: an empty string for the hair
    // and the default skin. If the text were not found, replace would throw.
    expected.replace(expected.find(nulls), nulls.size(), R"("WlosyTyl":"","MojSkin":"Ksiezniczka1")");
    EXPECT_EQ(toJson(decodeSaveFile(fixture("mid-game.save")).record) + '\n', expected);

    // A null counts as absent, both for Stage, which keeps its default of 1, and inside a
    // dictionary. An item may be named by its number, so "4" is Wall4, while the unknown Wall99
    // and the unknown member Later are passed over.
    const auto sparse = playerDataFromJson(
        R"({"Kroki":7,"Stage":null,"IntDict":{"a":null},"ItemsUnlock":{"Wall99":true,"4":true},"Later":[{}]})");
    ASSERT_TRUE(sparse);
    EXPECT_EQ(sparse->Kroki, 7);
    EXPECT_EQ(sparse->Stage, 1);
    EXPECT_TRUE(sparse->IntDict.empty());
    EXPECT_TRUE((sparse->ItemsUnlock == OrderedMap<ItemsName, bool>{{ItemsName::Wall4, true}}));
}

TEST(CloudJson, MalformedOrWronglyTypedTextGivesNothing) {
    // The number 4294967297 is 2 to the 32nd plus 1 and would become 1 if it were cut to 32 bits;
    // 1e60 is beyond a float, and the byte ff never occurs in UTF-8. The last text nests 100,000
    // lists under a name that is otherwise ignored, so depth alone has to be enough to refuse it.
    const std::vector<std::string> texts{"",
                                         "null",
                                         "[]",
                                         R"({"Kroki":3)",
                                         R"({"Kroki":"3"})",
                                         R"({"Kroki":1.5})",
                                         R"({"Kroki":4294967297})",
                                         R"({"IntDict":[]})",
                                         R"({"BoolDict":{"Music":1}})",
                                         R"({"FloatDict":{"a":1e60}})",
                                         R"({"ExtraZasobyNaLewel":{"x":[]}})",
                                         R"({"ListaKsiezniczek":[7]})",
                                         "{\"StringDict\":{\"a\":\"\xff\"}}",
                                         R"({"Later":)" + std::string(100'000, '[') + std::string(100'000, ']') + '}'};
    for (const std::string& text : texts) EXPECT_FALSE(playerDataFromJson(text)) << text.substr(0, 60);
    // One line for each text shows that a refusal is also told of, and only once.
    EXPECT_EQ(timesLogged("not a player record"), countOf(texts));
}

class Saving : public testing::Test {
protected:
    Saving() {
        setDataFolder(scratchFolder());
        path = dataPath("/Data_Oakhallow.XML");
    }

    /// Loads as a new start of the game does.
    DataCr& start() {
        // The instance of the earlier run is let go before the new one is added, which then reads
        // the file afresh.
        DataCr::instance = {};
        return sceneRoot().addChild("Data").add<DataCr>();
    }
    // This decodes the file anew at each call, so a test can tell what has been written from what
    // is only held in memory.
    PlayerData stored() const { return decodeSaveFile(contentsOf(path)).record; }

    std::string path;
};

TEST_F(Saving, AFirstStartWritesANewGameAndASecondReadsWhatWasSaved) {
    DataCr& first = start();
    EXPECT_EQ(toJson(stored()) + '\n', fixture("new-game.json"));

    const DateTime second = *makeDateTime({2026, 3, 5, 13, 5, 9});
    first.SaveInt("count", -3);
    first.SaveFloat("length", 0.02f);
    // The string takes 208 bytes in UTF-8, two for each of the last four letters, which is more
    // than the 127 that a single length byte of the format can express.
    first.SaveString("name", std::string(200, 'x') + "żółć");
    // Times are stored in whole seconds, so the 0.75 is gone when the value is read back.
    first.SaveDateTime("when", addSeconds(second, 0.75));
    first.SaveZmienne();
    first.SaveBool("unsaved", true);

    // The clock moves on, so that the time given for a missing key, which is the current one,
    // cannot be mistaken for the stored one.
    Clock::setSource([second] { return addSeconds(second, 1000); });
    DataCr& again = start();
    // The new game was written with 1 and SaveZmienne made it 2; reading alone does not raise it.
    EXPECT_EQ(playerData().Kroki, 2);
    EXPECT_EQ(again.LoadInt("count"), -3);
    EXPECT_EQ(again.LoadFloat("length"), 0.02f);
    EXPECT_EQ(again.LoadString("name"), std::string(200, 'x') + "żółć");
    EXPECT_EQ(again.LoadDataTime("when"), second);
    EXPECT_EQ(again.LoadDataTime("never"), Clock::utcNow());
    EXPECT_FALSE(again.LoadBool("unsaved"));
    // Asking for the missing key just above must not have added it.
    EXPECT_FALSE(playerData().BoolDict.contains("unsaved"));
}

TEST_F(Saving, EachValueOutOfBoundsIsToldOfOnceAndTheRestIsKept) {
    const DateTime now = *makeDateTime({2026, 3, 5, 10, 0, 0});
    // The clock stands still, because an unreadable time is replaced by the current one and the
    // repaired record has to match it to the second.
    Clock::setSource([now] { return now; });
    constexpr int top = std::numeric_limits<int>::max();
    struct Case {
        const char* line;  ///< Names the value and what became of it.
        // The first puts the bad value into a good record, and the second turns the same record
        // into what the game should hold after loading it.
        std::function<void(PlayerData&)> spoil, repair;
    };
    const auto rent = [](int value) {
        // Index 1 is the princess that the log calls 2, as it counts from one.
        return [value](PlayerData& record) { record.ListaKsiezniczek[1].Czynsz = value; };
    };
    const auto length = [](float value) {
        return [value](PlayerData& record) { record.FloatDict["IleMinutTrwaProdukcja"] = value; };
    };
    const auto time = [](const char* key, const char* text) {
        return [key, text](PlayerData& record) { record.DateTimeDict[key] = text; };
    };
    // For values that are logged but kept as they are, so the live record equals the spoilt one.
    const auto nothing = [](PlayerData&) {};
    const Case cases[] = {
        {"world -3 is less than the first, and counts as 1", [](auto& record) { record.PoziomTrudnosci = -3; },
         [](auto& record) { record.PoziomTrudnosci = 1; }},
        {"world 2147483647 is past the strongest, and its enemies are those of world 9999",
         [](auto& record) { record.PoziomTrudnosci = top; }, nothing},
        {"stage -1 is less than the first, and counts as 1", [](auto& record) { record.Stage = -1; },
         [](auto& record) { record.Stage = 1; }},
        {"rent 5000 of princess 2 is out of bounds, and counts as 999", rent(5000), rent(999)},
        {"rent -7 of princess 2 is out of bounds, and counts as 0", rent(-7), rent(0)},
        {"number nan under \"IleMinutTrwaProdukcja\" is not a finite number, and counts as 0", length(NAN), length(0)},
        {"number -inf under \"IleMinutTrwaProdukcja\" is not a finite number, and counts as 0", length(-INFINITY),
         length(0)},
        {"time \"soon\" under \"lastLoginDate\" cannot be read, and counts as 03/05/2026 10:00:00",
         time("lastLoginDate", "soon"), time("lastLoginDate", "03/05/2026 10:00:00")},
        {"time \"02/30/2026 25:00:00\" under \"Wall1_Produkcja\" cannot be read",
         time("Wall1_Produkcja", "02/30/2026 25:00:00"), time("Wall1_Produkcja", "03/05/2026 10:00:00")},
        {"save counter -9 is less than none, and counts from 0", [](auto& record) { record.Kroki = -9; },
         [](auto& record) { record.Kroki = 0; }},
        {"save counter 2147483647 is as high as it goes, and stays there", [](auto& record) { record.Kroki = top; },
         nothing},
    };
    for (const auto& [line, spoil, repair] : cases) {
        SCOPED_TRACE(line);
        PlayerData record = decodeSaveFile(fixture("mid-game.save")).record;
        spoil(record);
        writeFileAtomically(path, encodeSaveFile(record));
        // Lines from earlier rounds are dropped just before the start, so the counts below belong
        // to this value alone.
        forgetLoggedLines();
        start();
        EXPECT_EQ(timesLogged("[warning]"), 1);
        EXPECT_EQ(timesLogged(line), 1);
        repair(record);
        // The whole record is compared, so a start that changed anything besides the bad value,
        // even the save counter, would fail here.
        EXPECT_EQ(toJson(playerData()), toJson(record));
    }
}

TEST_F(Saving, EachUnusableFileIsKeptUnderANameOfItsOwn) {
    // The four cases are bytes that are no save, a root of another class, a last member with the
    // value of another, and a record without FloatDict. The last one starts a new game too, but
    // with 218 saves and not 1: its counter goes on from the file.
    const std::tuple<std::string, const char*, int> cases[] = {
        {"rubbish", ".bad", 1},
        {midGameSave([](NrbfClass& layout, auto&) { layout.type.name = "Other"; }), ".bad2", 1},
        {midGameSave([](NrbfClass&, auto& values) { values.back() = values.at(9); }), ".bad3", 1},
        {midGameWithout({"FloatDict"}), ".bad4", 218},
    };
    // The files set aside earlier stay in the folder, so each round has to find the next free
    // suffix.
    for (const auto& [bytes, suffix, saves] : cases) {
        writeFileAtomically(path, bytes);
        start();
        // Comparing inside EXPECT_TRUE keeps the raw bytes out of the message of a failure.
        EXPECT_TRUE(contentsOf(path + suffix) == bytes) << suffix;
        EXPECT_EQ(stored().Stage, 1);
        EXPECT_EQ(stored().Kroki, saves);
        EXPECT_GT(timesLogged("kept as " + path + suffix), 0);
    }
}

TEST_F(Saving, AFileThatCanBeNeitherReadNorMovedIsNeverWrittenOver) {
    const std::string precious = fixture("mid-game.save");
    writeFileAtomically(path, precious);
    {
        struct : FailingFiles {
            int rename(const std::string& from, const std::string& to) override {
                // Only the move to the name for unusable files fails; other renames go through, so
                // a save that tried to replace the file would succeed and be noticed.
                return to.ends_with(".bad") ? -1 : FailingFiles::rename(from, to);
            }
        } files;
        files.failingOperation = "read";
        EXPECT_FALSE(start().SaveZmienne());
    }
    EXPECT_TRUE(contentsOf(path) == precious);

    // The failing files are gone with the block above, so the same instance can now set the old
    // file aside and then write its own.
    EXPECT_TRUE(DataCr::instance->SaveZmienne());
    EXPECT_TRUE(contentsOf(path + ".bad") == precious);
}

TEST_F(Saving, TheCloudCopyReplacesTheFileWithItsOwnCounterOrNotAtAll) {
    registerScene(0, [](Node&) {});
    DataCr& data = start();
    data.Clouddata = playerDataFromJson(R"({"Stage":9,"Kroki":41})");
    {
        FailingFiles files;
        files.failingOperation = "write";
        // The copy cannot be written, so the live game has to stay as it was, at stage 1.
        data.NadpiszLocalDate();
    }
    runFrames(1);
    EXPECT_EQ(playerData().Stage, 1);

    data.saveThisFrame();  // For the local game, which gives way before the frame ends.
    data.NadpiszLocalDate();
    runFrames(1);
    EXPECT_EQ(stored().Stage, 9);
    // The counter is exactly that of the copy: neither the save asked for just before nor the
    // replacement itself adds to it.
    EXPECT_EQ(stored().Kroki, 41);
    EXPECT_EQ(activeSceneIndex(), 0);
}

TEST_F(Saving, WhatIsOwedIsWrittenWithItsPriceOnceAFrameUntilItIsPaid) {
    DataCr& data = start();
    const int saves = stored().Kroki;
    data.InstDataKlas.TotalGems = 7;  // Ten less the price.
    // Owed coins are counted in what is written but not in the live record, so a game that ends
    // before they are paid out loses nothing.
    const Payout coins = Payouts::oweCoins(data, 5);
    data.saveThisFrame();
    EXPECT_EQ(stored().Kroki, saves) << "not before the frame ends";
    runFrames(1);
    EXPECT_EQ(stored().Kroki, saves + 1) << "once for all that was asked";
    EXPECT_EQ(stored().TotalGems, 7);
    EXPECT_EQ(stored().TotalCoins, 5);
    EXPECT_EQ(playerData().TotalCoins, 0) << "the live record waits for the show";

    // Paying moves 2 from owed to held, so the file still has 2 + 3 = 5.
    coins.pay(2);
    data.saveThisFrame();
    // Two frames but one request, so only one more save is made.
    runFrames(2);
    EXPECT_EQ(stored().Kroki, saves + 2);
    EXPECT_EQ(stored().TotalCoins, 5);
    EXPECT_EQ(playerData().TotalCoins, 2);

    // Handing over drops the remaining 3 without paying them, which leaves the 2 already held.
    coins.handOver(3);  // To someone who would owe them in turn.
    data.saveThisFrame();
    runFrames(1);
    EXPECT_EQ(stored().TotalCoins, 2);
}

TEST_F(Saving, AKillAtAnyMomentLeavesAtLeastTheLastCompletedSave) {
    start();
    for (int round = 0; round < 60; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Only the child runs this loop, and it leaves it only by _exit, so it never goes on with
        // the test. It reports a counter only after the save is complete.
        while (child == 0) {
            const bool saved = DataCr::instance->SaveZmienne();
            if (!saved || write(pipeEnds[1], &playerData().Kroki, sizeof(int)) < 0) _exit(1);
        }
        // The parent closes its own writing end, or its last read would wait forever after the
        // child is gone.
        close(pipeEnds[1]);
        int completed = 0;
        // This waits for the first complete save, so each round has something to lose.
        ASSERT_GT(read(pipeEnds[0], &completed, sizeof completed), 0);
        // The pause grows by 97 microseconds a round, up to 59 * 97 = 5723, so that the kill falls
        // at different points of a save.
        usleep(static_cast<useconds_t>(round) * 97);
        kill(child, SIGKILL);
        // The child has to be gone before the file is looked at. The remaining reports are then
        // drained, and the last one stays in completed.
        waitpid(child, nullptr, 0);
        while (read(pipeEnds[0], &completed, sizeof completed) > 0) continue;
        close(pipeEnds[0]);

        start();
        // The counter may be higher than the last report, as the kill can fall between a finished
        // save and its report, but never lower. A file set aside as unusable would mean that a
        // half-written one had been left in its place.
        ASSERT_GE(playerData().Kroki, completed);
        ASSERT_FALSE(fileExists(path + ".bad"));
    }
}

}  // namespace
}  // namespace oakhallow
