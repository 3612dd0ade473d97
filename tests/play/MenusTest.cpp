/*
 * Works the menus around a level by button names, taps and swipes, and checks in the record, the
 * log and the scene that wins, coins, points and settings are booked once and shown as they should
 * be. `launchAt` gives a fresh save, `finishLevel` jumps from the running level to its end card,
 * and `skipCards` goes on to the map, so they are called in that order. A later `launch()`
 * restarts on the same folder, which is how a test sees what was really stored; parts of the scene
 * are looked up again after it. The last test needs no running game.
 */
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>

#include "castle/Box.h"
#include "castle/World.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "enemies/EnemyWavePack.h"
#include "flow/GameMenager.h"
#include "flow/StronaGlowna.h"
#include "flow/WinBooking.h"
#include "meta/CoNowegoNaWyspie.h"
#include "meta/PodstronaSklepu.h"
#include "meta/StoreWidgets.h"
#include "meta/UI_RewardBar.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiRect.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/Device.h"
#include "shared/MyFunction.h"
#include "support/Play.h"
#include "ui/CastlePicture.h"
#include "ui/DolneButtony.h"
#include "ui/EnemyPreview.h"
#include "ui/Ikonka.h"
#include "ui/LevelMap.h"
#include "ui/MojeZasobyNaStart.h"
#include "ui/MyButtonText.h"
#include "ui/Panel_Odblokowane.h"
#include "ui/Podstrony.h"
#include "ui/Settings.h"
#include "ui/UI_Level_Cell.h"
#include "ui/UI_Window.h"

namespace oakhallow {
namespace {

class Menus : public Play {
protected:
    static GameMenager& game() { return *GameMenager::instance; }
    static int stored(const std::string& key) { return DataCr::instance->LoadInt(key); }

    /// Starts on a fresh save at that stage, with the calendar out of the way.
    void launchAt(int stage, int coins = 0) {
        // The running game is closed while the options still name its own folder; only then do
        // they move to a new one.
        quit();
        options.dataDir = scratchFolder(fmt::format("data{}", ++saves_));
        launch([=](PlayerData& record) {
            record.Stage = stage;
            record.TotalCoins = coins;
            DataCr::instance->SaveInt("currentRewardsIndex", 14);
        });
    }

    /// Plays the level as far as its end card, skipping the fight. Gives the coins that the castle standing at the
    /// win pays, which are among the level's.
    int finishLevel(bool won, int coins = 0) {
        press("start");
        wait(0.5f);
        // Added after the level has begun, so that they count as earned in it: the end card's
        // points and record include them.
        playerData().TotalCoins += coins;
        const auto castle =
            std::ranges::count_if(World::instance->BoxeLista, [](Ref<Box> box) { return !box->WnetrzeTlo; });
        // A defeat skips the win and goes straight to the end card, so its castle pays nothing and
        // the result is 0.
        if (won) game().GameWin();
        game().SetMyGameState(GameState::WyjdzZGameplaju);
        wait(0.1f);
        return won ? static_cast<int>(castle) : 0;
    }

    void skipCards() {
        // Stops at a failure too, or a card that cannot be left would keep the loop running. The
        // tap ends the end card's count, before which "next" cannot be pressed.
        while (state() != "Menu" && !HasFailure()) {
            run("tap 640 200");
            press("next");
        }
    }

    // A negative distance drags the map to the left, towards later islands: -350 moves the finger
    // from 640 to 290. The finger rests before it lifts, and the map then gets 0.6 s to settle.
    void swipeMap(int pixels) {
        run("down 640 300");
        run(fmt::format("move {} 300", 640 + pixels));
        wait(0.5f);
        run("up");
        wait(0.6f);
    }

