/*
 * Plays the store through its named buttons and checks prices, stock, timers and rewards. A test
 * usually calls begin to launch with a prepared record, presses its way through the pages and
 * compares the totals with playerData() in memory or with the save file on disk. Launching again
 * without a prepared record continues from what was saved, which shows whether a purchase outlives
 * a restart. Waiting lets the game run on, while the skip command moves the clock for productions
 * and offers.
 */
#include "castle/Box.h"
#include "castle/SpamerKlockow.h"
#include "combat/Life_.h"
#include "content/catalogue/Catalogue.h"
#include "data/DataCr.h"
#include "data/SaveFile.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "meta/CoinsStore.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/UiRect.h"
#include "platform/storage/Files.h"
#include "shared/MyFunction.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

using enum ItemsName;

class Store : public Play {
protected:
    static constexpr int stage = 12;

    /// Starts in the menu with this much money, the day's reward already claimed.
    void begin(int coins, int gems, const std::function<void(PlayerData&)>& prepare = {}) {
        launch([&](PlayerData& record) {
            // The reset comes first, so repeated calls within one test start from the same record.
            // The prepare callback comes last and may therefore overrule the stage and the money
            // set here.
            record.Reset();
            record.Stage = stage;
            record.TotalCoins = coins;
            record.TotalGems = gems;
            DataCr::instance->SaveDateTime("lastLoginDate", Clock::localNow());
            if (prepare) prepare(record);
        });
    }

    /// A production of Wall1 that has half an hour to run.
    static void longProduction(PlayerData& record) {
        // The length is stored under one key without an item's name, while the start is stored
        // under the item's own key. Together they give the end of the production.
        record.FloatDict["IleMinutTrwaProdukcja"] = 30;
        DataCr::instance->SaveDateTime("Wall1_Produkcja", Clock::localNow());
    }

    void openOffers(const std::string& tab) {
        press("coin-store");
        // The page and then the chosen tab get time to arrive before anything on them is pressed.
        wait(0.6f);
        press("tab-" + tab);
        wait(0.6f);
    }

    static PlayerData saved() {
        // Decodes the file on disk instead of asking the running game, so a check on it proves
        // that the change was written. If the file cannot be read, value() throws and the test
        // fails.
        return decodeSaveFile(readFile(dataPath("Data_Oakhallow.XML"), maxSaveFileBytes).value()).record;
    }
};

TEST_F(Store, EveryItemOnEveryPageCanBeUpgradedAndBoughtOrProduced) {
    begin(100'000, 1000, [](PlayerData& record) {
        record.PoziomTrudnosci = 2;
        for (const StoreItem* item : allStoreItems()) record.IntDict[item->key("_TokenyUpgrade")] = 12;
    });
    // Running totals of what must be left. They are compared after each item, so a wrong price
    // shows up under the item that caused it.
    int coins = 100'000, gems = 1000, visited = 0;
    for (const char* page : {"walls", "defences", "units", "power-ups"}) {
        press(page);
        for (const StoreItem* item : allStoreItems()) {
            std::string button = "item-" + toString(item->itemName);
            for (char& letter : button) letter = static_cast<char>(std::tolower(letter));
            // The loop runs over the items of all pages, and those without a button on the open
            // page are passed over. The final count of visits guards against skipping too many.
            if (!canPress(button)) continue;
            SCOPED_TRACE(button);
            ++visited;
            press(button);
            EXPECT_TRUE(shows(translate(item->titleTerm())));

            if (item->ConsumableAndCanBePurchasedOnLevel) {
                // A power-up cannot be upgraded before one is owned, although coins and tokens
                // suffice. After the purchase, the shared upgrade step further down must work for
                // it too.
                EXPECT_FALSE(canPress("upgrade"));
                press("buy");
                // Multiplied before dividing, as these are whole numbers: a price of 10 gives 30 /
                // 4 = 7, whereas 3 / 4 on its own would be 0.
                gems -= item->CenaZaBuyExtra * 3 / 4;
                EXPECT_EQ(saved().ConsumbleOnLevel.valueOr(item->itemName), 1);
            } else if (item->BuyExtra_Allow) {
                press("produce");
                coins -= item->CenaZaBuyExtra;
                press("collect");
                wait(0.6f);
                EXPECT_EQ(saved().IntDict.valueOr(item->key("_Extra")), 1);
            }
            press("upgrade");
            coins -= item->CenaUpgrade.front();
            const PlayerData record = saved();
            EXPECT_EQ(record.IntDict.valueOr(item->key("_Upgrade")), 1);
            // An upgrade that needs tokens takes ten of the twelve and leaves 2; the others must
            // not touch them.
            EXPECT_EQ(record.IntDict.valueOr(item->key("_TokenyUpgrade")),
                      item->WymagaUpgrTokenuDoUpgradowania ? 2 : 12);
            EXPECT_EQ(record.TotalCoins, coins);
            EXPECT_EQ(record.TotalGems, gems);
        }
    }
    EXPECT_EQ(visited, 31) << "all but the builder and the quarry";
}

