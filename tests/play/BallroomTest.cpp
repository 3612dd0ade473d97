/*
 * Plays the ballroom through its screen: princesses already owned and newly won come in, their
 * rents add up to a tax, the player takes it and leaves. A test launches the game with a prepared
 * record, hands over the winners, enters the hall and lets time pass, then compares the hall, the
 * running record and the saved one. Much of the checking interrupts this flow at chosen moments,
 * by leaving, quitting, taking or opening a chest, since neither a princess nor a coin may be lost
 * or counted twice. The tutorial tests also measure the layout on several screen sizes.
 */
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "flow/Tutorial.h"
#include "inhabitants/Panel_Sala.h"
#include "meta/PodatekMenager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiRect.h"
#include "shared/MyFunction.h"
#include "support/Play.h"
#include "ui/TotalCoinsText.h"

namespace oakhallow {
namespace {

constexpr int highestItemNumber = 34;

// Lodgers made here differ only in their rent, so the rent tells them apart when lists are
// compared.
KsiezniczData lodger(int rent) { return {"Ksiezniczka_nowa2", "Rude", "Kucyk", rent, rent}; }

class Ballroom : public Play {
protected:
    void enter(const Panel_Sala::Records& owned, const Panel_Sala::Records& won = {}, bool tutorialDone = true) {
        launch([&](PlayerData& record) {
            record.Reset();
            record.Stage = 2;
            record.TotalCoins = 0;
            record.ListaKsiezniczek = owned;
            record.BoolDict["TutWSali"] = tutorialDone;
        });
        // The winners belong to the running game and not to the record, so they are set after the
        // launch and before the hall opens to receive them.
        GameMenager::instance->ZdobyteKsiazniczki = won;
        reenter();
    }

    static void reenter() {
        GameMenager::instance->SetMyGameState(GameState::SalaBalowa);
        runFrames(2);
    }

