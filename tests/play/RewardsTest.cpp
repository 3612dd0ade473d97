/*
 * Plays the chest screen, the daily calendar and the reward bar from the player's side and checks
 * what is owned afterwards. Most tests take a snapshot of all holdings, add the rewards on show,
 * and compare the sum with the holdings after the claim or after a restart, so a reward lost or
 * credited twice breaks the equality. The contents have to be read while the chest screen is open,
 * because they are reached through it. The visual checks run once a frame and report a fault as
 * text, with an empty string for none.
 */
#include "castle/Ui_KlockiPanel.h"
#include "content/catalogue/Catalogue.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "meta/DailyRewards.h"
#include "meta/UI_DanieNagrody.h"
#include "meta/UI_IkonEfekt.h"
#include "meta/UI_Nagroda.h"
#include "meta/UI_RewardBar.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Reach.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiRect.h"
#include "platform/render/ParticleSystem.h"
#include "shared/MyFunction.h"
#include "support/Play.h"
#include "ui/ButtonPowerup.h"
#include "ui/Ikonka.h"

namespace oakhallow {
namespace {

using enum RodzajNagrody;

/// All that a reward can add to, by name.
using Wealth = std::map<std::string, int>;

// Gives a reward and a holding the same key, so that the two can be added. Units and tokens of one
// item get separate keys, such as "X" and "X tokens". Without an item, whatever is not Coins is
// named gems, so a chest reward must not be passed in here.
std::string nameOf(RodzajNagrody kind, const StoreItem* item) {
    if (!item) return kind == Coins ? "coins" : "gems";
    return item->name + (kind == UpgradeToken ? " tokens" : "");
}

// Builds the snapshot from the live record and the shared item list, not from the saved file. To
// check what was saved, a test restarts first and then calls this.
Wealth wealth() {
    Wealth all{{"coins", playerData().TotalCoins}, {"gems", playerData().TotalGems}};
    for (const StoreItem* item : helper().AllStoreItems) {
        const auto& stock = playerData().ConsumbleOnLevel;
        // An item's units may be held in its own counter or in the level stock. Adding both lets a
        // test ignore where a reward was booked; an item without a stock entry counts 0 there.
        all[nameOf(Jednostki, item)] =
            item->IleTegoMam + (stock.contains(item->itemName) ? stock.at(item->itemName) : 0);
        all[nameOf(UpgradeToken, item)] = item->TokenyUpgrade;
    }
    return all;
}

// Works on its own copy, so the caller's snapshot stays as it was. Rewards with the same key add
// up: 100 coins with rewards of 250 and 15 coins give 365.
Wealth plus(Wealth all, const Rewards& rewards) {
    for (const NagrodaClass& reward : rewards) all[nameOf(reward.RodzajNagrody, reward.StoreItem)] += reward.Ile;
    return all;
}

/// Follows the card of a claimed power-up, frame by frame, to its button in the tray of a reward page.
class PowerUpFlight {
public:
    // Set in the first frame that finds the card gone, even if that landing turns out to be
    // faulty.
    bool landed = false;

    // Has to be built before the claim, while the card still exists and the tray still shows the
    // old count. With 2 on the button and a card worth 3, the flight expects 2 until the landing
    // and 5 from then on.
    PowerUpFlight(Ref<UI_Nagroda> card, const RewardScreen& page)
        : card_(card), item_(card->St), before_(counted(page)), after_(before_ + card->IleTego) {}