TEST_F(Store, TheHealthThatItPromisesIsTheHealthInTheNextLevel) {
    begin(1000, 0, [](PlayerData& record) {
        record.IntDict["Residents1_TokenyUpgrade"] = 10;
        for (int level = 0; const StoreItem* wall : helper().ST_BuildnisMaterials) {
            // The level is raised before it is stored, so the walls get 7, 14, 21 and so on.
            // Different levels reveal a wall that reads another one's upgrade.
            record.IntDict[wall->key("_Upgrade")] = level += 7;
        }
    });
    press("units");
    press("upgrade");
    press("map");
    wait(1);
    EXPECT_TRUE(shows(translate("Kingdom") + " 12")) << "the islands are back";
    press("start");
    ASSERT_TRUE(waitUntil(5, [] { return !helper().KrolWGrze.empty(); }));
    // Index 0 is the health without upgrades, so the single upgrade bought above must give the
    // entry at 1.
    EXPECT_EQ(helper().KrolWGrze.front()->get<Life_>()->Life(), storeItem(Residents1)->HealthPoint.at(1));

    for (const StoreItem* wall : helper().ST_BuildnisMaterials) {
        // Created high above the site, away from the castle, and given a moment to set up its
        // boxes before they are read.
        const Ref<Node> block = instantiate(wall->PrefabKlocek, {0, 50});
        wait(0.1f);
        int health = 0;
        // The promised health is shared out among the boxes, so their sum must match it exactly; a
        // remainder lost in the division would show here.
        for (const Ref<Box_Life>& box : block->getAllInChildren<Box_Life>()) health += box->Life();
        EXPECT_EQ(health, wall->currentHealth()) << wall->name;
    }
}

TEST_F(Store, StoredValuesOutsideEveryTableDoNotStopPlay) {
    begin(-5, std::numeric_limits<int>::max(), [](PlayerData& record) {
        // A scoped enum can hold any value of its underlying type, so a number without a named
        // item can be stored as a key or a list entry.
        constexpr ItemsName unknown{99};
        record.Stage = 5000;
        record.ExtraZasobyNaLewel[43] = {unknown, Residents1, PowerUps1};
        record.ConsumbleOnLevel = {{unknown, 2}, {Wall1, 1}, {PowerUps1, -3}};
        record.ItemsUnlock[unknown] = true;
        record.IntDict = {
            {"Wall1_Upgrade", -7}, {"Units1_Upgrade", 900}, {"Residents1_Upgrade", 900}, {"Wall2_Extra", -1}};
        // NaN makes every ordered comparison false, so a limit check of the form "less than the
        // minimum or more than the maximum" lets it through.
        record.FloatDict["IleMinutTrwaProdukcja"] = std::numeric_limits<float>::quiet_NaN();
        record.DateTimeDict["Wall1_Produkcja"] = "soon";
    });
    for (const char* button : {"walls", "defences", "units", "item-units1", "power-ups", "map", "start"}) {
        press(button);
        wait(0.5f);
    }
    EXPECT_TRUE(waitUntil(20, [this] { return !run("state").at("block").is_null(); }));
    // Three of the four stored numbers are upgrade levels: -7, 900 and 900. The Wall2 entry counts
    // copies and gives no such message, and visiting further pages must not repeat the other
    // three.
    EXPECT_EQ(timesLogged("The stored upgrade level"), 3) << "once for each item";
}