    // Gives an empty reference if no island has that level. Callers use the result at once, so
    // they have to ask for a level that is on the map.
    static Ref<UI_Level_Cell> island(int level) {
        for (const Ref<UI_Level_Cell>& cell : sceneRoot().getAllInChildren<UI_Level_Cell>()) {
            if (cell->JakimLevelemJestem == level) return cell;
        }
        return {};
    }

private:
    int saves_ = 0;
};

TEST_F(Menus, OnlyTheCurrentIslandCanBeStartedAndANewGameHasItsPagesLocked) {
    launchAt(1);
    EXPECT_TRUE(canPress("start"));
    for (const char* locked : {"walls", "defences", "units", "power-ups", "ballroom"})
        EXPECT_FALSE(canPress(locked)) << locked;

    // "current-stage" comes twice to show that it works again after it has been used. The index
    // counts from 0, so 1 is the island after the first.
    for (const char* wayBack : {"map", "current-stage", "current-stage"}) {
        EXPECT_FALSE(canPress("current-stage"));
        swipeMap(-350);
        EXPECT_EQ(UI_MyScrollerMap::instancja->scrollView->context.SelectedIndex, 1);
        EXPECT_FALSE(canPress("start"));
        press(wayBack);
        wait(0.6f);
        EXPECT_TRUE(canPress("start")) << wayBack;
    }
}

TEST_F(Menus, AWinIsBookedOnceWhateverCutsTheShowShort) {
    // Started only to look up when the first power-up unlocks. The runs below begin one stage
    // earlier, so that their win is the one that brings it.
    launchAt(2);
    StoreItem* const powerUp = helper().ST_PowerUps.front();
    const int stage = powerUp->DostepnyOdLewelu;
    // In order: nothing at all, a visit to the store and back, settling the payouts at once, and a
    // restart. Each is tried at three moments after the cards, which makes twelve runs.
    const std::function<void()> interruptions[] = {
        [] {},
        [this] {
            press("coin-store");
            run("back");
        },
        [] { Payouts::settleAll(); },
        [this] { launch(); },
    };
    for (std::size_t kind = 0; kind < std::size(interruptions); ++kind) {
        for (float moment : {0.0f, 1.8f, 2.7f}) {
            SCOPED_TRACE(fmt::format("interruption {} after {} s", kind, moment));
            launchAt(stage - 1);
            // The log is not assumed to be empty, so the count before the win is the base, and
            // exactly one report may be added.
            const int reports = timesLogged("levelCompleted");
            finishLevel(true);
            skipCards();
            wait(moment);
            interruptions[kind]();
            wait(5);
            EXPECT_EQ(playerData().Stage, stage);
            EXPECT_EQ(playerData().ConsumbleOnLevel.valueOr(powerUp->itemName), 1);
            EXPECT_EQ(timesLogged("levelCompleted"), reports + 1);

            // The next level has to be playable to its end after the interruption, and a defeat
            // there must lead to its own page.
            finishLevel(false);
            EXPECT_EQ(state(), "GameOverPage");
        }
    }
}

TEST_F(Menus, AnIslandsChestSurvivesAnotherCardAndIsNotShownAgain) {
    launchAt(2);
    // Looks upwards from stage 3 for an island with a chest. The game then starts one stage before
    // it, so that the win arrives there.
    int stage = 3;
    while (!WinBooking::chestOnIsland(stage)) ++stage;
    launchAt(stage - 1);
    EXPECT_EQ(island(stage)->CoNowegoNaWyspieSkr->SkrzyniaZNagroda.size(), 1u);
    finishLevel(true);
    skipCards();
    // The visit to the store comes before the chest has opened by itself; on the return it must
    // still open, within 2 s.
    press("coin-store");
    run("back");
    ASSERT_TRUE(waitUntil(2, [] { return static_cast<bool>(game().StronaZeSkrzynia); }));

    game().CloseCheest();
    // The chest has been taken by now, so coming back from another card must neither open it again
    // nor leave it on the island.
    press("settings");
    press("back");
    wait(2);
    EXPECT_FALSE(game().StronaZeSkrzynia);
    EXPECT_TRUE(island(stage)->CoNowegoNaWyspieSkr->SkrzyniaZNagroda.empty());
}

TEST_F(Menus, TheFirstWinOpensItsChestAndThenTheStore) {
    launchAt(1);
    finishLevel(true);
    skipCards();
    ASSERT_TRUE(waitUntil(5, [] { return static_cast<bool>(game().StronaZeSkrzynia); }));
    game().CloseCheest();
    wait(1);
    EXPECT_EQ(playerData().Stage, 2);
    EXPECT_TRUE(island(2)->KontGlowa->isActive());
    EXPECT_TRUE(island(1)->ZamekZdoybty->isActive());
    for (const char* button : {"start", "walls", "settings"}) EXPECT_TRUE(canPress(button)) << button;
}

TEST_F(Menus, TheMapStaysInViewWhileItMovesOnToTheNextIsland) {
    // Where the starting blocks are drawn on the canvas: the frames of their icons and the digits of their counts.
    const auto startingBlocks = [] {
        // Starts inside out, so that the first corner added sets both bounds. All four corners are
        // added, because a turned node can have its extremes at any of them.
        Rect drawn{Vec2{infinity}, Vec2{-infinity}};
        const auto add = [&drawn](const Node& node, const Rect& box) {
            for (const Vec2 corner : {box.min, box.max, Vec2{box.min.x, box.max.y}, Vec2{box.max.x, box.min.y}}) {
                drawn = {glm::min(drawn.min, node.toWorld(corner)), glm::max(drawn.max, node.toWorld(corner))};
            }
        };
        const MojeZasobyNaStart& strip = *StronaGlowna::instance->mojeZasobyNaStart;
        for (const Node* icon : strip.PanetlGrid1->node().childNodes()) {
            if (icon->isActive()) add(*icon, icon->get<UiRect>()->rect());
        }
        // Measures the digits as drawn and not the frame of the text, whose empty margin would
        // count as an overlap that nobody sees.
        for (const Ref<Text>& count : strip.PanetlGrid2->node().getAllInChildren<Text>())
            add(count->node(), count->drawnBox());
        return drawn;
    };
    // Frames without an island in view, and frames in which the starting blocks and the start button overlap, at each
    // shape of screen: gathered, so that one shape's fault does not hide the others'.
    std::vector<int> blank, covered;
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1080, 2400}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        options.width = width;
        options.height = height;
        launchAt(2);
        finishLevel(true);
        skipCards();
        blank.push_back(0);
        covered.push_back(0);
        // Checks 240 frames, 4 s in all, one by one, since a fault of a single frame would slip
        // through a longer wait.
        for (int frame = 0; frame < 4 * 60; ++frame) {
            if (!canPress("island")) ++blank.back();
            const Node& button = StronaGlowna::instance->BtnStart->node();
            // A hidden button covers nothing, so its activity is tested before the rectangles are
            // compared.
            if (button.isActive() && button.get<UiRect>()->worldRect().overlaps(startingBlocks())) ++covered.back();
            wait(1.0f / 60);
        }
        EXPECT_EQ(playerData().Stage, 3);
        EXPECT_TRUE(canPress("start"));
    }
    EXPECT_THAT(blank, testing::Each(0));
    EXPECT_THAT(covered, testing::Each(0));
}

