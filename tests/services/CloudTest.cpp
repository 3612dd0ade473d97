/*
 * Plays two devices against one cloud: a device is a data folder and the cloud is a folder too, so
 * a new dataDir with the old cloudDir makes a second device of the same player. Most tests begin
 * with meetOnSecondDevice, which leaves the game asking which copy to keep, and go on from there.
 * The last two cover a cloud that cannot be read, written or reached.
 */
#include <filesystem>

#include "data/DataCr.h"
#include "data/PlayerDataJson.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/Text.h"
#include "platform/storage/Files.h"
#include "services/ServiceWindows.h"
#include "shared/Payouts.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

class Cloud : public Play {
protected:
    /// A first device leaves its game in the cloud, and a second one starts.
    void meetOnSecondDevice() {
        options.cloudDir = scratchFolder("cloud");
        launch();
        wait(10);
        playerData().TotalCoins = 777;
        for (int saves = 0; saves < 50; ++saves) DataCr::instance->SaveZmienne();
        // Quitting before this line is logged could leave the cloud without the 777 coins.
        run("until 2 GRA ZAPISANA");
        quit();
        options.dataDir = scratchFolder("second");
        launch();
        ASSERT_TRUE(waitUntil(2, [&] { return canPress("keep-cloud"); }));
    }
    int coinsInCloud() {
        return playerDataFromJson(readFile(options.cloudDir + "/snappy2", 1 << 20).value())->TotalCoins;
    }
};

TEST_F(Cloud, ASecondDeviceTakesTheNewerGameEvenAfterARubbishAnswer) {
    meetOnSecondDevice();
    EXPECT_TRUE(shows("777"));
    // Stage is text here, not a number; such an answer must not displace the copy already on
    // offer.
    DataCr::instance->loadSnapshotSucceededEvent(R"({"Stage":"one"})");
    Payouts::oweCoins(*GameMenager::instance, 50);  // To the local game, which goes with them.
    press("keep-cloud");
    wait(2);
    // Not 827: the 50 coins owed were lost with the local game.
    EXPECT_EQ(playerData().TotalCoins, 777);
    launch();
    EXPECT_EQ(playerData().TotalCoins, 777);
    EXPECT_FALSE(canPress("keep-cloud"));
}

TEST_F(Cloud, TheTwoCopiesAreDescribedAtOneSize) {
    meetOnSecondDevice();
    ClaudWindow& window = *ClaudWindow::instance;
    const auto setSize = [](const Text& text) { return text.style.size * text.fittedScale(); };
    const float full = setSize(*window.TextClaud);
    // "To urządzenie:" is far longer than "Chmura:": the local copy's description shrinks, and the cloud's with it.
    ASSERT_TRUE(Localisation::setLanguage("pl"));
    DataCr::instance->ZapytakCzyNadpisac();
    window.UpdateText();
    ASSERT_TRUE(shows("To urządzenie"));
    // The margin of five per cent keeps a mere rounding difference from passing as shrinking.
    EXPECT_LT(setSize(*window.TextClaud), full * 0.95f);
    EXPECT_FLOAT_EQ(setSize(*window.TextClaud), setSize(*window.TextLocal));
}

TEST_F(Cloud, UploadsWaitUntilThePlayerHasTurnedTheNewerCopyDown) {
    meetOnSecondDevice();
    DataCr::instance->SaveZmienne();
    wait(30);
    EXPECT_EQ(coinsInCloud(), 777);
    press("keep-local");
    wait(1);
    // The second device's own game has no coins, so a 0 shows that its upload went through once
    // the question was answered.
    EXPECT_EQ(coinsInCloud(), 0);
}

TEST_F(Cloud, AQuestionPushedAsideByAnotherWindowComesBack) {
    meetOnSecondDevice();
    GameMenager::instance->OpenExitWindow();
    wait(3);
    EXPECT_FALSE(canPress("keep-cloud"));
    GameMenager::instance->ZamknijOtwarteOkna();
    EXPECT_TRUE(waitUntil(3, [&] { return canPress("keep-cloud"); }));
}

TEST_F(Cloud, ACopyThatCannotBeReadIsKeptAndOfferedOnceItCanBe) {
    options.cloudDir = scratchFolder("cloud");
    const std::string copy = options.cloudDir + "/snappy2";
    launch();
    playerData().TotalCoins = 87360;
    playerData().Kroki = 500;
    const std::string goodCopy = toJson(playerData());
    const std::string damages[] = {"too long", "truncated", "a folder"};
    for (const std::string& damage : damages) {
        options.dataDir = scratchFolder("device-" + damage);
        std::filesystem::remove_all(copy);
        if (damage == "a folder") std::filesystem::create_directory(copy);
        if (damage == "truncated") writeFileAtomically(copy, goodCopy.substr(0, goodCopy.size() / 2));
        // Spaces after the JSON leave it valid, so its length, over three megabytes, is the only
        // thing wrong with it.
        if (damage == "too long") writeFileAtomically(copy, goodCopy + std::string(std::size_t{3} << 20, ' '));
        const auto bytes = [&] { return damage == "a folder" ? "" : readFile(copy, std::size_t{8} << 20).value(); };
        const std::string damaged = bytes();
        launch();
        wait(10);
        for (int save = 0; save < 3; ++save) {
            DataCr::instance->SaveZmienne();
            wait(12);
        }
        // Compared outside EXPECT_EQ, which would print megabytes on a failure.
        EXPECT_TRUE(bytes() == damaged) << damage << ": written over";
        EXPECT_EQ(timesLogged("GRA ZAPISANA"), 0) << damage;
        EXPECT_GE(timesLogged("The cloud copy could not be read"), 3) << damage;
        EXPECT_EQ(savedRecord().Kroki, playerData().Kroki) << damage << ": saving goes on here";
        forgetLoggedLines();
    }

    // The last round left a folder in the copy's place, and no file could be written there until
    // it is gone.
    std::filesystem::remove_all(copy);
    writeFileAtomically(copy, goodCopy);
    // There is no new launch: the game that met the damaged copy has to look again when it saves,
    // and then offer the good one.
    DataCr::instance->SaveZmienne();
    press("keep-cloud");
    wait(2);
    EXPECT_EQ(playerData().TotalCoins, 87360);
}

TEST_F(Cloud, FailuresAreLoggedAndTheGameGoesOn) {
    launch();
    wait(10);
    DataCr::instance->SaveZmienne();
    run("until 2 Nie jestes zalogowany do google play");

    // The path leads through a file, so the folder cannot be made.
    options.cloudDir = options.dataDir + "/oakhallow.log/not-a-folder";
    launch();
    DataCr::instance->SaveZmienne();
    run("until 2 The cloud copy could not be written");

    options.cloudDir = scratchFolder("cloud");
    options.standIns.online = false;
    forgetLoggedLines();
    launch();
    wait(10);
    DataCr::instance->SaveZmienne();
    wait(12);
    EXPECT_EQ(timesLogged("Wyslane"), 0);
    EXPECT_FALSE(fileExists(options.cloudDir + "/snappy2"));
}

}  // namespace
}  // namespace oakhallow
