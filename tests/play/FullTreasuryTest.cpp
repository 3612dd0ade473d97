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

    static int stored(const std::string& key) { return DataCr::instance->LoadInt(key); }
    std::string savedLastTake() const { return savedRecord().DateTimeDict.valueOr("Podatek"); }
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
    launchFull();
    EXPECT_FALSE(ballroomMarked());
    enterBallroom();
    EXPECT_TRUE(shows(std::to_string(fixtureTax)) && shows("The treasury is full"));
    for (const char* offer : {"tax", "take", "double"}) EXPECT_FALSE(canPress(offer)) << offer;
    Panel_Sala::instance->Podatek_Menager->BtnTake();
    Panel_Sala::instance->Podatek_Menager->BtnX2();
    wait(1);
    EXPECT_EQ(stored("IleRazyPobranyPodatek"), 0);
    EXPECT_EQ(savedLastTake(), fixtureLastTake);

    // Five fit after a restart: they are taken, and the rest stays due on the same timer.
    restartWithRoom(5);
    EXPECT_TRUE(ballroomMarked());
    enterBallroom();
    EXPECT_FALSE(canPress("double")) << "it would pay no more than the plain take";
    press("take");
    EXPECT_FALSE(canPress("tax") || canPress("take")) << "the coins on their way fill the treasury already";
    wait(3);
    EXPECT_EQ(playerData().TotalCoins, mostHeld);
    EXPECT_TRUE(shows(std::to_string(fixtureTax - 5)) && shows("The treasury is full"));
    quit();
    EXPECT_EQ(savedRecord().TotalCoins, mostHeld);
    EXPECT_EQ(savedLastTake(), fixtureLastTake);

    // With room for more than the rest, doubling pays what fits and ends the tax of this interval.
    restartWithRoom(30);
    enterBallroom();
    EXPECT_TRUE(shows(std::to_string(fixtureTax - 5)));
    press("double");
    wait(3);
    EXPECT_EQ(playerData().TotalCoins, mostHeld);
    EXPECT_TRUE(shows("3h : 59min"));
    quit();
    const PlayerData saved = savedRecord();
    EXPECT_EQ(saved.TotalCoins, mostHeld);
    EXPECT_NE(saved.DateTimeDict.valueOr("Podatek"), fixtureLastTake);
    EXPECT_EQ(saved.IntDict.valueOr("IleRazyPobranyPodatek"), 2);
    EXPECT_EQ(saved.IntDict.valueOr("IleWSumiePobralemPodatku"), 35);

    // The next interval's tax is whole again.
    restartWithRoom(100);
    run(fmt::format("skip {}", 4 * 3600 + 60));
    enterBallroom();
    press("take");
    wait(3);
    EXPECT_EQ(playerData().TotalCoins, mostHeld - 100 + fixtureTax);
}

}  // namespace
}  // namespace oakhallow