    // Looks the hall up on each call, as every launch and every entry can bring a new one. Valid
    // only while a hall exists.
    static PodatekMenager& tax() { return *Panel_Sala::instance->Podatek_Menager; }
    void tapTheFloor() { run("tap 900 560"); }
    /// Knocks twice and opens the chest that stands on the screen, and waits for its cards to land.
    void openTheChest() {
        for (int tap = 0; tap < 3; ++tap) {
            run("tap 640 400");
            wait(0.2f);
        }
        wait(3);
    }
};

TEST_F(Ballroom, NewcomersAreSavedLastWonFirstAndOverlappingCountsEndOnTheSum) {
    enter({lodger(4)}, {lodger(30), lodger(9), lodger(20)});
    EXPECT_FALSE(canPress("next"));
    wait(1);
    // All are saved within the first second, while the tax still shows only the 4 of the earlier
    // lodger. It ends on 4 + 20 + 9 + 30 = 63.
    EXPECT_THAT(savedRecord().ListaKsiezniczek, testing::ElementsAre(lodger(4), lodger(20), lodger(9), lodger(30)));
    EXPECT_EQ(tax().PodatekDoPobrania, 4);
    wait(4);
    EXPECT_EQ(tax().PodatekDoPobrania, 63);
    EXPECT_TRUE(canPress("take") && canPress("next"));
}

TEST_F(Ballroom, LeavingOrQuittingAtAnyMomentKeepsEachPrincessOnce) {
    for (const bool quitting : {false, true}) {
        // The moments run from the first frames of the welcome to well after the arrivals. Each
        // pass launches afresh, so none inherits the list of another.
        for (const float moment : {0.02f, 0.2f, 0.45f, 2.2f}) {
            enter({lodger(4)}, {lodger(5), lodger(6), lodger(7)});
            wait(moment);
            if (quitting) {
                quit();
            } else {
                tapTheFloor();
                wait(0.2f);
                EXPECT_EQ(state(), "Menu");
            }
            // One owned and three won make four: fewer means a princess was lost, more means one
            // was stored twice.
            EXPECT_EQ(savedRecord().ListaKsiezniczek.size(), 4) << quitting << " " << moment;
        }
    }
}

TEST_F(Ballroom, TheTaxIsPaidInFullHoweverEarlyThePlayerLeaves) {
    // Leaves straight after the press, shortly after it, and once the payment has had time to
    // finish. Each must give 40 + 21 = 61.
    for (const float moment : {0.0f, 0.3f, 4.0f}) {
        enter({lodger(40), lodger(21)});
        press("take");
        EXPECT_EQ(state(), "SalaBalowa");
        wait(moment);
        tapTheFloor();
        wait(4);
        EXPECT_EQ(playerData().TotalCoins, 61) << moment;
        quit();
        EXPECT_EQ(savedRecord().TotalCoins, 61) << moment;
        // Leaving early must not book the same take a second time, so the counters are checked
        // along with the coins.
        EXPECT_EQ(savedRecord().IntDict["IleRazyPobranyPodatek"], 1);
        EXPECT_EQ(savedRecord().IntDict["IleWSumiePobralemPodatku"], 61);
    }
}

TEST_F(Ballroom, AStoredCrowdIsReceivedInPartAndKept) {
    enter(Panel_Sala::Records(3000, lodger(999)));
    EXPECT_TRUE(waitUntil(3, [this] { return canPress("take"); }));
    // The limit holds for the figures and the tax, 500 * 999, while the record keeps all 3000.
    EXPECT_EQ(tax().PodatekDoPobrania, 500 * 999);
    EXPECT_EQ(timesLogged("The ballroom receives the first 500 of the 3000"), 1);
    quit();
    EXPECT_EQ(savedRecord().ListaKsiezniczek.size(), 3000);
}

TEST_F(Ballroom, ATakeDuringTheArrivalsPaysForThoseStillToCome) {
    enter({}, Panel_Sala::Records(10, lodger(5)));
    press("tax");
    press("take");
    // Makes sure the take really came during the arrivals; otherwise the 50 coins would prove
    // nothing.
    ASSERT_LT(Panel_Sala::instance->ZespamowaneKsiezczki.size(), 10);
    wait(6);
    EXPECT_EQ(playerData().TotalCoins, 50);
}

TEST_F(Ballroom, OneTakeAPeriodWhateverIsPressed) {
    enter({lodger(10)});
    wait(1);
    // Calls the handlers directly, so the presses arrive whether or not the buttons would accept
    // them. Only one doubled take may count: 2 * 10 = 20.
    tax().BtnX2();
    tax().BtnTake();
    tax().BtnX2();
    wait(0.3f);
    tax().BtnTake();
    wait(4);
    EXPECT_EQ(playerData().TotalCoins, 20);
    EXPECT_TRUE(shows("3h : 59min"));

    // Skips to 130 s before the end of the period, counted from now. The seconds already waited
    // since the take, and the one after the return, bring the rest to a little over two minutes,
    // hence "2min : 0".
    run(fmt::format("skip {}", helper().CoIleMinutPodatek * 60 - 130));
    press("next");
    reenter();
    wait(1);
    EXPECT_TRUE(shows("2min : 0"));
    EXPECT_FALSE(canPress("take") || canPress("tax"));

    // Now the period is over. A plain take adds 10 to the 20.
    run("skip 130");
    press("tax");
    press("take");
    wait(4);
    EXPECT_EQ(playerData().TotalCoins, 30);
}

TEST_F(Ballroom, ItsTaxIsWholeInItsFirstFrameWhetherDueOrNot) {
    struct Case {
        std::optional<std::string> lastTake;
        std::string shown;
    };
    for (const Case& c : {Case{std::nullopt, "Collect"}, Case{"03/05/2026 09:00:00", "2h : 59min"}}) {
        SCOPED_TRACE(c.shown);
        launch([&c](PlayerData& record) {
            record.ListaKsiezniczek = {lodger(37)};
            record.BoolDict["SalaBalowaOdblokowana"] = true;
            // Without an entry the tax has never been taken and is due. With one, the time left is
            // shown instead.
            if (c.lastTake) record.DateTimeDict["Podatek"] = *c.lastTake;
        });
        press("ballroom");
        // No wait comes between the press and this check, so a value that fills in later would
        // fail.
        EXPECT_TRUE(shows("37") && shows(c.shown));
    }
}

TEST_F(Ballroom, TheTouchesOfTheTutorialGoOnAndSaySoButDoNotCloseIt) {
    const auto box = [](const nlohmann::json& label) {
        const Vec2 corner{label.at("x").get<float>(), label.at("y").get<float>()};
        return Rect{corner, corner + Vec2{label.at("w").get<float>(), label.at("h").get<float>()}};
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1080, 2400}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        // The size is read at launch, so it has to be set before entering.
        options.width = width;
        options.height = height;
        enter({lodger(9)}, {}, false);
        for (const std::string text : {"Welcome to the ballroom", "They pay rent"}) {
            wait(1.5f);
            EXPECT_TRUE(shows(text));
            EXPECT_FALSE(canPress("next"));
            // A copy, which keeps the iterator below valid and lets its label be recognised by
            // address.
            const nlohmann::json labels = run("ui").at("labels");
            const auto hint = std::ranges::find(labels, "Tap to continue!", [](const auto& l) { return l.at("text"); });
            ASSERT_NE(hint, labels.end()) << "no sign of the way on";
            // The minimum of 20 is in units of a 1080 wide short side. At 1280x720 that makes 20 *
            // 720 / 1080, about 13.3 pixels.
            EXPECT_GE(hint->at("size").get<float>(), 20.0f * std::min(width, height) / 1080);
            for (const nlohmann::json& other : labels) {
                if (&other == &*hint) continue;
                EXPECT_FALSE(box(*hint).overlaps(box(other))) << other.at("text");
            }
            tapTheFloor();
        }
        wait(1);
        // The tap that ends the second text must not also count as the floor tap that leaves the
        // hall.
        EXPECT_EQ(state(), "SalaBalowa");
        EXPECT_FALSE(shows("Tap to continue"));
        EXPECT_TRUE(canPress("next"));
        EXPECT_TRUE(DataCr::instance->LoadBool("SalaBalowaOdblokowana"));
    }
}

TEST_F(Ballroom, TheGuidesWordsStayBesideHimAndClearOfTheHallOnEveryScreenInEveryLanguage) {
    const char* const looks[] = {"Ksiezniczka_nowa1", "Ksiezniczka_nowa2", "Ksiezniczka_nowa3", "Ksiezniczka_nowa4"};
    Panel_Sala::Records crowd;
    for (int i = 0; i < 24; ++i) crowd.push_back({looks[i % 4], "", "", 5, 5});
    const auto rectOf = [](const Node& node) { return node.get<UiRect>()->worldRect(); };
    // The widest separation along either axis: 20 for boxes spanning x 0 to 10 and 30 to 40 at the
    // same height, and negative when they overlap.
    const auto gap = [](const Rect& a, const Rect& b) {
        return std::max({a.min.x - b.max.x, b.min.x - a.max.x, a.min.y - b.max.y, b.min.y - a.max.y});
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1080, 2400}}) {
        for (const std::string language : {"en", "pl", "de", "es"}) {
            SCOPED_TRACE(fmt::format("{}x{} {}", width, height, language));
            options.width = width;
            options.height = height;
            launch([&](PlayerData& record) {
                record.Reset();
                record.StringDict["Jezyk"] = language;
                record.BoolDict["PierwszyRaz"] = true;
                record.Stage = 2;
                record.ListaKsiezniczek = crowd;
            });
            // If the language did not take effect, the pass would measure the wrong texts, so it
            // stops here.
            ASSERT_EQ(Localisation::current().code, language);
            // The first visit follows the first princess won.
            GameMenager::instance->ZdobyteKsiazniczki = {{looks[0], "", "", 30, 30}, {looks[2], "", "", 9, 9}};
            reenter();
            const Node& hall = Panel_Sala::instance->node();
            const TutorialManager& guide = *hall.getInChildren<TutorialManager>();
            const OknoTutorial& speech = *guide.oknoTut;
            // Turns drawn pixels into layout units, with the short side as 1080: 1.5 on a 1280x720
            // screen, 1 on 1080x2400.
            const float unitsPerPixel = 1080.0f / static_cast<float>(std::min(width, height));
            for (int text = 1; text <= 2; ++text) {
                SCOPED_TRACE(fmt::format("text {}", text));
                wait(1.5f);
                const Rect parchment = rectOf(speech.node().getInChildren<Image>()->node());
                const Rect figure = guide.SkelAnim->worldBounds();
                // He and his words belong together: side by side, neither over the other, and the tail, which leaves
                // the parchment's left side 52 units under its top, at the height of his figure.
                EXPECT_FALSE(parchment.overlaps(figure));
                EXPECT_LE(gap(parchment, figure), 40.0f) << "the guide stands apart from his words";
                EXPECT_LE(figure.max.x, parchment.min.x) << "he is not where the tail points";
                const float tail = parchment.max.y - 52;
                EXPECT_TRUE(figure.min.y < tail && tail < figure.max.y) << "the tail points past him";
                // Collected anew for each text, because dancers move and newcomers and their rents
                // appear in between.
                std::vector<std::pair<std::string, Rect>> keepClear{
                    {"the tax", rectOf(tax().node())},
                    {"the king", hall.find("King")->getInChildren<Skeleton>()->worldBounds()},
                    {"the way on", rectOf(*guide.tapHint)}};
                for (const Ref<TotalCoinsText>& counter : sceneRoot().getAllInChildren<TotalCoinsText>()) {
                    // Takes the parent's rectangle, so that the whole counter is kept clear and
                    // not just its digits.
                    keepClear.emplace_back("a counter", rectOf(*counter->node().parentNode()));
                }
                for (const Ref<Ksiezniczka_UI>& dancer : Panel_Sala::instance->ZespamowaneKsiezczki) {
                    keepClear.emplace_back("a dancer", dancer->node().getInChildren<Skeleton>()->worldBounds());
                    if (dancer->KontIleKasy->isActive()) {
                        keepClear.emplace_back("a rent", rectOf(dancer->TextIleKasy->node()));
                    }
                }
                for (const auto& [what, where] : keepClear) {
                    EXPECT_FALSE(parchment.overlaps(where)) << "his words cover " << what;
                    EXPECT_FALSE(figure.overlaps(where)) << "he covers " << what;
                }
                // As drawn, no letter of his words under the floor.
                const nlohmann::json labels = run("ui").at("labels");
                // The drawn label is looked up by its exact text, so the words are taken without
                // markup.
                const std::string words = speech.textComponent->plainText();
                const auto said = std::ranges::find_if(
                    labels, [&words](const nlohmann::json& label) { return label.at("text") == words; });
                ASSERT_NE(said, labels.end()) << "his words are not on the screen";
                // The label gives its size in pixels and the floor is in layout units. The 0.05
                // allows for rounding.
                EXPECT_GE(said->at("size").get<float>() * unitsPerPixel, smallestTextSize - 0.05f) << said->dump();
                tapTheFloor();
            }
        }
    }
}