TEST_F(Menus, NoIconShowsAnEmptyFrameAfterAWin) {
    // A won level drops the items that the next stage unlocks into their frames, and rebuilds the power-up row and the
    // tiles over the next islands, whose pictures take two frames.
    quit();
    options.dataDir = scratchFolder("empty frames");
    // The first start is there to read the item table; the second sets the stage to the one before
    // Units2 unlocks. If that item opens at stage 8, the level played is 7.
    launch();
    const int stage = helper().AllStoreItemsDictionary.at(ItemsName::Units2)->DostepnyOdLewelu - 1;
    launch([stage](PlayerData& record) {
        record.Stage = stage;
        record.ConsumbleOnLevel[ItemsName::PowerUps1] = 2;
        DataCr::instance->SaveInt("currentRewardsIndex", 14);
    });
    const auto emptyFrames = [] {
        int empty = 0;
        for (const Ref<Ikonka>& icon : sceneRoot().getAllInChildren<Ikonka>()) {
            const Ref<Node> picture = icon->KontenerNaGrfike;
            // A picture counts only while its position lies inside the icon's frame, so one that
            // is still dropping towards it leaves the frame empty.
            const bool pictureShows =
                picture && picture->isActive() && icon->node().get<UiRect>()->worldRect().contains(picture->position());
            const auto drawn = [](Node& node) {
                return std::ranges::any_of(node.getAllInChildren<Drawable>(),
                                           [](const Ref<Drawable>& drawable) { return drawable->enabled(); });
            };
            // A plate of an unlocked item draws its frame whatever its icon shows.
            const Ref<Ikonka_Odblokowana> plate = icon->node().getInParent<Ikonka_Odblokowana>();
            const bool markShows = plate && plate->lockedMark->isActive() && drawn(*plate->lockedMark);
            const bool frameShows = plate || drawn(icon->node());
            // Three things excuse an icon: its frame is not drawn, its picture is in place, or its
            // plate shows the locked mark in the picture's stead.
            if (frameShows && !pictureShows && !markShows) ++empty;
        }
        return empty;
    };
    finishLevel(true);
    int unlockedFrames = 0;
    while (state() != "Menu" && !HasFailure()) {
        if (state() == "OdblkowanePage") {
            // Looks before it waits, so the card's very first frame is checked as well; 90 frames
            // are 1.5 s.
            for (int frame = 0; frame < 90; ++frame, ++unlockedFrames) {
                EXPECT_EQ(emptyFrames(), 0) << "frame " << frame << " of the unlocked items";
                wait(1.0f / 60);
            }
        }
        run("tap 640 200");
        press("next");
    }
    // Without this the test would pass unseen if the card of unlocked items never came up.
    EXPECT_GT(unlockedFrames, 0) << "no card of unlocked items";
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_EQ(emptyFrames(), 0) << "frame " << frame << " of the map";
        wait(1.0f / 60);
    }
}