    /// What is wrong in this frame: the card has left the screen, the tray counts it before it has landed or not once
    /// it has, or it has landed beside its button.
    std::string look(const RewardScreen& page) {
        // Frames after the landing are not judged, so the caller may keep calling this until the
        // page closes.
        if (landed) return "";
        // The reference turns empty when the card is destroyed, and that is what counts as the
        // landing.
        if (card_) {
            const Rect place = card_->node().get<UiRect>()->worldRect();
            // Canvas coordinates have their origin in the centre, so the edges lie at half the
            // size, with one unit of slack for rounding. A canvas of 1280 by 720 allows 641 across
            // and 361 up or down.
            const Vec2 edge = canvasSize() / 2.f + 1.f;
            if (glm::any(glm::lessThan(place.min, -edge)) || glm::any(glm::greaterThan(place.max, edge)))
                return fmt::format("the card leaves the screen at ({:.0f}, {:.0f})", place.min.x, place.min.y);
            if (counted(page) != before_) return fmt::format("the tray counts {} before the card lands", counted(page));
            return "";
        }
        // Set ahead of the checks below, so a bad landing is reported once and is not also taken
        // for a card that never arrived.
        landed = true;
        // Looked up again here, because the tray may have had no button for this item when the
        // flight began.
        const Ref<ButtonPowerup> button = page.BocznyPanelZPowerupami->ZebranePowerUpy.valueOr(item_);
        // The card no longer has a place of its own, so the particle effect that marks its arrival
        // stands in for it.
        const Vec2 sparkles = page.PartPojawienieSieNagrody->node().position();
        if (!button || !button->node().get<UiRect>()->worldRect().contains(sparkles))
            return "the card lands beside its button";
        if (counted(page) != after_) return fmt::format("the tray counts {} once the card has landed", counted(page));
        return "";
    }

private:
    /// The count on the item's button, which shows none at 0.
    int counted(const RewardScreen& page) const {
        // A missing button and a hidden number both read as 0, so the first power-up of its kind
        // is expected to go from 0 to the card's amount. The stored number is ignored while its
        // label is hidden.
        const Ref<ButtonPowerup> button = page.BocznyPanelZPowerupami->ZebranePowerUpy.valueOr(item_);
        return button && button->TextIle->node().parent()->isActive() ? button->Ile : 0;
    }

    // The order of these members matters: the constructor calls counted(), which reads item_, to
    // fill before_, and after_ is worked out from before_. The item is kept apart from the card
    // because it is still needed once the card is gone.
    Ref<UI_Nagroda> card_;
    StoreItem* item_;
    int before_, after_;
};

class RewardsTest : public Play {
protected:
    static GameMenager& game() { return *GameMenager::instance; }
    // Returns a copy, which outlives the screen. A chest must be open, as the page is used without
    // a check.
    static Rewards inChest() { return game().StronaZeSkrzynia->get<UI_DanieNagrody>()->Nagrody; }

    void launchWithGems(int gems) {
        launch([gems](PlayerData& record) {
            record.Stage = 5;
            record.TotalGems = gems;
        });
    }

    // The pause follows the last tap as well, so the game has run on for 0.2 s by the time this
    // returns.
    void knock(int times) {
        for (int i = 0; i < times; ++i) {
            run("tap 640 400");
            wait(0.2f);
        }
    }

    // False means the chest was still there after 10 seconds. It also holds when no chest was
    // open, so a caller has to know that one was.
    bool chestCloses() {
        return waitUntil(10, [] { return !game().StronaZeSkrzynia; });
    }

    /// Restarts with so many days claimed, the last of them so long ago, holding those power-ups.
    void launchOnDay(int claimed, std::chrono::minutes ago, const std::map<ItemsName, int>& powerUps = {}) {
        // The number of claimed days doubles as the index of the next one: 0 leads to the first
        // day and 3 to the fourth. Index and date go through DataCr under their own keys, while
        // stage and stock are set on the record.
        launch([&](PlayerData& record) {
            record.Stage = 5;
            for (const auto& [item, count] : powerUps) record.ConsumbleOnLevel[item] = count;
            DataCr::instance->SaveInt("currentRewardsIndex", claimed);
            DataCr::instance->SaveDateTime("lastLoginDate", Clock::localNow() - ago);
        });
    }

    /// A button that can be pressed through a full-screen page, which has only these of its own.
    static std::string pressableBehind(const std::set<std::string>& own) {
        // Stops at the first button whose name is not in the set. A page passes its own buttons,
        // so whatever else can be reached must lie behind it.
        for (const ReachableButton& button : reachableButtons()) {
            if (!own.contains(button.name)) return button.name + " can be pressed through the page";
        }
        return "";
    }

