#include <filesystem>

#include "castle/Box.h"
#include "castle/World.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "inhabitants/Panel_Sala.h"
#include "meta/PodatekMenager.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

/// The fixture's tax: the rents of its three princesses, due since the evening before the driver's clock.
constexpr int fixtureTax = 23;
constexpr const char* fixtureLastTake = "03/04/2026 21:03:09";

/// Play from a save whose treasury holds the most coins that can be held.
class FullTreasury : public Play {
protected:
    /// Starts on that save, with `room` coins less than the bound when that is given.
    void launchFull(int room = 0) {
        std::filesystem::copy_file(fixturePath("full-treasury.save"), options.dataDir + "/Data_Oakhallow.XML",
                                   std::filesystem::copy_options::overwrite_existing);
        if (room == 0) return launch();
        launch([room](PlayerData& record) { record.TotalCoins = mostHeld - room; });
    }

    /// A restart with `room` coins less than the bound, the rest of the save as the game left it.
    void restartWithRoom(int room) {
        launch([room](PlayerData& record) { record.TotalCoins = mostHeld - room; });
    }

    /// Goes to the ballroom, which offers a due tax by itself.
    void enterBallroom() {
        press("ballroom");
        wait(1.5f);
    }

    /// Whether the menu's ballroom button bears the mark of a tax to take, once the menu has looked at the tax.
    bool ballroomMarked() {
        wait(3.5f);
        const nlohmann::json buttons = run("ui").at("buttons");
        for (const nlohmann::json& button : buttons) {
            if (button.at("name") == "ballroom") return button.at("label").get<std::string>().ends_with("!");
        }
        return false;
    }
};

TEST_F(FullTreasury, TheVictoryCardOffersToDoubleOnlyWhatStillFits) {
    constexpr int given = 40;  // Besides a coin for each box of the castle.
    struct Case {
        const char* name;
        int room;  ///< Before the level; below 0, that many coins more than the level pays.
        bool offered;
    };
    for (const Case& c : {Case{"full before", 0, false}, Case{"filled by the level", 8, false},
                          Case{"room for part of a second helping", -10, true}}) {
        SCOPED_TRACE(c.name);
        quit();
        options.dataDir = scratchFolder(c.name);
        launchFull();
        press("start");
        wait(0.5f);
        const int castle = static_cast<int>(
            std::ranges::count_if(World::instance->BoxeLista, [](Ref<Box> box) { return !box->WnetrzeTlo; }));
        const int room = c.room >= 0 ? c.room : given + castle - c.room;
        playerData().TotalCoins = GameMenager::instance->IleCoinsowNaStart = mostHeld - room;  // As if it began so.
        playerData().addCoins(given);
        GameMenager::instance->GameWin();
        GameMenager::instance->SetMyGameState(GameState::WyjdzZGameplaju);
        wait(5);

        const int earned = std::min(room, given + castle);
        EXPECT_TRUE(shows(fmt::format("Coins: {}", earned)));
        ASSERT_EQ(canPress("double"), c.offered);
        if (!c.offered) continue;
        press("double");
        wait(2);
        EXPECT_EQ(playerData().TotalCoins, mostHeld);
        EXPECT_TRUE(shows(fmt::format("Coins: {}", room))) << "what was really given";
    }
}

TEST_F(FullTreasury, ATaxThatDoesNotFitWaitsWithItsTimerAndIsPaidWhenThereIsRoom) {
    // While the whole tax does not fit, it is due on the same timer but neither offered nor taken.
    struct Waiting {
        const char* name;
        int room;
    };
    launchFull();
    for (const Waiting& c :
         {Waiting{"at the bound", 0}, Waiting{"after a restart", 0}, Waiting{"room for part of it", 5}}) {
        SCOPED_TRACE(c.name);
        restartWithRoom(c.room);
        EXPECT_FALSE(ballroomMarked());
        enterBallroom();
        EXPECT_TRUE(shows(std::to_string(fixtureTax)) && shows("The treasury is full"));
        for (const char* offer : {"tax", "take", "double"}) EXPECT_FALSE(canPress(offer)) << offer;
        Panel_Sala::instance->Podatek_Menager->BtnTake();
        Panel_Sala::instance->Podatek_Menager->BtnX2();
        wait(3);
        EXPECT_EQ(playerData().TotalCoins, mostHeld - c.room);
        quit();
        const PlayerData saved = savedRecord();
        EXPECT_EQ(saved.TotalCoins, mostHeld - c.room);
        EXPECT_EQ(saved.DateTimeDict.valueOr("Podatek"), fixtureLastTake);
        EXPECT_EQ(saved.IntDict.valueOr("IleRazyPobranyPodatek"), 0);
    }

    // Coins spent in the hall make room, and the take comes back.
    restartWithRoom(5);
    enterBallroom();
    playerData().TotalCoins -= 25;
    GameMenager::instance->OdswiezTextTotalCoins(playerData().TotalCoins);
    EXPECT_FALSE(shows("The treasury is full"));
    press("tax");
    EXPECT_TRUE(canPress("take") && canPress("double"));

    // With room for all of it, the take pays the tax and the doubling what fits; either restarts the timer.
    struct Paying {
        const char* button;
        int room;
        int paid;
    };
    for (const Paying& c :
         {Paying{"take", fixtureTax, fixtureTax}, Paying{"take", 30, fixtureTax}, Paying{"double", 30, 30}}) {
        SCOPED_TRACE(fmt::format("{} with room for {}", c.button, c.room));
        quit();
        options.dataDir = scratchFolder(fmt::format("{}-{}", c.button, c.room));
        launchFull(c.room);
        EXPECT_TRUE(ballroomMarked());
        enterBallroom();
        EXPECT_TRUE(canPress("take"));
        EXPECT_EQ(canPress("double"), c.room > fixtureTax) << "only when it pays more than the take";
        press(c.button);
        wait(3);
        EXPECT_EQ(playerData().TotalCoins, mostHeld - c.room + c.paid);
        EXPECT_TRUE(shows("3h : 59min"));
        quit();
        const PlayerData saved = savedRecord();
        EXPECT_EQ(saved.TotalCoins, mostHeld - c.room + c.paid);
        EXPECT_NE(saved.DateTimeDict.valueOr("Podatek"), fixtureLastTake);
        EXPECT_EQ(saved.IntDict.valueOr("IleRazyPobranyPodatek"), 1);
        EXPECT_EQ(saved.IntDict.valueOr("IleWSumiePobralemPodatku"), c.paid) << "what was really paid";
    }
}

}  // namespace
}  // namespace oakhallow