TEST_F(Store, AShortfallChangesNothingAndTheExactPriceBuys) {
    const int price = storeItem(Wall1)->CenaUpgrade.front();
    // One coin short of the price and no gems at all, so each of the purchases tried below has to
    // be refused.
    begin(price - 1, 0);
    const int saves = saved().Kroki;
    press("walls");
    press("upgrade");
    press("produce");
    press("power-ups");
    press("buy");
    wait(1);
    // Kroki stands in for the number of saves: if it has not moved, the refused purchases did not
    // even write the file.
    EXPECT_EQ(saved().Kroki, saves);

    // Plenty of coins now, so that only the missing tokens can stop the king's upgrade.
    playerData().TotalCoins = 5000;
    press("units");
    EXPECT_TRUE(shows("0/10"));
    press("upgrade");  // The king, who has no tokens.
    EXPECT_EQ(playerData().TotalCoins, 5000);

    // The limit case: money equal to the price must be enough and leave exactly 0.
    playerData().TotalCoins = price;
    press("walls");
    press("upgrade");
    EXPECT_EQ(saved().TotalCoins, 0);
    EXPECT_EQ(saved().IntDict.valueOr("Wall1_Upgrade"), 1);
}

TEST_F(Store, UsedCopiesJoinTheStagesSupplyEvenOfALockedItem) {
    begin(0, 0, [](PlayerData& record) { record.IntDict["Armata2_Extra"] = 2; });
    press("defences");
    press("item-armata2");
    EXPECT_FALSE(canPress("upgrade"));
    press("use");
    press("use");
    EXPECT_FALSE(canPress("use"));
    EXPECT_TRUE(shows(translate("UnlocksAtStage")));
    // The stage's list names the cannon once, although two copies were used; how many there are is
    // kept under a separate key that contains the stage number.
    EXPECT_THAT(saved().ExtraZasobyNaLewel.at(stage), testing::ElementsAre(Armata2));
    EXPECT_EQ(saved().IntDict.at("Armata2_Lev_12Dodatkowe"), 2);

    launch();
    press("start");
    wait(0.5f);
    const StoreItem* cannon = storeItem(Armata2);
    // After the restart both sources are combined: one list entry with a count of 2 puts the block
    // into the starting pool twice.
    EXPECT_EQ(std::ranges::count(SpamerKlockow::instance->PoolaKlocosDoZespNaStart, cannon->PrefabKlocek), 2);
}

TEST_F(Store, SelectingAnotherItemEndsTheOldOnesAnimationsButNotItsBoost) {
    begin(1000, 25, longProduction);
    press("units");
    press("item-units1");
    press("upgrade");
    // Chosen while the upgrade's animation may still be running. The wait that follows gives a
    // late animation time to overwrite the new item's texts, which would then show the swordsman's
    // figures.
    press("item-units3");
    wait(1);
    EXPECT_TRUE(shows(translate("UnlocksAtStage")));
    EXPECT_TRUE(shows("12 +3")) << "the champion's damage, not the swordsman's";

    press("walls");
    press("boost");
    press("item-wall1");
    EXPECT_FALSE(canPress("boost")) << "it is paid for already";
    press("item-wall2");
    wait(1);
    EXPECT_TRUE(canPress("produce"));
    // The boost cost 10 of the 25 gems, and coming back to the item must not charge for it again.
    EXPECT_EQ(saved().TotalGems, 15);
    press("item-wall1");
    // The boost went on while the other wall was shown, so the production is now ready.
    EXPECT_TRUE(canPress("collect"));
}