TEST_F(Menus, TheWorldRisesOnceHoweverItsLastLevelIsLeft) {
    // The world may be left by the button at once, after backing out and closing, after the
    // payouts were settled, or by a restart without pressing anything.
    const std::function<void()> waysOn[] = {
        [this] { press("next-world"); },
        [this] {
            run("back");
            press("close");
            press("next-world");
        },
        [this] {
            Payouts::settleAll();
            press("next-world");
        },
        [this] { launch(); },
    };
    launchAt(2);
    const int last = countOf(helper().EnemyWavePack->LevelSetsPack);
    for (const auto& goOn : waysOn) {
        launchAt(last);
        // Stores a picture of the castle for the last level, so that the check of
        // `KtoryLewelWczytany` below has one to find.
        ZrobScreenZamku::instance->ZapiszScreen(last);
        finishLevel(true);
        skipCards();
        wait(2.5f);
        // The win alone does not move the player on: the stage stays at the last one until the
        // world is left.
        EXPECT_EQ(playerData().Stage, last);
        ASSERT_TRUE(waitUntil(10, [&] { return canPress("next-world"); }));
        const Ref<UI_Level_Cell> won = island(last);
        EXPECT_TRUE(won->ZamekZdoybty->isActive()) << "the last island shows no castle";
        EXPECT_EQ(won->loadZamekImageSkr->KtoryLewelWczytany, last);
        goOn();
        wait(1);
        // The world goes up by exactly one, from 1 to 2. A rise booked both by settling and by the
        // button would give 3.
        EXPECT_EQ(playerData().PoziomTrudnosci, 2);
        EXPECT_EQ(playerData().Stage, 1);
        EXPECT_TRUE(shows("World: 2"));
    }
}

TEST_F(Menus, LeavingTheEndCardEarlyStillBooksEveryPointAndTheRecord) {
    for (float moment : {0.0f, 2.6f, 6.0f}) {
        SCOPED_TRACE(moment);
        launchAt(2);
        // `finishLevel` gives only the castle's share, so the 90 coins put in are added here: a
        // castle of 5 boxes makes 95.
        const int coins = 90 + finishLevel(true, 90);
        wait(moment);
        EXPECT_FALSE(shows("New record")) << "the first result is no record";
        skipCards();
        EXPECT_EQ(stored("IleJestPunktow"), coins);
        EXPECT_EQ(stored("Rekord"), coins);
    }
}