    /// What the chest screen shows wrong in this frame: a button of another page within reach, a card over the title,
    /// or, once cards are claimed, a slot that shows where no card rests.
    static std::string chestScreenFault(bool claiming) {
        // The watchers also call this in the frame in which the page goes away, and that is no
        // fault.
        const Ref<Node> screen = game().StronaZeSkrzynia;
        if (!screen) return "";
        if (std::string fault = pressableBehind({"claim", "buy-another"}); !fault.empty()) return fault;
        std::vector<Rect> cards;
        for (const Ref<UI_Nagroda>& card : screen->getAllInChildren<UI_Nagroda>())
            cards.push_back(card->node().get<UiRect>()->worldRect());
        const Rect title = screen->get<UI_DanieNagrody>()->titleRect->worldRect();
        // Cards may not touch the title at any time, neither while they come in nor while they
        // leave.
        if (std::ranges::any_of(cards, [&](const Rect& card) { return card.overlaps(title); }))
            return "a card crosses the title";
        // Empty slots are judged from the claim on; before it they are no fault.
        if (!claiming) return "";
        for (const Ref<Node>& slot : screen->get<UI_DanieNagrody>()->Grid->node().children()) {
            // A slot can go out of sight by shrinking as well as by being switched off, so below a
            // hundredth of its size it counts as gone.
            if (!slot->isActive() || slot->localScale().x < 0.01f) continue;
            const Rect place = slot->get<UiRect>()->worldRect();
            const auto covers = [&](const Rect& card) {
                // Both corners must agree to within one unit, so a card that has merely begun to
                // leave no longer covers its slot. Shifted by (1, 1) its corners are 1.41 away,
                // and the slot must have moved or shrunk with it.
                return glm::distance(card.min, place.min) < 1 && glm::distance(card.max, place.max) < 1;
            };
            if (std::ranges::none_of(cards, covers)) return "an empty slot shows where a card has left";
        }
        return "";
    }

    /// Opens the chest and claims it, watching every frame; the first fault seen, if any.
    std::string watchChest() {
        // Expects a chest that is on screen and not yet tapped, since the third tap is the one
        // that opens it.
        knock(3);
        std::string fault;
        // Keeps the first fault but waits on until the phase is done, so the chest still closes
        // and the test can go on from a known page.
        const auto watch = [&](bool claiming, const std::function<bool()>& done) {
            return waitUntil(8, [&] {
                if (fault.empty()) fault = chestScreenFault(claiming);
                return done();
            });
        };
        if (!watch(false, [&] { return canPress("claim"); })) return "no claim button";
        // This plain reference is valid no longer than the page itself, so the frame check after
        // the claim asks for the page before using it.
        const UI_DanieNagrody& screen = *game().StronaZeSkrzynia->get<UI_DanieNagrody>();
        std::vector<PowerUpFlight> powerUps;
        // The flights are prepared before the claim is pressed, because they read the old counts
        // and the live cards.
        for (const Ref<UI_Nagroda>& card : screen.node().getAllInChildren<UI_Nagroda>()) {
            // Coins and gems carry no item, so the kind of reward is asked before the item is
            // looked into.
            if (card->reward().isForItem() && card->St->JakiRodzaj == StoreItem::Rodzaj::PowerUps)
                powerUps.emplace_back(card, screen);
        }
        press("claim");
        const bool closes = watch(true, [&] {
            for (PowerUpFlight& flight : powerUps) {
                // Once a fault is known the flights are no longer followed, so their landed flags
                // say nothing from then on.
                if (fault.empty() && game().StronaZeSkrzynia) fault = flight.look(screen);
            }
            return !game().StronaZeSkrzynia;
        });
        if (!closes) return "the chest does not close";
        // Asked only without a fault, because after one the flights may have been left in mid-air.
        // A flight must therefore have landed before the page closes.
        if (fault.empty() && std::ranges::any_of(powerUps, [](const PowerUpFlight& f) { return !f.landed; }))
            return "a power-up does not land";
        return fault;
    }

    /// Claims the calendar's power-up of the day, watching every frame; the first fault seen, if any.
    std::string watchPowerUpFlight() {
        const Panel_DailyRewards& calendar = *game().Zesp_Karta->get<Panel_DailyRewards>();
        // The index still points at the day about to be claimed, so its card has to be picked
        // before the press. The day must be one that gives a power-up.
        PowerUpFlight flight(calendar.ZespKart.at(calendar.currentRewardsIndex)->ZespNagroda, calendar);
        std::string fault;
        press("claim");
        waitUntil(2, [&] {
            // Overwriting is harmless here: the wait ends in the frame that reports a fault, so
            // the first one is kept.
            fault = flight.look(calendar);
            return flight.landed || !fault.empty();
        });
        // An empty result means landed without fault. If the 2 seconds pass with neither a landing
        // nor a fault, that is reported as a fault of its own.
        return flight.landed || !fault.empty() ? fault : "the card does not land";
    }

