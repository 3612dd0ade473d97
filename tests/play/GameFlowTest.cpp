// States, cards, windows, the back key, the pause and the start-up, in the running game.

#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "platform/audio/Audio.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Localisation.h"
#include "platform/scene/Pool.h"
#include "shared/MyFunction.h"
#include "support/Play.h"
#include "ui/TotalCoinsText.h"

namespace oakhallow {
namespace {

// Adds direct access to the game's state, for steps that no button offers at that moment.
struct GameFlow : Play {
    // Looked up at each call, so that no reference is kept across a launch or a reload.
    static GameMenager& game() { return *GameMenager::instance; }

    // The wait gives windows and cards time to open or close before they are checked.
    void back() {
        run("back");
        wait(0.6f);
    }

    /// Whether the card shown is drawn over the node.
    static bool cardCovers(const Node& node) {
        // Canvases are compared by their place in the list of those showing, where a later one is
        // drawn on top. A node whose canvas is not showing gets the end of the list and does not
        // count as covered. A card must be up when this is called.
        const std::vector<Ref<Canvas>> canvases = Canvas::showing();
        const auto depth = [&](const Node& drawn) { return std::ranges::find(canvases, drawn.getInParent<Canvas>()); };
        return depth(node) < depth(*game().Zesp_Karta);
    }
};

// The first press only opens the question, which also blocks the menu's buttons. The second
// answers it and ends the session, so it is sent directly instead of through back(), which would
// play on afterwards.
TEST_F(GameFlow, TheBackKeyAsksBeforeItQuits) {
    launch();
    ASSERT_EQ(state(), "Menu");
    back();
    EXPECT_TRUE(game().ZespOkno);
    EXPECT_FALSE(canPress("start"));

    session->run("back");
    EXPECT_TRUE(waitUntil(1, [&] { return session->ended(); }));
}

// The window is closed from code, not by its own answer. The back key must forget it, or the next
// press would quit at once instead of asking.
TEST_F(GameFlow, ClosingTheExitQuestionGivesTheMenuBackAndTheNextBackKeyAsksAgain) {
    launch();
    back();
    game().ZamknijOtwarteOkna();
    wait(0.6f);
    EXPECT_FALSE(game().ZespOkno);
    EXPECT_TRUE(canPress("start"));

    back();
    EXPECT_FALSE(session->ended());
    EXPECT_TRUE(game().ExitWindowOtwarte);
}

// A count of one shows that the exit question has taken the place of the first window instead of
// piling up on it, so a single back press still quits.
TEST_F(GameFlow, TheExitQuestionOpenedOverAnotherWindowStillQuits) {
    launch();
    game().ZespOknoGratulacje();
    wait(0.6f);
    game().OpenExitWindow();
    wait(0.6f);
    EXPECT_EQ(game().OknaNadWszystkim->childCount(), 1);

    session->run("back");
    EXPECT_TRUE(waitUntil(1, [&] { return session->ended(); }));
}

// The coin store's button serves as the probe: it cannot be pressed while a card is up and can be
// again once the menu is back.
TEST_F(GameFlow, TheBackKeyLeavesACardWithoutAskingAndIsFreeAgainAfterwards) {
    for (const std::string button : {"settings", "coin-store"}) {
        SCOPED_TRACE(button);
        launch();
        press(button);
        wait(0.6f);
        ASSERT_NE(state(), "Menu");
        EXPECT_FALSE(canPress("coin-store"));

        back();
        EXPECT_EQ(state(), "Menu");
        EXPECT_FALSE(game().ZespOkno);
        EXPECT_TRUE(canPress("coin-store"));
        back();
        EXPECT_TRUE(game().ExitWindowOtwarte);
    }
}

TEST_F(GameFlow, TheBackKeyTakesEachCardAfterAWinToTheNextOnceItsWayOutShows) {
    launch([](PlayerData& record) {
        record.Stage = 2;  // The next stage unlocks an item.
        record.BoolDict["TutWSali"] = true;
    });
    press("start");
    wait(1);
    // Added while the level runs and before autoplay wins it, so that the ballroom card comes
    // between the victory and the unlocked item.
    game().ZdobyteKsiazniczki.push_back({"Ksiezniczka_nowa2", "", "", 5, 5});
    run("autoplay");
    for (const auto& [card, next] :
         {std::pair{"VictoryPage", "SalaBalowa"}, {"SalaBalowa", "OdblkowanePage"}, {"OdblkowanePage", "Menu"}}) {
        SCOPED_TRACE(card);
        ASSERT_EQ(state(), card);
        // A card may show its way out at once. The early press is tried only while it does not,
        // and must then leave the state alone.
        if (!canPress("next")) {
            back();
            EXPECT_EQ(state(), card) << "left before its way out showed";
        }
        ASSERT_TRUE(waitUntil(10, [this] { return canPress("next"); }));
        back();
        EXPECT_EQ(state(), next);
    }
    EXPECT_FALSE(game().ZespOkno);
    back();
    EXPECT_TRUE(game().ExitWindowOtwarte) << "the map's own question still comes";
}

// One press closes just the language window; the settings card below stays and needs a press of
// its own.
TEST_F(GameFlow, AWindowThatTakesTheBackKeyKeepsItFromTheCardBeneath) {
    launch();
    press("settings");
    game().OpenOkno(game().OknoLanguage);
    wait(0.6f);
    back();
    EXPECT_FALSE(game().ZespOkno);
    EXPECT_EQ(state(), "Setings");
}

// Each way in must give the same pause: time at a hundredth, 30 frames a second, and coins and
// counters beneath the card.
TEST_F(GameFlow, TheButtonTheBackKeyAndReturningFocusAllPause) {
    startLevel(2);
    for (const std::string pause : {"press pause", "back", "focus"}) {
        SCOPED_TRACE(pause);
        wait(1);
        const int coins = playerData().TotalCoins;
        for (int coin = 0; coin < 5; ++coin) game().ZespamujMonete({0, 2}, 0);
        // Long enough for the coins to be under way and too short for them to land, so all five
        // must still be in flight after the pause's two seconds.
        wait(0.2f);
        run(pause);
        wait(2);
        EXPECT_TRUE(game().PauzaWGrze);
        EXPECT_FLOAT_EQ(Time::scale(), 0.01f);
        EXPECT_EQ(Time::targetFrameRate(), 30);
        const std::vector<Ref<Node>> flying = Pool::named("CoinUI")->spawned();
        EXPECT_EQ(flying.size(), 5);
        for (const Ref<Node>& coin : flying) EXPECT_TRUE(cardCovers(*coin)) << "a coin in flight over the card";
        for (const Ref<TotalCoinsText>& counter : sceneRoot().getAllInChildren<TotalCoinsText>())
            EXPECT_TRUE(cardCovers(counter->node()));

        // The back key both opens and closes the pause in its own round; the other two rounds
        // leave by the button.
        pause == "back" ? back() : press("resume");
        wait(1);
        EXPECT_FALSE(game().PauzaWGrze);
        EXPECT_FALSE(game().Zesp_Karta);
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_EQ(Time::targetFrameRate(), 60);
        wait(2);
        EXPECT_EQ(playerData().TotalCoins, coins + 5) << "the coins land once the game goes on";
    }
}

// The frame rate falls a while after the pause begins. Resuming at 0.95 seconds leaves that change
// still to come, and it must not take hold in the resumed game.
TEST_F(GameFlow, ResumingJustBeforeTheFrameRateDropsKeepsItHigh) {
    startLevel(2);
    wait(1);
    game().BtnPauzaInGame();
    wait(0.95f);
    game().WyjsciZPauzy();
    wait(1);
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(GameFlow, TheSpeedButtonShowsTheRealSpeedAndCannotFreezeAResumingGame) {
    startLevel(2);
    press("faster");
    wait(0.2f);
    EXPECT_EQ(Time::scale(), 2);
    EXPECT_TRUE(shows("x2"));

    press("pause");
    wait(1);
    // The speed is changed a tenth of a second into the resume, by a direct call. Time must still
    // settle at 1, with the label agreeing.
    game().WyjsciZPauzy();
    wait(0.1f);
    game().FasterTime();
    wait(1);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(shows("x2"));
}

// The king's death slows time to 0.2 for a while. The pause outlasts that effect, whose end must
// not raise the scale from 0.01.
TEST_F(GameFlow, TheKingsDeathDoesNotRestartAPausedGame) {
    startLevel(2);
    wait(1);
    game().EfektNaZabicieKrola(game().KamCel);
    wait(0.5f);
    EXPECT_FLOAT_EQ(Time::scale(), 0.2f);
    press("pause");
    wait(3);
    EXPECT_FLOAT_EQ(Time::scale(), 0.01f);
}

// Giving up counts as a failed try at the stage: the counter goes to 1 and the stage stays at 2.
// The pause's slow time and low frame rate must be gone by the game over card.
TEST_F(GameFlow, QuittingFromThePauseCardLeadsThroughTheGameOverCardToTheMenu) {
    startLevel(2);
    wait(3);
    press("pause");
    wait(2);
    press("quit");
    wait(1);
    EXPECT_EQ(state(), "GameOverPage");
    EXPECT_FALSE(game().PauzaWGrze);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(DataCr::instance->LoadInt("IleRazyWTymSamymLewelu"), 1);

    press("next");
    EXPECT_TRUE(waitUntil(3, [&] { return canPress("start"); }));
    EXPECT_EQ(playerData().Stage, 2);
}

TEST_F(GameFlow, StoredSettingsApplyAtStartUp) {
    struct Case {
        std::string stored, language, storedAfterwards;
    };
    // A language is accepted by code or by name, and a known one stays stored as it was written:
    // German gives de and remains German. The unknown ja falls back to en, which is then stored in
    // its place.
    for (const Case& c : {Case{"pl", "pl", "pl"}, Case{"German", "de", "German"}, Case{"ja", "en", "en"}}) {
        SCOPED_TRACE(c.stored);
        // The record is changed before the game starts, so the settings are read from it as from
        // an earlier session.
        launch([&c](PlayerData& record) {
            record.StringDict["Jezyk"] = c.stored;
            record.BoolDict["SoundFx"] = false;
        });
        EXPECT_EQ(Localisation::current().code, c.language);
        EXPECT_EQ(DataCr::instance->LoadString("Jezyk"), c.storedAfterwards);
        EXPECT_EQ(Audio::listenerVolume(), 0);
    }
}

TEST_F(GameFlow, CoinsStillCountingUpArriveOnceWhateverCutsTheCountShort) {
    // Each entry cuts in while the sums are still counting up; the first does nothing and gives
    // the plain case. The last launches again without ending the count first.
    const std::vector<std::pair<std::string, std::function<void()>>> interruptions{
        {"nothing", [] {}},
        {"background", [] { notifyBackground(); }},
        {"reload", [] { game().ResetGame(); }},
        {"quit", [this] { launch(); }},
    };
    launch();
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // Read anew in each round, since the coins and gems of the earlier rounds stay in the
        // save.
        const int coins = playerData().TotalCoins;
        const int gems = playerData().TotalGems;
        helper().AddCoinsTween(50, 0);
        helper().AddGemsTween(7, 0.4f);
        wait(0.2f);
        // The total has not moved yet, so the interruption truly falls before the coins are
        // booked.
        EXPECT_EQ(playerData().TotalCoins, coins);

        interrupt();
        wait(2);
        // Exactly 50 and 7 more: a lost count would leave the old sum, and one booked twice would
        // add 100 and 14. The save and the running game must agree on the coins.
        EXPECT_EQ(savedRecord().TotalCoins, coins + 50);
        EXPECT_EQ(savedRecord().TotalGems, gems + 7);
        EXPECT_EQ(playerData().TotalCoins, coins + 50);
    }
}

}  // namespace
}  // namespace oakhallow