TEST_F(Store, TheProductionCountdownShowsThePartsOfTheTimeLeftAndBoostsWhileTwoWholeMinutesRemain) {
    constexpr double length = 90 * 60;
    begin(0, 25, [](PlayerData& record) {
        record.FloatDict["IleMinutTrwaProdukcja"] = 90;
        DataCr::instance->SaveDateTime("Wall1_Produkcja", Clock::localNow());
    });
    press("walls");
    const auto text = [](int first, const char* firstUnit, int second, const char* secondUnit) {
        // The second part is padded to two digits and the first is not. Fractions are cut off:
        // 3959.9 seconds are one hour and 359.9 seconds, which shows as 5 minutes, not 6.
        return fmt::format("{}{} : {:02}{}", first, translate(firstUnit), second, translate(secondUnit));
    };
    struct Row {
        double left;  ///< Seconds, when the view is shown; the rows in falling order, as the clock only goes on.
        std::string shown;
        bool boost;
    };
    // The two middle rows lie on either side of 120 seconds. With 120.5 left there are two whole
    // minutes and the boost is offered; with 119.9 the view shows 1 minute 59 and the boost is
    // gone.
    for (const Row& row : {Row{3959.9, text(1, "h", 5, "min"), true}, Row{120.5, text(2, "min", 0, "sec"), true},
                           Row{119.9, text(1, "min", 59, "sec"), false}, Row{59.5, text(0, "min", 59, "sec"), false}}) {
        const DateTime end = addSeconds(DataCr::instance->LoadDataTime("Wall1_Produkcja"), length);
        // Skips the time left minus the time wanted. The first row goes from about 5400 seconds to
        // 3959.9, a skip of some 1440; working from the stored start keeps the time spent on
        // pressing and waiting from adding up.
        run(fmt::format("skip {}", secondsBetween(Clock::localNow(), end) - row.left));
        press("item-wall2");
        press("item-wall1");  // The view is built anew with this much left.
        EXPECT_TRUE(shows(row.shown)) << row.left << " s left: " << testing::PrintToString(run("ui").at("texts"));
        EXPECT_EQ(canPress("boost"), row.boost) << row.left << " s left";
    }
}

TEST_F(Store, FreeChestsAndTheStarterPackFollowTheirTimers) {
    begin(0, 0);
    openOffers("free");
    // A new player's weekly chest is still closed, so pressing it must give nothing, while the
    // daily one opens at once.
    press("weekly-chest");
    EXPECT_EQ(timesLogged("Daje nagrode"), 0);
    press("daily-chest");
    EXPECT_EQ(timesLogged("Daje nagrode"), 1);

    launch();
    openOffers("free");
    press("daily-chest");
    EXPECT_EQ(timesLogged("Daje nagrode"), 1);
    press("tab-offers");
    wait(0.6f);
    EXPECT_TRUE(canPress("starter-pack"));

    // A full week, 604800 seconds, opens the weekly chest and ends the starter pack's offer. The
    // wait after it gives the open page over a second to notice.
    run(fmt::format("skip {}", 7 * 24 * 3600));
    wait(1.1f);
    EXPECT_FALSE(canPress("starter-pack"));
    EXPECT_THAT(run("ui").at("texts").get<std::vector<std::string>>(), testing::Contains("2")) << "the tab's badge";
    press("tab-free");
    wait(0.6f);
    press("weekly-chest");
    EXPECT_EQ(timesLogged("Daje nagrode"), 2);
}

TEST_F(Store, OneTimeOffersPayOnceAndACancelledPurchaseNothing) {
    begin(0, 0);
    openOffers("free");
    press("twitter");
    // The second press comes before the first has been dealt with, and the reward of 10 gems must
    // still arrive only once.
    press("twitter");
    wait(2);
    EXPECT_TRUE(shows(translate("Claimed")));
    EXPECT_EQ(saved().TotalGems, 10);

    press("tab-currency");
    wait(0.6f);
    // With only 10 gems the coins cannot be paid for, and the gem purchase is cancelled, so
    // neither changes the totals. The starter pack then adds 1000 coins and 140 gems, which makes
    // 1000 and 150.
    press("coins-1");
    press("gems-2");
    press("cancel");
    press("tab-offers");
    wait(0.6f);
    press("starter-pack");
    press("buy");
    wait(2);
    EXPECT_FALSE(canPress("starter-pack"));
    EXPECT_TRUE(shows("1000") && shows("150")) << "the counters";

    launch();
    openOffers("offers");
    EXPECT_FALSE(canPress("starter-pack"));
    EXPECT_EQ(saved().TotalCoins, 1000);
    EXPECT_EQ(saved().TotalGems, 150);
}