    // When the calendar is expected to stay shut, the call takes the whole 3 seconds before it
    // says so.
    bool calendarOpens() {
        return waitUntil(3, [] { return game().MyGameStateT == GameState::DailyRwards; });
    }
};

// The round number modulo the seven steps says after which step the player leaves. Rounds 0 to 13
// quit there and restart, which covers each step twice; rounds 14 to 20 go to the background and
// play on to the end. Round 9, for example, quits 1.9 s after the third tap, as 9 % 7 is 2.
TEST_F(RewardsTest, AChestsContentsArriveOnceWheneverThePlayerLeaves) {
    launchWithGems(0);
    const std::function<void()> steps[] = {
        [&] { knock(2); },   [&] { knock(1); },   [&] { wait(1.9f); }, [&] { press("claim"); },
        [&] { wait(0.5f); }, [&] { wait(0.6f); }, [&] { wait(5); },
    };
    std::set<RodzajNagrody> kinds;
    for (int round = 0; round < 21; ++round) {
        Random::seed(round);  // Every launch would otherwise draw the same chest.
        round % 4 == 3 ? game().OpenEpicCheest() : game().OpenCommonCheest(true);
        for (const NagrodaClass& reward : inChest()) kinds.insert(reward.RodzajNagrody);
        // Taken before the first tap, when the contents are on the page but not yet in the
        // holdings, so adding them once gives the right sum.
        const Wealth expected = plus(wealth(), inChest());

        for (int step = 0; step < countOf(steps); ++step) {
            steps[step]();
            // Steps before the chosen one just play on. At the chosen step the round either breaks
            // off or is sent to the background.
            if (step != round % countOf(steps)) continue;
            if (round < 14) break;
            notifyBackground();  // The last rounds come back and play on.
        }
        launch();
        ASSERT_EQ(wealth(), expected) << "round " << round;
    }
    // Guards the test itself: if these seeds stopped drawing one of the four kinds, the equality
    // above would say nothing about it.
    EXPECT_EQ(countOf(kinds), 4);
}

TEST_F(RewardsTest, TheThirdTapOpensAndTheBackKeyOnlyClaims) {
    launchWithGems(0);
    game().OpenRarCheest();
    knock(2);
    // After two taps the back key must not stand in for the missing third one. The wait gives a
    // wrongly opened chest time to show its claim button.
    run("back");
    wait(4);
    EXPECT_FALSE(canPress("claim"));
    knock(1);
    ASSERT_TRUE(waitUntil(4, [&] { return canPress("claim"); }));
    EXPECT_FALSE(canPress("buy-another"));
    EXPECT_FALSE(canPress("coin-store"));
    // With the chest open the same key acts as the claim button, and it must not bring up a window
    // of its own on top.
    run("back");
    EXPECT_TRUE(chestCloses());
    EXPECT_FALSE(game().ZespOkno);
    EXPECT_TRUE(waitUntil(2, [&] { return canPress("start"); }));
    EXPECT_TRUE(canPress("coin-store"));
}

TEST_F(RewardsTest, AnotherChestCostsNineteenGemsAndIsNotLostByQuitting) {
    launchWithGems(18);
    game().OpenCommonCheest(true);
    // Held on its own because a second chest takes over the game's page reference. Waiting for
    // that reference to empty would miss the change from one chest to the next.
    const Ref<Node> screen = game().StronaZeSkrzynia;
    knock(3);
    press("buy-another");
    wait(0.5f);
    EXPECT_EQ(playerData().TotalGems, 18);

    playerData().TotalGems = 19;
    press("buy-another");
    wait(0.1f);
    // Read from the file: the price has to be saved almost at once, while the first chest is still
    // on screen.
    EXPECT_EQ(savedRecord().TotalGems, 0);
    ASSERT_TRUE(waitUntil(10, [&] { return !screen; }));
    knock(3);
    ASSERT_TRUE(waitUntil(4, [&] { return canPress("claim"); }));
    // A bought chest offers no further one, even though the gems were not the only thing standing
    // in the way.
    EXPECT_FALSE(canPress("buy-another"));
    press("claim");
    ASSERT_TRUE(chestCloses());
    wait(3);

    playerData().TotalGems = 19;
    game().OpenCommonCheest(true);
    // What the player would hold if the first chest arrived and 19 gems were paid for nothing. The
    // contents of the second chest are not known, so the test can only ask for more than this.
    Wealth withoutTheBoughtChest = plus(wealth(), inChest());
    withoutTheBoughtChest["gems"] -= 19;
    knock(3);
    press("buy-another");
    wait(0.1f);
    launch();
    // Maps compare by their first differing entry in key order. Both sides have the same keys, so
    // this asks that the first holding that differs is larger.
    EXPECT_GT(wealth(), withoutTheBoughtChest);
}

TEST_F(RewardsTest, AChestsCardOpensAChestOfItsKindOnce) {
    using enum UI_DanieNagrody::RodzajDaniaNAgrody;
    launchWithGems(0);
    for (const auto& [reward, chest] :
         {std::pair{CommonChest, CoomonCheest}, {RareChest, RareCheest}, {EpicChest, EpicCheest}}) {
        const Ref<UI_Nagroda> card = instantiate(helper().UI_Nagroda, helper().CoinUI()->node())->get<UI_Nagroda>();
        card->Create({reward, nullptr, 1});
        card->Claim();
        const Ref<UI_DanieNagrody> screen = game().StronaZeSkrzynia->get<UI_DanieNagrody>();
        EXPECT_EQ(screen->JakimJestemRodzajemDaniaNagrody, chest);
        // Only the common chest offers another one for gems.
        EXPECT_EQ(screen->CzyPropozycjaKupieniaNastepnejSkrzynki, reward == CommonChest);
        // A second claim of the same card must leave the page as it is, which the comparison of
        // the two references shows.
        card->Claim();
        EXPECT_EQ(game().StronaZeSkrzynia->get<UI_DanieNagrody>(), screen);
    }
}

TEST_F(RewardsTest, ACardsPictureHopsAndComesBackEvenWhenEffectsOverlap) {
    launchWithGems(0);
    const Ref<UI_Nagroda> card = instantiate(helper().UI_Nagroda, helper().CoinUI()->node())->get<UI_Nagroda>();
    card->Create({CommonChest, nullptr, 1});
    wait(0.5f);
    const Ref<UI_IkonEfekt> effects = card->ZesIkonka->node().get<UI_IkonEfekt>();
    ASSERT_TRUE(effects);
    const Node& picture = *card->ZesIkonka->KontenerNaGrfike;
    // Measured before any effect runs. An effect that took its starting height from the middle of
    // another hop would come back to a different one.
    const float rest = picture.position().y;
    // The second effect starts 0.1 s after the first, while the picture is still more than 5 units
    // up, so the two overlap.
    for (const auto effect : {&UI_IkonEfekt::EfektOdblokowania, &UI_IkonEfekt::EfektKupienia}) {
        (*effects.*effect)();
        wait(0.1f);
        EXPECT_GT(picture.position().y, rest + 5);
    }
    wait(0.2f);
    EXPECT_NEAR(picture.position().y, rest, 0.01f);
}

TEST_F(RewardsTest, ARareChestIsBoughtForItsExactPriceAndOpenedByTouch) {
    launchWithGems(25);
    press("coin-store");
    wait(0.6f);
    press("tab-chests");
    wait(0.6f);
    press("rare-chest");
    wait(0.1f);
    EXPECT_EQ(savedRecord().TotalGems, 0);
    // The price has already been taken, so the snapshot holds 0 gems and only the contents are
    // added.
    const Wealth expected = plus(wealth(), inChest());
    knock(3);
    press("claim");
    ASSERT_TRUE(chestCloses());
    // Credits may still be counting up when the page closes, and this test compares the live
    // holdings without a restart.
    wait(1);
    EXPECT_EQ(wealth(), expected);
    EXPECT_EQ(state(), "CoinStore");
}

TEST_F(RewardsTest, AnEpicChestsCardsTakeTheirSlotsAlongAndTheMarketComesBack) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1080, 2400}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        // Set before the launch, so that the game starts in a window of this size.
        options.width = width;
        options.height = height;
        launchWithGems(60);
        press("coin-store");
        wait(0.6f);
        press("tab-chests");
        wait(0.6f);
        press("epic-chest");
        wait(0.1f);
        EXPECT_EQ(watchChest(), "");
        EXPECT_EQ(state(), "CoinStore");
        press("tab-units");
    }
}