TEST_F(Ballroom, ATutorialCutShortByAChestBeginsAgain) {
    enter({lodger(9)}, {}, false);
    GameMenager::instance->OpenCommonCheest(false);
    wait(1);
    GameMenager::instance->CloseCheest();
    // Both texts have to be tapped through again, though the first may have been showing when the
    // chest opened. Only then does the way out appear.
    for (int text = 0; text < 2; ++text) {
        wait(1.5f);
        tapTheFloor();
    }
    EXPECT_TRUE(waitUntil(1, [&] { return canPress("next"); }));
}

TEST_F(Ballroom, AChestOverTheHallLetsItsWelcomeEndItsDanceGoOnAndItsWayOutComeBack) {
    struct Case {
        float moment;
        Panel_Sala::Records won;
    };
    const Panel_Sala::Records three{lodger(30), lodger(9), lodger(20)};
    // Before the first newcomer, among them, before the count, during it, after it before the way out, with a rent
    // that is still counting up when the chest closes, and with no newcomers at all.
    for (const Case& c : {Case{0.05f, three},
                          {0.35f, three},
                          {1.0f, three},
                          {2.4f, three},
                          {3.9f, three},
                          Case{2.4f, {lodger(300)}},
                          Case{0.5f, {}}}) {
        SCOPED_TRACE(fmt::format("{} s, {} won", c.moment, c.won.size()));
        enter({lodger(4)}, c.won);
        wait(c.moment);
        GameMenager::instance->OpenCommonCheest(false);
        openTheChest();
        press("claim");
        ASSERT_TRUE(waitUntil(6, [this] { return canPress("next"); })) << "no way out";
        // The chest may delay the arrivals but not drop any: the winners plus the one who was
        // here.
        EXPECT_EQ(Panel_Sala::instance->ZespamowaneKsiezczki.size(), c.won.size() + 1);
        // Long enough for the slowest count to end. The sums are 63 for the three, 304 for the
        // single rent of 300 and 4 with no newcomers.
        wait(16);
        int rents = 4;
        for (const KsiezniczData& princess : c.won) rents += princess.Czynsz;
        EXPECT_EQ(tax().PodatekDoPobrania, rents);
        EXPECT_EQ(playerData().ListaKsiezniczek.size(), c.won.size() + 1);
        EXPECT_EQ(savedRecord().ListaKsiezniczek.size(), c.won.size() + 1);
        // The one who was here applauds the newcomers, who dance; with none, she dances.
        const Panel_Sala& hall = *Panel_Sala::instance;
        for (std::size_t i = 0; const Ref<Ksiezniczka_UI>& figure : hall.ZespamowaneKsiezczki) {
            // The increment stands left of the &&, so it runs for each figure. Only the first
            // applauds, and only when someone was won.
            EXPECT_EQ(figure->Anim->state(), i++ == 0 && !c.won.empty() ? "Brawo" : hall.WybranyTaniec) << i;
        }
        press("next");
        EXPECT_EQ(state(), "Menu");
    }
}

