/*
 * Checks what the player and the log are told when saving fails or the save cannot be read, and
 * that no good save is lost on the way. Failures come from file operations put in place of the
 * real ones, or from damaged bytes written before the launch. Most checks count log lines, since
 * each notice has to appear once and not for every failed save.
 */
#include <cerrno>

#include "data/DataCr.h"
#include "data/PlayerDataJson.h"
#include "data/SaveFile.h"
#include "drive/Campaign.h"
#include "flow/GameMenager.h"
#include "platform/storage/Files.h"
#include "support/FailingFiles.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

using SaveFailure = Play;

// Only writing fails; files can still be opened, read and renamed as usual.
struct FullDisk : FileOperations {
    long write(int /*file*/, std::string_view /*bytes*/) override {
        errno = ENOSPC;
        return -1;
    }
};

constexpr const char* notice = "Your progress is not being saved";
constexpr const char* unreadable = "Your saved game could not be read";

/// A game in its third world, whose save file is cut short as a crash may leave it, or left empty.
class Unreadable : public Play {
protected:
    Unreadable() {
        // Half of a real save starts out well and then breaks off, which an empty file does not
        // cover.
        const std::string whole = readFile(fixturePath("mid-game.save"), maxBytes).value();
        damages = {{"cut short", whole.substr(0, whole.size() / 2)}, {"empty", ""}};
    }
    void launchOn(const std::string& bytes) {
        // Written before the launch, so the game meets the damaged file as it starts.
        writeFileAtomically(savePath(), bytes);
        launch();
    }
    std::string savePath() const { return options.dataDir + "/Data_Oakhallow.XML"; }
    /// A newer game in the cloud, which the player may take instead of the new one.
    static std::string newerCloudCopy() {
        PlayerData record;
        record.Stage = 7;
        record.TotalCoins = 4321;
        record.Kroki = 90;
        return toJson(record);
    }
    /// A device that is signed in to a cloud holding the newer game.
    void signIn(const std::string& device) {
        options.dataDir = scratchFolder(device);
        options.cloudDir = scratchFolder(device + " cloud");
        // Each device gets a data folder and a cloud of its own, so no choice made on one carries
        // over to the next.
        writeFileAtomically(options.cloudDir + "/snappy2", newerCloudCopy());
    }

    static constexpr std::size_t maxBytes = 1 << 20;
    std::vector<std::pair<std::string, std::string>> damages;
};

TEST_F(SaveFailure, ThePlayerIsToldOnceAfterTheLevelAndTheLastSaveStaysWhole) {
    launch();
    const int saved = savedRecord().Kroki;
    FullDisk full;
    // Installed after the launch, so one good save is on disk. It is a local object, so the real
    // operations have to be back before the test returns.
    setFileOperations(&full);
    press("start");
    DataCr::instance->SaveZmienne();
    wait(3);
    EXPECT_EQ(state(), "Game");
    EXPECT_FALSE(shows(notice)) << "a level in play is not interrupted";

    run("back");
    press("quit");
    EXPECT_TRUE(waitUntil(5, [&] { return shows(notice); }));
    press("close");
    wait(1);
    // Three more failed saves may not bring back a notice that has been closed.
    for (int save = 0; save < 3; ++save) DataCr::instance->SaveZmienne();
    wait(2);
    EXPECT_FALSE(shows(notice));
    EXPECT_EQ(timesLogged("The player is told"), 1);
    // The file still reads back with its old count, so the failed writes have not touched it.
    EXPECT_EQ(savedRecord().Kroki, saved);

    setFileOperations(nullptr);
    const int coins = playerData().TotalCoins;
    DataCr::instance->SaveZmienne();
    launch();
    EXPECT_EQ(playerData().TotalCoins, coins);
    // Together with the coins this shows that the first save after the disk recovers holds the
    // current game.
    EXPECT_GT(savedRecord().Kroki, saved);
}

/// A game on its second stage, in a data folder that the test can make read-only.
class ReadOnly : public Play {
protected:
    ReadOnly() {
        // The folder refuses writes from its construction on, so that is lifted just long enough
        // to lay down the first save.
        folder.readOnly = false;
        PlayerData record;
        record.Reset();
        record.Stage = 2;
        record.TotalCoins = 5000;
        writeFileAtomically(savePath(), encodeSaveFile(record));
        folder.readOnly = true;
    }
    std::string savePath() const { return options.dataDir + "/Data_Oakhallow.XML"; }
    // A missing file gives a text that equals no save, so a comparison fails instead of throwing.
    std::string saved() const { return readFile(savePath(), 1 << 20).value_or("(none)"); }
    /// Lines that name the save file.
    int linesOnTheFile() { return timesLogged("Data_Oakhallow.XML"); }
    void winTheStage() {
        EXPECT_TRUE(playStage(*session, {.shops = false, .mostTries = 1}).won);
        EXPECT_EQ(playerData().Stage, 3);
    }

    // Built after the base class, whose constructor sets the data folder, and destroyed before it,
    // so the real file operations are back when Play quits the game.
    ReadOnlyFolder folder{options.dataDir};
};