TEST_F(RewardsTest, TheSlotsOfCoinsAndGemsGoWithThemToo) {
    launchWithGems(0);
    int poured = 0;
    for (int round = 0; round < 8 && poured == 0; ++round) {
        Random::seed(round);
        game().OpenCommonCheest(true);
        // True when each reward in the chest belongs to an item. Such a chest shows nothing about
        // coins or gems, so the game restarts and the next seed is tried.
        if (std::ranges::none_of(inChest(), [](const NagrodaClass& reward) { return !reward.isForItem(); })) {
            launch();
            continue;
        }
        ++poured;
        EXPECT_EQ(watchChest(), "") << "round " << round;
    }
    // Without this the test would pass without having watched a single chest.
    EXPECT_EQ(poured, 1) << "no chest held coins or gems";
}

TEST_F(RewardsTest, DrawsMergeAndOfferOnlyWhatIsOfUse) {
    launchWithGems(0);
    StoreItem* king = storeItem(ItemsName::Residents1);
    StoreItem* wall = storeItem(ItemsName::Wall1);
    // The walls are scattered on purpose: merging must gather them at the place of the first, 1 +
    // 1 + 1 = 3, and leave the others in order.
    const Rewards drawn{
        {Jednostki, wall, 1}, {Gems, nullptr, 15}, {Jednostki, wall, 1}, {Coins, nullptr, 250}, {Jednostki, wall, 1}};
    EXPECT_EQ(ChestDraw::JesliNagrodaTaSamaToSumujeje(drawn),
              (Rewards{{Jednostki, wall, 3}, {Gems, nullptr, 15}, {Coins, nullptr, 250}}));

    EXPECT_THAT(ChestDraw::ListaObiektowKtoreWymagajaTookenaDoUpgraduiSaOdblokowane(), testing::ElementsAre(king));
    // Filling the king's tokens to his maximum removes the one candidate for a token, so none may
    // be drawn from here on.
    grant({UpgradeToken, king, king->TokenyUpgradeMax});
    for (int draw = 0; draw < 200; ++draw) {
        const NagrodaClass reward = ChestDraw::AbloMalyCoinPackAlboJednostkaAlboUpgrade();
        ASSERT_NE(reward.RodzajNagrody, UpgradeToken);
        ASSERT_TRUE(!reward.StoreItem || reward.StoreItem->IsUnlocked);
    }

    // With nothing left to draw from, an epic chest must still give something: 400 coins.
    helper().ST_CastleDefence = helper().ST_CombatUnits = helper().ST_PowerUps = {};
    EXPECT_EQ(ChestDraw::WybranieNagrodEEpicSkrzynia(), (Rewards{{Coins, nullptr, 400}}));
}