TEST_F(Ballroom, TheChestTakenJustBeforeTheLastStagesPrincessComesInLeavesAWayOut) {
    launch([](PlayerData& record) {
        // A late stage with every item upgraded, for the automatic play to win.
        record.Stage = 43;
        for (int number = 1; number <= highestItemNumber; ++number)
            record.IntDict[toString(static_cast<ItemsName>(number)) + "_Upgrade"] = 5;
        record.BoolDict["TutWSali"] = true;
    });
    press("start");
    run("autoplay");
    // Without a princess won there would be no welcome for the chest to interrupt, so the test
    // stops here.
    ASSERT_FALSE(GameMenager::instance->ZdobyteKsiazniczki.empty());
    press("take");
    press("next");
    // The chest page opens over the hall: the state is already the ballroom when the page appears.
    ASSERT_TRUE(waitUntil(5, [] { return static_cast<bool>(GameMenager::instance->StronaZeSkrzynia); }));
    EXPECT_EQ(state(), "SalaBalowa");
    openTheChest();
    press("claim");
    EXPECT_TRUE(waitUntil(8, [this] { return canPress("next"); }));
    press("next");
    // Only leaving matters here; which screen follows the last stage is left open.
    EXPECT_NE(state(), "SalaBalowa");
}

TEST_F(Ballroom, TheBackKeyLeavesByTheArrowWhenItShows) {
    for (const std::string language : {"en", "pl", "de", "es"}) {
        for (const bool taking : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", language, taking ? "after a take" : "before"));
            launch([&language](PlayerData& record) {
                record.Reset();
                record.StringDict["Jezyk"] = language;
                record.BoolDict["PierwszyRaz"] = true;  // Not a first start, which takes the device's language.
                record.Stage = 2;
                record.ListaKsiezniczek = {lodger(9)};
                record.BoolDict["TutWSali"] = true;
            });
            ASSERT_EQ(Localisation::current().code, language);
            // A newcomer gives the hall a welcome to play, during which the key has to do nothing.
            GameMenager::instance->ZdobyteKsiazniczki = {lodger(5)};
            reenter();
            run("back");
            wait(0.2f);
            EXPECT_EQ(state(), "SalaBalowa") << "the welcome has no way out yet";

            ASSERT_TRUE(waitUntil(6, [this] { return canPress("next"); }));
            if (taking) {
                // The tax panel may already be open, and then its button cannot be pressed.
                if (canPress("tax")) press("tax");
                press("take");
                EXPECT_FALSE(canPress("take"));
            }
            run("back");
            wait(0.2f);
            EXPECT_EQ(state(), "Menu");
            EXPECT_FALSE(GameMenager::instance->ZespOkno) << "the key left the ballroom and asked nothing more";
        }
    }
}

TEST_F(Ballroom, FiguresWearTheirStoredLooksAndUnknownOnesKeepTheDefault) {
    // The second record names a skin and a hairstyle that do not exist. The figure must still
    // appear, with the default skin and hair, and the missing hair is logged once.
    enter({lodger(1), {"Troll", "Mohawk", "", 1, 1}});
    wait(0.5f);
    const auto figures = Panel_Sala::instance->KontenerNaKsiezczki->getAllInChildren<Skeleton>();
    ASSERT_EQ(figures.size(), 2);
    EXPECT_EQ(figures[0]->skin(), "Ksiezniczka_nowa2");
    EXPECT_TRUE(figures[0]->shows("wlosy", "Rude") && figures[0]->shows("wlosy_tyl", "Kucyk"));
    EXPECT_EQ(figures[1]->skin(), "Ksiezniczka_nowa1");
    EXPECT_TRUE(figures[1]->shows("wlosy", "Zlote"));
    EXPECT_EQ(timesLogged("Mohawk nie istnieje!"), 1);
}

}  // namespace
}  // namespace oakhallow