TEST_F(Menus, ATapAnywhereDuringTheCountShowsNextAtOnce) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "victory" : "defeat");
        launchAt(2);
        finishLevel(won, 90);
        wait(1.5f);
        // Makes sure that the count is still running after 1.5 s; otherwise the tap would prove
        // nothing.
        ASSERT_FALSE(canPress("next"));
        const int taps = timesLogged("On_TouchUp");
        run("tap 640 360");  // On the card's backdrop, which takes touches.
        EXPECT_EQ(timesLogged("On_TouchUp"), taps + 1);
        EXPECT_TRUE(canPress("next"));
        press("next");
        wait(0.5f);
        EXPECT_NE(state(), won ? "VictoryPage" : "GameOverPage");
    }
}

TEST_F(Menus, TakingTheBarsChestDuringTheCountLosesNoPoints) {
    launchAt(2);
    const int castle = finishLevel(true, 400);
    // The bar may not exist yet in the first frames, so it is tested before its readiness is read.
    ASSERT_TRUE(waitUntil(10, [] { return game().RewardBarZesp && game().RewardBarZesp->CzyGotowy; }));
    game().RewardBarZesp->BtnTakeWcisniety();
    ASSERT_TRUE(waitUntil(2, [] { return static_cast<bool>(game().StronaZeSkrzynia); }));
    // The chest uses up 200 points while the record keeps the whole result: with a castle of 5
    // boxes, 405 coins leave 205 points and a record of 405.
    EXPECT_EQ(stored("IleJestPunktow"), 200 + castle);
    EXPECT_EQ(stored("Rekord"), 400 + castle);

    game().CloseCheest();
    wait(0.5f);
    EXPECT_TRUE(canPress("double"));
    EXPECT_TRUE(canPress("next"));
}

TEST_F(Menus, ALossKeepsNoRecordButItsCoinsCanBeDoubledOnce) {
    launchAt(2);
    finishLevel(false, 6);
    // The 6 coins of the lost level are paid a second time, giving 12. After that the offer is
    // gone, and a defeat sets no record however much it paid.
    press("double");
    wait(2);
    EXPECT_EQ(playerData().TotalCoins, 12);
    EXPECT_TRUE(shows("Coins: 12"));
    EXPECT_FALSE(canPress("double"));
    EXPECT_EQ(stored("Rekord"), 0);
}

TEST_F(Menus, AFlyingCoinIsCreditedOnceEvenIfTheGameQuitsUnderIt) {
    launchAt(2);
    // Sends two coins, one from each template, yet only one of them is credited, so every call
    // adds 1 to the total.
    const auto sendCoins = [] {
        for (Ref<Node> coin : {helper().CoinUIFlyPref, helper().CoinUIAnimBezDodawaniaMonet}) {
            helper().SpamUiFlyCoin({0, 0}, helper().CameraUI(), helper().CoinUI(), "CoinUI", coin);
        }
    };
    sendCoins();
    wait(2);
    EXPECT_EQ(playerData().TotalCoins, 1);
    sendCoins();
    // Quits in the same moment as the second pair takes off: the total of 2 shows that its credit
    // is neither lost nor made twice.
    launch();
    EXPECT_EQ(playerData().TotalCoins, 2);
}

TEST_F(Menus, AnIslandShowsItsOwnCastleOrElseTheBuiltInOne) {
    launchAt(3);
    ZrobScreenZamku::instance->ZapiszScreen(1);
    // A file that is there but cannot be read as a picture has to lead to the built-in castle,
    // just as a missing one would.
    std::ofstream(options.dataDir + "/PNG/Zamek_2.png") << "not a picture";
    launch();
    LoadZamekImage& first = *island(1)->loadZamekImageSkr;
    EXPECT_NE(first.image->sprite, first.OryginalImage);
    EXPECT_EQ(first.image->node().get<UiRect>()->size(), Vec2(400, 225));

    // The same picture is switched to another level and back, so neither the own castle nor the
    // built-in one may stick.
    first.CzyWczytany(2);
    EXPECT_EQ(first.image->sprite, first.OryginalImage);
    first.CzyWczytany(1);
    EXPECT_NE(first.image->sprite, first.OryginalImage);

    std::filesystem::remove_all(options.dataDir + "/PNG");
    // A plain file now has the folder's name, so the next picture cannot be written.
    // `finishWriting` comes before the log is read, so that the failure has been reported by then.
    std::ofstream(options.dataDir + "/PNG") << "in the way";
    ZrobScreenZamku::instance->ZapiszScreen(3);
    ZrobScreenZamku::finishWriting();
    EXPECT_EQ(timesLogged("could not be kept"), 1);
}