TEST_F(ReadOnly, AFolderThatTurnsReadOnlyInALevelIsToldOfOnceAsItFailsAndOnceAsItWorksAgain) {
    folder.readOnly = false;
    launch();
    press("start");
    folder.readOnly = true;
    EXPECT_TRUE(playLevel(*session).won);
    EXPECT_TRUE(returnToMap(*session));
    // The stage is won in memory only; the file still holds the one from before.
    EXPECT_EQ(savedRecord().Stage, 2);
    // The reason at the end is the system's text for EROFS, which the folder sets when it refuses.
    EXPECT_EQ(timesLogged("Saving fails: Cannot write " + savePath() + ": Read-only file system. "), 1);
    EXPECT_EQ(timesLogged("The player is told that the game is not being saved"), 1);

    folder.readOnly = false;
    // Switching the music makes the game save again, now that the folder can be written.
    press("settings");
    press("music");
    wait(1);
    EXPECT_EQ(timesLogged("Saving works again: " + savePath() + " holds the game as it is now"), 1);
    // One line for the first failure and one for the recovery.
    EXPECT_EQ(linesOnTheFile(), 2) << "nothing for each save that failed";
    EXPECT_EQ(savedRecord().Stage, 3) << "the won stage is kept";
    EXPECT_EQ(savedRecord().TotalCoins, playerData().TotalCoins);
}

TEST_F(ReadOnly, AFolderThatIsReadOnlyFromTheStartIsPlayedInAndItsSaveKeptAsItIs) {
    const std::string before = saved();
    // The driver's own options must accept such a folder too, or the game could not be started on
    // it at all.
    const std::vector<const char*> arguments{"oakhallow-drive", "--data-dir", options.dataDir.c_str()};
    ASSERT_TRUE(std::holds_alternative<DriveOptions>(parseDriveOptions(countOf(arguments), arguments.data())));

    launch();
    EXPECT_TRUE(waitUntil(5, [&] { return shows(notice); })) << "told at once";
    press("close");
    winTheStage();
    ASSERT_TRUE(returnToMap(*session));
    wait(3);
    EXPECT_FALSE(shows(notice));
    EXPECT_EQ(timesLogged("The player is told"), 1);
    EXPECT_EQ(timesLogged("Saving fails: nothing can be written in " + options.dataDir), 1);
    // The one complaint names the folder, so no failed save has logged a line about the file
    // itself.
    EXPECT_EQ(linesOnTheFile(), 0);
    // Compared as a plain truth value, so a failure does not print two whole saves.
    EXPECT_TRUE(saved() == before);
}

TEST_F(Unreadable, ThePlayerIsToldOnceBeforeTheNewGameAndItsTutorial) {
    for (const auto& [damage, bytes] : damages) {
        options.dataDir = scratchFolder(damage);
        launchOn(bytes);
        EXPECT_TRUE(shows(unreadable)) << damage;
        EXPECT_FALSE(canPress("start")) << damage << ": the notice is in the way of the map";
        // The damaged bytes are kept unchanged beside the save, whose place the new game has
        // already taken at stage 1.
        EXPECT_TRUE(readFile(savePath() + ".bad", maxBytes) == bytes) << damage;
        EXPECT_EQ(savedRecord().Stage, 1) << damage;

        run("back");
        wait(1);
        EXPECT_FALSE(shows(unreadable)) << damage;
        EXPECT_FALSE(GameMenager::instance->ExitWindowOtwarte) << damage << ": the back key only closes the notice";
        press("start");
        EXPECT_TRUE(waitUntil(5, [&] { return shows("The king needs a castle!"); })) << damage;
        EXPECT_FALSE(shows(unreadable)) << damage;
        EXPECT_EQ(timesLogged("The player is told that the save file could not be read"), 1) << damage;

        launch();
        wait(2);
        EXPECT_FALSE(shows(unreadable)) << damage << ": the new game reads back";
        // The lines are forgotten only after this, so the count covers both launches: told at the
        // first, silent at the second.
        EXPECT_EQ(timesLogged("The player is told"), 1) << damage;
        forgetLoggedLines();
    }
}

TEST_F(Unreadable, TheCloudQuestionIsNeverHiddenAndTheNoticeFollowsIt) {
    // The cloud's copy is at hand from the start: its question comes first, and the notice only after the player
    // has kept the new game.
    signIn("first device");
    launchOn(damages.front().second);
    EXPECT_TRUE(canPress("keep-cloud"));
    // The question and the notice both want the screen at the start, and the question has to win
    // from the first frame.
    EXPECT_EQ(timesLogged("The player is told"), 0) << "not even for a moment before the question";
    press("keep-local");
    EXPECT_TRUE(waitUntil(3, [&] { return shows(unreadable); }));
    press("close");
    wait(1);
    EXPECT_FALSE(shows(unreadable));

    // Taken, the cloud's game replaces the new one, and the notice is left out.
    signIn("second device");
    launchOn(damages.front().second);
    press("keep-cloud");
    wait(3);
    // The coins are those of newerCloudCopy(), so the cloud's game has really been taken.
    EXPECT_EQ(playerData().TotalCoins, 4321);
    EXPECT_FALSE(shows(unreadable));

    // The copy comes late, over the notice, which comes back once the question has been answered.
    options.cloudDir.clear();
    options.dataDir = scratchFolder("slow cloud");
    launchOn(damages.front().second);
    ASSERT_TRUE(shows(unreadable));
    // The test raises the event itself, to bring the cloud's copy in while the notice is open.
    DataCr::instance->loadSnapshotSucceededEvent(newerCloudCopy());
    press("keep-local");
    EXPECT_TRUE(waitUntil(3, [&] { return shows(unreadable); }));
    press("close");
    wait(1);
    EXPECT_FALSE(shows(unreadable));
    // Once on the first device, never on the second, and twice with the slow cloud, before and
    // after its question.
    EXPECT_EQ(timesLogged("The player is told that the save file could not be read"), 3);
}

}  // namespace
}  // namespace oakhallow