TEST_F(RewardsTest, TheCalendarOpensOnlyWhenADayIsDueAndTheMenuIsIdle) {
    using namespace std::chrono_literals;
    launch();
    EXPECT_FALSE(calendarOpens());
    EXPECT_TRUE(savedRecord().DateTimeDict.contains("lastLoginDate"));

    // One minute before and one minute after 20 hours bracket the wait between two days. After 14
    // claimed days even 100 hours bring nothing more.
    launchOnDay(3, 19h + 59min);
    EXPECT_FALSE(calendarOpens());
    launchOnDay(14, 100h);
    EXPECT_FALSE(calendarOpens());
    launchOnDay(3, 20h + 1min);
    EXPECT_TRUE(calendarOpens());

    // No day was claimed above, so one is still due. Bringing the menu page back under an open
    // chest must not raise the calendar.
    game().NextMenuKarta();
    game().OpenRarCheest();
    game().Zesp_Karta->setActive(true);
    EXPECT_FALSE(calendarOpens());
}

TEST_F(RewardsTest, EachDayIsGrantedOnceWhetherOrNotThePlayerWaits) {
    using namespace std::chrono_literals;
    using enum ItemsName;
    // The indices count from 0, so index 5 is the sixth day.
    const std::pair<int, NagrodaClass> days[] = {{0, {Gems, nullptr, 15}},
                                                 {5, {Jednostki, storeItem(PowerUps1), 2}},
                                                 {7, {Jednostki, storeItem(Units2), 1}},
                                                 {8, {Coins, nullptr, 700}}};
    for (const auto& [day, reward] : days) {
        // The short wait quits while the claim is still being shown, the long one after the game
        // is back in the menu. Both must leave the same holdings.
        for (float patience : {0.05f, 4.f}) {
            launchOnDay(day, 50h);
            const Wealth expected = plus(wealth(), {reward});
            ASSERT_TRUE(calendarOpens());
            std::string fault;
            // Never reports success, which turns waitUntil into a wait of full length that looks
            // at each frame.
            const auto watch = [&] {
                if (fault.empty() && game().MyGameStateT == GameState::DailyRwards) fault = pressableBehind({"claim"});
                return false;
            };
            waitUntil(0.5f, watch);
            press("claim");
            waitUntil(patience, watch);
            EXPECT_EQ(fault, "") << "day " << day + 1;
            EXPECT_EQ(state(), patience > 1 ? "Menu" : "DailyRwards");
            launch();
            // The claim must also have renewed the date; the 50 hours set above would otherwise
            // make the next day due at once.
            EXPECT_FALSE(calendarOpens());
            EXPECT_EQ(wealth(), expected) << "day " << day + 1;
            EXPECT_EQ(DataCr::instance->LoadInt("currentRewardsIndex"), day + 1);
        }
    }

    // A power-up's card flies to its own button in the tray, which counts it as it lands, whether the stock held one.
    const DriveOptions plain = options;
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1080, 2400}}) {
        for (int day : {1, 3}) {
            SCOPED_TRACE(fmt::format("day {} at {}x{}", day + 1, width, height));
            options.width = width;
            options.height = height;
            launchOnDay(day, 50h, {{PowerUps2, 2}});
            ASSERT_TRUE(calendarOpens());
            wait(0.5f);
            EXPECT_EQ(watchPowerUpFlight(), "");
        }
    }
    options = plain;

    // The seventh day gives a chest instead of a direct reward. The holdings stay unchanged until
    // its contents are credited, and the restart comes before it has been tapped.
    launchOnDay(6, 50h);
    const Wealth before = wealth();
    press("claim");
    wait(0.5f);
    EXPECT_EQ(state(), "Menu");
    EXPECT_EQ(wealth(), before);
    const Wealth expected = plus(before, inChest());
    launch();
    EXPECT_EQ(wealth(), expected);
}