TEST_F(Menus, TheFingerLeadsToAPurchaseAndGoesWhenTheCoinsAreSpent) {
    launchAt(2, 100000);
    const auto tapUnderFinger = [this] {
        wait(1.5f);
        const Ref<Node> finger = Podstrony::instance->PalecTutorialZesp;
        ASSERT_TRUE(finger && finger->isActive());
        const Vec2 pixel = helper().CameraUI()->worldToScreen(finger->position());
        // The camera counts pixels upwards from the bottom and `tap` downwards from the top, so y
        // is turned over on the 720 pixel screen: 200 becomes 520.
        run(fmt::format("tap {} {}", pixel.x, 720 - pixel.y));
    };
    // Follows the finger for at most three taps and stops as soon as something has been bought.
    for (int taps = 0; taps < 3 && playerData().TotalCoins == 100000; ++taps) tapUnderFinger();
    EXPECT_LT(playerData().TotalCoins, 100000);

    playerData().TotalCoins = 0;
    // The coins were changed behind the pages' back, so they have to be told to look again at what
    // can be afforded.
    Podstrony::instance->OdswiezStoreItemInAllStore();
    wait(1.5f);
    EXPECT_FALSE(Podstrony::instance->PalecTutorialZesp);
}

TEST_F(Menus, TheFingerDoesNotFlickerOverAnItemThatThePlayerPrefers) {
    launchAt(4, 100000);
    Podstrony& pages = *Podstrony::instance;
    // Takes the other recommended pages out of the list, so that the finger can only point at
    // something among the walls.
    std::erase_if(pages.WszystkiePodstrony, [](Ref<PodstronaSklepu> page) {
        return page->RodzajPodstrony == RodzajPodstrony::CombatUnits ||
               page->RodzajPodstrony == RodzajPodstrony::CastleDefence;
    });
    pages.WlaczTutorialPalec();  // Now it recommends the walls, several of which are affordable.
    const auto pointing = [&] { return pages.PalecTutorialZesp && pages.PalecTutorialZesp->isActive(); };
    press("walls");
    wait(1.5f);
    EXPECT_TRUE(pointing());
    press("item-wall2");
    wait(0.1f);
    // Watches for the whole 3 s, as a finger that returns for a few frames would be missed by a
    // single look at the end.
    EXPECT_FALSE(waitUntil(3, pointing));
}

TEST_F(Menus, TheTaxBadgeNeedsAStoredTimeThatHasRunOut) {
    launch([](PlayerData&) { DataCr::instance->SaveBool("SalaBalowaOdblokowana", true); });
    const auto badgeAfter = [this](float seconds) {
        // Moves the clock on, then gives the badge 3.1 s to be brought up to date.
        run(fmt::format("skip {}", seconds));
        wait(3.1f);
        return DolneButtony::instance->AllButtonsDict.at(RodzajPodstrony::SalaBalowa)->DostepnyYelow->node().isActive();
    };
    const float period = helper().CoIleMinutPodatek * 60;
    Clock::setUtcOffset(std::chrono::hours(12));  // A missing time reads as UTC, which here lies far in the past.
    EXPECT_FALSE(badgeAfter(0));
    DataCr::instance->SaveDateTime("Podatek", Clock::localNow());
    // The skips add up: after the first half of the period the tax is not due yet, and the second
    // half completes it.
    EXPECT_FALSE(badgeAfter(period / 2));
    EXPECT_TRUE(badgeAfter(period / 2));
}