TEST_F(Store, TheMarkAndTheVisibleSectionsFollowTheScroll) {
    begin(0, 0);
    openOffers("free");
    CoinsStore& page = *GameMenager::instance->Zesp_Karta->getInChildren<CoinsStore>();
    for (const auto& [tab, category] :
         {std::pair{"tab-offers", KategorieSklepu::Oferty}, {"tab-free", KategorieSklepu::Free}}) {
        press(tab);
        wait(0.6f);
        // Called directly, so the checks do not depend on when the page last refreshed itself.
        page.UpdateVisibility();
        EXPECT_EQ(page.WybranaKategoria, category);
        // The offers are the first section and the free gifts the last. Each tab must switch one
        // of them on and the other off, since they are never in view together here.
        EXPECT_EQ(page.categories.front()->node().activeSelf(), category == KategorieSklepu::Oferty);
        EXPECT_EQ(page.categories.back()->node().activeSelf(), category == KategorieSklepu::Free);
    }
}

/// A purchase that starts from 100 coins and 100 gems, and what the player must be left with.
struct Deal {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::vector<std::string> taps;
    // The total left at the end, not the change, and likewise for the gems.
    int coins;
    int gems;
    int pieces = 0;  ///< Owned copies, power-ups and finished productions.
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the bytes of the struct.
void PrintTo(const Deal& deal, std::ostream* out) { *out << deal.name; }

class InterruptedDeal : public Store, public testing::WithParamInterface<Deal> {};

TEST_P(InterruptedDeal, ArrivesExactlyOnce) {
    const Deal& deal = GetParam();
    for (const bool leaveFirst : {false, true}) {
        // The moments after the last tap are spread so that the game is left before, during and
        // after the purchase's animations. Money taken without goods, or goods given twice, would
        // show in the totals.
        for (const float moment : {0.0f, 0.3f, 0.55f, 1.0f}) {
            SCOPED_TRACE(fmt::format("{} after {} s", leaveFirst ? "leaving" : "quitting", moment));
            begin(100, 100, longProduction);
            for (const std::string& button : deal.taps) {
                wait(0.6f);
                press(button);
            }
            wait(moment);
            if (leaveFirst) {
                // Leaves by the map button where the page has one and by going back otherwise.
                run(canPress("map") ? "press map" : "back");
                wait(3);
            }
            launch();
            run("skip 2");

            int pieces = 0;
            for (StoreItem* item : allStoreItems()) {
                // Each item is refreshed after the restart and the skip, so that the fields added
                // up below reflect the loaded record and the present time.
                item->Odswiez();
                // A piece counts the same whether it was collected or still waits to be. That is
                // why Boost and Collect both expect 1, wherever the interruption caught them.
                pieces += item->IleTegoMam + item->CzyWyprodukowanaIMoznaPobrac +
                          playerData().ConsumbleOnLevel.valueOr(item->itemName);
            }
            EXPECT_EQ(pieces, deal.pieces);
            EXPECT_EQ(playerData().TotalCoins, deal.coins);
            EXPECT_EQ(playerData().TotalGems, deal.gems);
        }
    }
}

// Each row gives what remains of 100 coins and 100 gems. Coins trades 20 gems for 300 coins,
// giving 400 and 80; Units pays 24 gems for three pieces; EpicChest pays 60 for six. Rows without
// a last number expect no pieces, so the half-hour production from the prepared record must not
// count as finished.
INSTANTIATE_TEST_SUITE_P(
    Store, InterruptedDeal,
    testing::Values(
        Deal{"Boost", {"walls", "boost"}, 100, 90, 1}, Deal{"Produce", {"units", "item-units1", "produce"}, 60, 100, 1},
        Deal{"Collect", {"walls", "boost", "collect"}, 100, 90, 1}, Deal{"PowerUp", {"power-ups", "buy"}, 100, 94, 1},
        Deal{"Coins", {"coin-store", "coins-1"}, 400, 80}, Deal{"Gems", {"coin-store", "gems-1", "buy"}, 100, 140},
        Deal{"StarterPack", {"coin-store", "tab-offers", "starter-pack", "buy"}, 1100, 240},
        Deal{"Units", {"coin-store", "tab-units", "cannons"}, 100, 76, 3},
        Deal{"EpicChest", {"coin-store", "tab-chests", "epic-chest"}, 100, 40, 6},
        Deal{"Visit", {"coin-store", "tab-free", "facebook"}, 100, 110}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace oakhallow