TEST_F(RewardsTest, AFullRewardBarWaitsInTheMenuAndGivesOneChest) {
    launch([](PlayerData& record) {
        record.Stage = 5;
        UI_RewardBar::bookPoints(250);
    });
    const Ref<UI_RewardBar> bar = game().RewardBarZesp;
    // 250 points fill the first bar and leave 50, so that bar took 200. The next one asks for 220.
    EXPECT_EQ(bar->IleJestPunktow, 50);
    EXPECT_EQ(bar->IlePotrzebaPunktow, 220);

    const Wealth before = wealth();
    wait(1);
    press("take");
    wait(0.05f);
    game().UsunRewardBar();  // Leaving the page must not cancel the chest.
    ASSERT_TRUE(waitUntil(3, [] { return static_cast<bool>(game().StronaZeSkrzynia); }));
    const Wealth expected = plus(before, inChest());
    launch();
    EXPECT_EQ(wealth(), expected);
    EXPECT_FALSE(game().RewardBarZesp);

    // 220 points fill the second bar by themselves, whatever was left on it.
    launch([](PlayerData&) { UI_RewardBar::bookPoints(220); });
    wait(1);
    press("take");
    wait(0.05f);
    launch();
    // The restart comes too early to read this chest, so all that can be asked is that the
    // holdings have grown.
    EXPECT_GT(wealth(), expected);
    EXPECT_FALSE(game().RewardBarZesp);
}

}  // namespace
}  // namespace oakhallow
