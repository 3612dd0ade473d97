#include <filesystem>

#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/Services.h"
#include "platform/storage/Files.h"
#include "services/InAppMenager.h"
#include "services/ObslugaReklam.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

using Purchase = Play;
constexpr TypProduktu pack = TypProduktu::KnightGemsPack;

/// Copies the data folder after each change to it: what a kill at that moment would leave behind.
struct KillPoints : FileOperations {
    std::vector<std::string> folders;

    // The rename itself is done first, so each copy holds the new file in place. The folders are
    // numbered from killed-0 by the count so far.
    int rename(const std::string& from, const std::string& to) override {
        const int result = FileOperations::rename(from, to);
        folders.push_back(scratchFolder(fmt::format("killed-{}", folders.size())));
        std::filesystem::copy(dataFolder(), folders.back());
        return result;
    }
};

TEST_F(Purchase, AKillAtAnyMomentStillDeliversItExactlyOnce) {
    launch();
    InAppMenager::instance->BuyProduct(pack, [] {});
    wait(1);
    EXPECT_TRUE(shows("No money"));
    KillPoints kills;
    // Set only once the store's window is open, so that the copies begin with the payment.
    setFileOperations(&kills);
    press("buy");
    wait(1);
    // The hook has to go before the loop below: a rename during a launch would add to
    // kills.folders and upset the iteration over it.
    setFileOperations(nullptr);

    ASSERT_GE(kills.folders.size(), 3U);
    for (const std::string& folder : kills.folders) {
        quit();
        options.dataDir = folder;
        launch();
        // The first launch may deliver what the kill cut off; the second shows that it does not
        // come again.
        launch();
        EXPECT_EQ(playerData().TotalGems, contentsOf(pack).gems) << folder;
    }
}

TEST_F(Purchase, OnlyWhatWasBoughtIsGrantedAndAnnounced) {
    launch();
    int shown = 0;
    for (const char* refusal : {"press cancel", "back"}) {
        InAppMenager::instance->BuyProduct(TypProduktu::KingGemsPack, [&] { ++shown; });
        wait(1);
        run(refusal);
        wait(1);
    }
    EXPECT_EQ(timesLogged("UserCancelled"), 2);

    InAppMenager::instance->BuyProduct(pack);
    press("buy");
    // Comes straight after the payment, with no wait, so the delivery has to survive the reset.
    GameMenager::instance->ResetGame();
    wait(1);
    EXPECT_EQ(playerData().TotalGems, contentsOf(pack).gems);
    EXPECT_EQ(timesLogged("Kupiono produkt"), 1);
    // The callback belongs to the two refused purchases, and the one that succeeded must not run
    // it either.
    EXPECT_EQ(shown, 0);
}

TEST_F(Purchase, AStoreThatFailsGrantsNothingAndAPendingPaymentArrivesOnceLater) {
    using enum StandInAnswers::Store;
    for (const auto answer : {Unavailable, Declined, Pending}) {
        options.dataDir = scratchFolder(fmt::format("store-{}", static_cast<int>(answer)));
        options.standIns.store = answer;
        launch();
        int shown = 0;
        InAppMenager::instance->BuyProduct(pack, [&] { ++shown; });
        wait(1);
        EXPECT_EQ(canPress("buy"), answer != Unavailable);
        if (answer != Unavailable) press("buy");
        wait(2);
        EXPECT_EQ(playerData().TotalGems, 0);
        EXPECT_EQ(shown, 0);

        options.standIns.store = Works;
        for (int run = 0; run < 2; ++run) {
            launch();
            // Only a pending payment arrives, at the first launch, and the second must not add to
            // it.
            EXPECT_EQ(playerData().TotalGems, answer == Pending ? contentsOf(pack).gems : 0) << run;
        }
        EXPECT_EQ(timesLogged("Kupiono produkt"), answer == Pending ? 1 : 0);
        forgetLoggedLines();
    }
}

/// The services' threads really race the frames here.
class Videos : public testing::Test {
protected:
    std::optional<Game> game;
    int rewards = 0;

    Videos() { start({}); }
    void start(StandInAnswers answers) {
        // Ends the old game before scratchFolder() is called; emplace alone would evaluate its
        // arguments while that game still existed.
        game.reset();
        game.emplace(Options{.dataDir = scratchFolder(), .timeOrigin = "http://127.0.0.1:9", .standIns = answers},
                     Game::Pace::Real);
    }
    void runUntilLogged(const std::string& text, int times = 1) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{60};
        while (timesLogged(text) < times && std::chrono::steady_clock::now() < deadline) game->frame();
        // Equality also fails when the line was logged more often than asked.
        ASSERT_EQ(timesLogged(text), times) << text;
    }
    void show() {
        ObslugaReklam::instance->ShowRewardedVideo([this] { ++rewards; });
    }
};

TEST_F(Videos, ARewardComesOnceAndOnlyWhenEarnedAlsoAfterAReload) {
    runUntilLogged("LevelPlay initialization completed");
    GameMenager::instance->ResetGame();
    runUntilLogged("already initialized for this app session");

    services().localVideos.script = {.rewardReports = 0};
    show();
    runUntilLogged("RewardedVideoAdClosedEvent");
    services().localVideos.script = {.showError = "no fill"};
    show();
    runUntilLogged("RewardedVideoAdShowFailedEventno fill");
    EXPECT_EQ(rewards, 0);

    services().localVideos.script = {.rewardReports = 500};
    show();
    // The first closing is still in the log, so this is the second.
    runUntilLogged("RewardedVideoAdClosedEvent", 2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(timesLogged("Updating UMP consent information"), 1);
    EXPECT_EQ(timesLogged(buildSettings().mediationKey), 0);
}

TEST_F(Videos, EachAnswerOfTheStandInRewardsOnlyAFinishedVideo) {
    using enum StandInAnswers::Videos;
    runUntilLogged("LevelPlay initialization completed");
    for (const auto& [answer, logged] : {std::pair{Unfinished, "RewardedVideoAdClosedEvent"},
                                         {NoFill, "RewardedVideoAdShowFailedEventno fill"},
                                         {Rewarded, "RewardedVideoAdClosedEvent"}}) {
        start({.videos = answer});
        // The first game has initialised the service for the whole process, so each later one logs
        // this line instead.
        runUntilLogged("already initialized for this app session");
        show();
        runUntilLogged(logged);
        forgetLoggedLines();
    }
    EXPECT_EQ(rewards, 1);
}

TEST_F(Videos, StayOffWhenTheStandInIsToldThatThePlayerRefuses) {
    start({.consent = StandInAnswers::Consent::Refused});
    runUntilLogged("LevelPlay remains disabled");
    EXPECT_EQ(timesLogged("Result: completed, status: Required, canRequestAds: False"), 1);
    show();
    EXPECT_EQ(timesLogged("Rewarded ad show skipped"), 1);
}

TEST_F(Videos, StayOffWithoutConsent) {
    // Set after the constructor has started the game but ahead of the frames that the next line
    // runs.
    services().localConsent.script = {.formError = "closed", .required = true};
    runUntilLogged("LevelPlay remains disabled");
    EXPECT_EQ(timesLogged("Result: form_error, status: Required, canRequestAds: False"), 1);
    show();
    EXPECT_EQ(timesLogged("Rewarded ad show skipped"), 1);
}

}  // namespace
}  // namespace oakhallow