TEST_F(Menus, TheEnemyPreviewAddsUpEachKindOfAWave) {
    using enum EnemyDetails::NameEnum;
    launchAt(2);
    Wave wave(10);
    // The first kind comes in two groups, 3 and 4, which the preview has to merge into 7. Two
    // equal waves show that the sums start afresh for each wave.
    wave.PaczkaWrogowDoFali = {{Rycerz, 3}, {Lucznik, 2}, {Rycerz, 4}};
    helper().EnemyWavePack->LevelSetsPack.at(0).WavePack = {wave, wave};
    UI_PanelWrogow::instance->GenerujWrogowNaLewel(0);

    std::vector<std::string> counts;
    for (const Ref<Text>& text : UI_PanelWrogow::instance->node().getAllInChildren<Text>())
        counts.push_back(text->text());
    EXPECT_THAT(counts, testing::ElementsAre("7", "2", "7", "2"));
}

TEST_F(Menus, PausingDrawsLessOftenOnlyWhileTheCardStays) {
    startLevel(2);
    // A pause of 0.5 s is too short for the lower rate, one of 1.5 s is not. The wait after the
    // short one also shows that a slowdown still pending does not strike once the card has gone.
    for (float paused : {0.5f, 1.5f}) {
        press("pause");
        wait(paused);
        EXPECT_EQ(Time::targetFrameRate(), paused < 1 ? 60 : 30);
        press("resume");
        wait(1.5f);
        EXPECT_EQ(Time::targetFrameRate(), 60);
    }
}

TEST_F(Menus, AWindowFadesAsItClosesAndTakesNoTouchMeanwhile) {
    startLevel(2);
    press("pause");
    wait(0.5f);
    const Ref<UI_Window> card = sceneRoot().getInChildren<UI_Window>();
    ASSERT_TRUE(card);
    const Ref<FadeGroup> whole = card->TargetToSkale->get<FadeGroup>();
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->alpha, 1);
    press("resume");
    // Checked before any time passes: the card is still on the screen, but its buttons must be
    // dead already.
    EXPECT_FALSE(canPress("quit"));
    wait(0.05f);
    EXPECT_LT(whole->alpha, 1);
    wait(0.5f);
    // The reference turns empty when the window is destroyed, so this shows that the card is gone
    // and not merely invisible.
    EXPECT_FALSE(card);
}

TEST_F(Menus, SettingsAndLanguageAreKeptAcrossARestart) {
    launchAt(2);
    press("settings");
    press("music");
    press("language");
    press("language-de");
    run("back");
    wait(0.5f);
    EXPECT_EQ(state(), "Setings") << "the back key closes only the window";
    EXPECT_TRUE(shows("Einstellungen"));

    launch();
    // Music was switched by the press and must stay off; the sound effects were not touched and
    // must still be on.
    EXPECT_FALSE(game().Music());
    EXPECT_TRUE(game().SoundFx());
    EXPECT_EQ(DataCr::instance->LoadString("Jezyk"), "de");
    EXPECT_TRUE(shows("Königreich 2"));
}

TEST(FeedbackMail, NamesTheProductAndAtMostTwentyLettersOfTheSystemAndEscapesThem) {
    // The text is cut to twenty letters before it is escaped: "a&body=x " takes nine, which leaves
    // eleven, up to the "A". The escaped "&" and "=" keep the text from adding a field of its own
    // to the link.
    EXPECT_THAT(Panel_Setings::feedbackLink("a&body=x 0123456789ABCDEF"),
                testing::MatchesRegex(fmt::format(
                    "mailto:[^?]+\\?subject={}%20v%28{}%29[^& ]*a%26body%3Dx%200123456789A%29[^& ]*feedback&body=",
                    buildSettings().productName, buildSettings().version)));
    utsname system{};
    ASSERT_EQ(uname(&system), 0);
    EXPECT_THAT(operatingSystem(),
                testing::AllOf(testing::StartsWith(platformName()), testing::EndsWith(system.release)));
}

}  // namespace
}  // namespace oakhallow
