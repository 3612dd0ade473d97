/*
 * Plays the building side of the game as a player would, by touch: the tutorial with its guide and
 * tips, the start of successive levels, and the end of a won level with its roof. The helpers wait
 * for a dealt block, carry it to a cell and wait until it is placed, and the tests chain them in
 * that order. For the tutorial, the target squares are read from the current step and the block is
 * turned until it fits. The layout tests convert world and screen positions to canvas rectangles
 * before comparing them.
 */
#include "flow/Tutorial.h"

#include <set>

#include "CastlePlay.h"
#include "castle/SpamerKlockow.h"
#include "castle/StartScenery.h"
#include "castle/UI_KlockiDoZesp.h"
#include "content/castle/StartSets.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "platform/animation/Skeleton.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiRect.h"
#include "platform/render/Camera.h"
#include "shared/MyFunction.h"
#include "ui/TotalCoinsText.h"

namespace oakhallow {
namespace {

// Adds tutorial, canvas and end-of-level helpers to castle play. Several of them assert, and a
// failed assertion leaves just the helper, so callers that must stop with it wrap the call in
// ASSERT_NO_FATAL_FAILURE.
class Building : public CastlePlay {
protected:
    /// Where the pivot must go for the block, as it is turned now, to cover the squares.
    static std::optional<Vec2> placeCovering(const std::vector<Ref<Node>>& squares) {
        const Klocek& block = *control().Target;
        // Tries the squares in turn as the pivot's place and shifts the block's boxes along. The
        // boxes must all land on squares, but squares may stay free: a block of two boxes could
        // pass on three squares.
        for (const Ref<Node>& pivot : squares) {
            const bool fits = std::ranges::all_of(block.Boxes, [&](const Ref<Box>& box) {
                const Vec2 key = gridKey(pivot->position() + box->node().position() - block.node().position());
                return std::ranges::any_of(squares, [&](const Ref<Node>& square) { return square->position() == key; });
            });
            if (fits) return pivot->position();
        }
        return std::nullopt;
    }

    void followStep() {
        const TutorialBudowanie& tutorial = *TutorialBudowanie::instance;
        const auto& squares = tutorial.KlockiDoWlaczenia.at(static_cast<std::size_t>(tutorial.Krok))->PozKwadrawty;
        wait(0.4f);
        // Looks at the block as dealt and again after the first and second taps; the assertion
        // below looks after the third, so four positions are tried.
        for (int taps = 0; taps < 3 && !placeCovering(squares); ++taps) tap();
        ASSERT_TRUE(placeCovering(squares)) << "step " << tutorial.Krok << " does not fit the block dealt";
        // Let go slightly off the square, so the step also relies on the block finding its cell.
        carryTo(*placeCovering(squares) + Vec2{0.1f, 0.2f});
        ASSERT_TRUE(waitUntilPlaced());
    }

    void startTutorial(const std::string& language = "en") {
        launch([&language](PlayerData& record) { record.StringDict["Jezyk"] = language; });
        press("start");
        // The helpers read the instance without checking it, so a test may not go on until it
        // exists.
        ASSERT_TRUE(waitUntil(15, [] { return static_cast<bool>(TutorialBudowanie::instance); }));
    }

    static const TutorialManager& guide() { return *TutorialBudowanie::instance->node().get<TutorialManager>(); }
    /// On the canvas, the parchment of a speech window with its frame and tail.
    static Rect drawn(const OknoTutorial& speech) {
        return speech.node().getInChildren<Image>()->node().get<UiRect>()->worldRect();
    }
    static Rect cellOnCanvas(Vec2 centre) {
        const Camera& camera = *helper().WorldCamera();
        return {screenToCanvas(camera.worldToScreen(centre - Site::cell / 2)),
                screenToCanvas(camera.worldToScreen(centre + Site::cell / 2))};
    }

    /// Both tips are up, each in its own window, while the guide stands ready.
    void expectBothTips() {
        EXPECT_TRUE(shows("The king needs a castle"));
        EXPECT_TRUE(shows("to turn the block"));
        EXPECT_TRUE(guide().oknoTut->node().isActive() && guide().oknoTut2->node().isActive());
        EXPECT_TRUE(guide().SkelAnim->node().isActive()) << "tips without their speaker";
    }

    void dropAt(int column) {
        ASSERT_TRUE(waitForBlock());
        wait(0.1f);
        carryTo(centreOf(column, 1));
        ASSERT_TRUE(waitUntilPlaced());
    }

    /// Sets the roof, which must be the block in play, on the far column of the ground, and waits for the win's page.
    void crownTheCastle() {
        dropAt(16);
        // Proves that the block just dropped was the roof and not a last ordinary one.
        EXPECT_TRUE(boxAt(16, 1).MojKlocek->node().get<KlocekEnd>());
        EXPECT_TRUE(waitUntil(15, [this] { return state() == "VictoryPage"; }));
    }
};

TEST_F(Building, TheTutorialIsFollowedToItsEndByTouch) {
    startTutorial();
    wait(3.6f);
    EXPECT_TRUE(shows("The king needs a castle"));
    EXPECT_FALSE(shows("to turn the block")) << "the second tip comes four seconds after the first";
    // Brings the time to 4.2 seconds since the tutorial appeared, just past the second tip's
    // delay.
    wait(0.6f);
    expectBothTips();

    const Ref<Klocek> first = control().Target;
    carryTo(centreOf(1, 1));
    wait(1.5f);
    EXPECT_EQ(control().Target, first) << "a block off its squares comes back";
    EXPECT_GT(first->node().position().y, 4);
    while (!TutorialBudowanie::instance->KoniecTutoriala) {
        // Without this wrapper a block that does not fit would leave the step unchanged and the
        // loop without an end.
        ASSERT_NO_FATAL_FAILURE(followStep());
        expectBothTips();
    }
    EXPECT_EQ(timesLogged("Rozpoczunam dekoracje wnetrz"), 1);
    EXPECT_TRUE(world().cellAt(helper().KrolWGrze.at(0)->position())->BedzieDekorowany) << "the king is walled in";

    // Both stay while walls come, and the third takes the first one's place once the player is handed something else.
    for (const int column : {1, 16, 1, 16, 1, 16}) {
        ASSERT_TRUE(waitForBlock());
        wait(0.6f);
        expectBothTips();
        dropAt(column);
    }
    wait(1);
    EXPECT_TRUE(shows("Now for your people"));
    EXPECT_FALSE(shows("The king needs a castle"));
    EXPECT_FALSE(shows("to turn the block"));
    EXPECT_FALSE(guide().oknoTut2->node().isActive());
    // Six walls have changed the tip but must not open the waves; that takes the three blocks
    // dropped next.
    EXPECT_FALSE(GameMenager::instance->MoznaZaczacSpamowacFale);
    for (const int column : {3, 9, 10}) dropAt(column);
    EXPECT_TRUE(GameMenager::instance->MoznaZaczacSpamowacFale);
    wait(12);
    EXPECT_FALSE(shows("Now for your people"));
}

TEST_F(Building, TheTutorialLetsAConsumedBlockGoAndWaitsForTheNext) {
    startTutorial();
    touch("down", {0, 3});
    // The block vanishes under the finger without having been placed, so the step must stay at 0
    // and the tutorial must not run ahead to its third tip.
    control().Target->ZniszczKlocek();
    wait(6);
    EXPECT_FALSE(shows("Now for your people"));
    lift();
    EXPECT_TRUE(control().isSteering());
    EXPECT_EQ(TutorialBudowanie::instance->Krok, 0);
}

TEST_F(Building, TheGuideAndHisWordsKeepClearOfTheGroundAndOfTheFallingBlock) {
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1080, 2400}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        options.width = static_cast<int>(screen.x);
        options.height = static_cast<int>(screen.y);
        ASSERT_NO_FATAL_FAILURE(startTutorial());
        wait(5);
        const Camera& camera = *helper().WorldCamera();
        const auto onCanvas = [&](Vec2 world) { return screenToCanvas(camera.worldToScreen(world)); };
        const float overWalkers = onCanvas({0, Site::groundY + 1}).y;  // Over the heads of the foot soldiers.
        // Starts inside out, so the first box sets both corners and later ones widen it.
        Rect block{Vec2{infinity}, Vec2{-infinity}};
        for (const Ref<Box>& box : control().Target->Boxes) {
            block.min = glm::min(block.min, onCanvas(box->node().position() - Site::cell / 2));
            block.max = glm::max(block.max, onCanvas(box->node().position() + Site::cell / 2));
        }

        for (const Ref<OknoTutorial>& speech : {guide().oknoTut, guide().oknoTut2}) {
            ASSERT_TRUE(speech->node().isActive());
            EXPECT_GT(drawn(*speech).min.y, overWalkers);
            EXPECT_FALSE(drawn(*speech).overlaps(block)) << "the window hides the block";
        }
        EXPECT_GT(guide().SkelAnim->node().position().y - 80, overWalkers) << "his cloud stands on the enemies' way";
    }
}

TEST_F(Building, BothTipsLeaveEachOtherTheSquaresTheStripAndTheCountersInViewOnEveryScreenInEveryLanguage) {
    // Collects the distinct first tips over the three screens. If one language fell back to
    // another's text, the set would end with 3 entries instead of 4.
    std::set<std::string> firstTips;
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1080, 2400}}) {
        for (const std::string language : {"en", "pl", "de", "es"}) {
            SCOPED_TRACE(fmt::format("{}x{} in {}", width, height, language));
            options.width = width;
            options.height = height;
            ASSERT_NO_FATAL_FAILURE(startTutorial(language));
            // Past the four seconds that separate the tips, so both windows can be measured.
            wait(5);

            std::vector<Rect> tips;
            std::vector<std::string> said;
            for (const Ref<OknoTutorial>& speech : {guide().oknoTut, guide().oknoTut2}) {
                ASSERT_TRUE(speech->node().isActive()) << "a tip is missing";
                tips.push_back(drawn(*speech));
                said.push_back(speech->textComponent->plainText());
            }
            firstTips.insert(said[0]);
            // The canvas has its origin in the centre, so its edges lie half a size to either
            // side.
            const Rect screen{-canvasSize() / 2.0f, canvasSize() / 2.0f};
            for (const Rect& tip : tips) EXPECT_TRUE(screen.contains(tip.min) && screen.contains(tip.max)) << "cut off";
            EXPECT_FALSE(tips[0].overlaps(tips[1])) << "one tip covers the other";

            // Both stay up while every step's squares come and go: none of them may lie under a tip.
            std::vector<std::pair<std::string, Rect>> inView;
            for (const Ref<KlocekTutorial>& step : TutorialBudowanie::instance->KlockiDoWlaczenia) {
                for (const Ref<Node>& square : step->PozKwadrawty)
                    inView.emplace_back("a square", cellOnCanvas(square->position()));
            }
            inView.emplace_back("the strip", UI_KlockiDoZesp::instance->UITlo->worldRect());
            if (UI_KlockiDoZesp::instance->Kropeczki->isActive())
                inView.emplace_back("the strip's dots",
                                    UI_KlockiDoZesp::instance->Kropeczki->get<UiRect>()->worldRect());
            const auto counters = sceneRoot().getAllInChildren<TotalCoinsText>();
            ASSERT_FALSE(counters.empty());
            for (const Ref<TotalCoinsText>& counter : counters)
                inView.emplace_back("a counter", counter->node().parent()->get<UiRect>()->worldRect());
            const nlohmann::json ui = run("ui");
            const float unitsPerPixel = canvasSize().y / static_cast<float>(height);
            const auto onCanvas = [&](const nlohmann::json& box) {
                const Vec2 corner{box.at("x").get<float>(), box.at("y").get<float>()};
                const Vec2 size{box.at("w").get<float>(), box.at("h").get<float>()};
                // The reported boxes count y downwards from the top. On a 720 high screen a box at
                // y 100 with height 50 has its lower edge at 720 - 100 - 50 = 570 from the bottom.
                const Vec2 bottomLeft{corner.x, static_cast<float>(height) - corner.y - size.y};
                // Scales pixels to canvas units, then moves the origin from the bottom left corner
                // to the centre.
                return Rect{bottomLeft * unitsPerPixel - screen.max, (bottomLeft + size) * unitsPerPixel - screen.max};
            };
            for (const nlohmann::json& label : ui.at("labels")) {
                const std::string text = label.at("text");
                EXPECT_GE(label.at("size").get<float>() * unitsPerPixel, smallestTextSize - 0.05f) << text;
                // The tips' own texts are left out, since a tip overlaps its own label.
                if (std::ranges::find(said, text) == said.end()) inView.emplace_back(text, onCanvas(label));
            }
            for (const nlohmann::json& button : ui.at("buttons"))
                inView.emplace_back(button.at("name"), onCanvas(button));
            for (const auto& [what, box] : inView) {
                for (const Rect& tip : tips) EXPECT_FALSE(tip.overlaps(box)) << "a tip covers " << what;
            }
        }
    }
    EXPECT_EQ(firstTips.size(), 4) << "a language was not shown";
}

TEST_F(Building, APauseEndsTheTutorialsStepsAndTheLevelGoesOnToItsWaves) {
    startTutorial();
    wait(1);
    // Kept to see the squares disappear: the reference turns empty once the overlay is destroyed.
    const Ref<Node> squares = TutorialBudowanie::instance->overlay;
    press("pause");
    press("resume");
    wait(1);
    EXPECT_FALSE(squares);
    // The steps are gone, so these fifteen blocks may be placed freely, and the level must still
    // reach the opening of its waves.
    for (const int column : {1, 16, 4, 14, 1, 16, 4, 14, 1, 16, 4, 14, 7, 9, 10})
        ASSERT_NO_FATAL_FAILURE(dropAt(column));
    EXPECT_TRUE(GameMenager::instance->MoznaZaczacSpamowacFale);
}

TEST_F(Building, TheBallroomGuideMovesOnAtEachTouch) {
    launch();
    GameMenager::instance->UsunZespKarte();
    instantiate(GameMenager::instance->Tutorial2, GameMenager::instance->Panel_Menu);
    wait(2);
    EXPECT_TRUE(shows("Welcome to the ballroom"));
    tap();
    wait(2);
    EXPECT_TRUE(shows("They pay rent"));
    // The flag is written with the second touch, not when the second speech appears.
    EXPECT_FALSE(DataCr::instance->LoadBool("TutWSali"));
    tap();
    EXPECT_TRUE(DataCr::instance->LoadBool("TutWSali"));
}

TEST_F(Building, LaterLevelsOfOneRunAllStartAndBuildAlike) {
    startLevel(2);
    // Makes one pass for each start set within a single launch, so what a level leaves behind
    // shows up in the next.
    for (int level = 0; level < countOf(startSets()); ++level) {
        SCOPED_TRACE(playerData().Stage);
        ASSERT_TRUE(waitForBlock());
        EXPECT_EQ(countOf(helper().Targets), 1);
        // The ruin's boxes are counted twice, in the world's list and under the ruin's own node; a
        // box left from the previous level would make the first number larger.
        const int ruin = countOf(world().BoxeLista);
        EXPECT_EQ(ruin, countOf(GameMenager::instance->Smietnik->getAllInChildren<ZesKlockowNaStart>()
                                    .at(0)
                                    ->node()
                                    .getAllInChildren<Box>()));

        // Counted before the drop, after which the target is another block.
        const int boxes = countOf(control().Target->Boxes);
        tap();
        dropAt(1);
        EXPECT_EQ(countOf(world().BoxeLista), ruin + boxes);
        EXPECT_TRUE(control().isSteering());

        GameMenager::instance->BtnExitGame();
        wait(1);
        EXPECT_THAT(world().BoxeLista, testing::IsEmpty());
        EXPECT_THAT(helper().Boxes, testing::IsEmpty());
        // The stage is raised by hand, as the level was left and not won, and before the call that
        // moves the menu on.
        ++playerData().Stage;
        GameMenager::instance->NextMenuKarta();
        press("start");
    }
}

TEST_F(Building, TheRoofCrownsAWonLevelAndEndsIt) {
    startLevel(2);
    ASSERT_TRUE(waitForBlock());
    wait(1.5f);
    GameMenager::instance->GameWin();
    // The block already in play must land before the roof is dealt.
    dropAt(1);
    crownTheCastle();
}

TEST_F(Building, AHeldBlockOutlastsTheWinAndTheRoofFollowsItsRelease) {
    startLevel(2);
    ASSERT_TRUE(waitForBlock());
    wait(1.5f);  // The waves' gate is open.
    const Ref<Klocek> held = control().Target;
    touch("down", held->node().position());
    GameMenager::instance->GameWin();
    // Longer than an untouched block is given, which the last test puts between 40 and 48 seconds,
    // so the hold must have kept that time from running out.
    wait(61);
    ASSERT_EQ(control().Target, held);
    EXPECT_FALSE(SpamerKlockow::instance->DachZespamowany);
    lift();
    dropAt(1);

    ASSERT_TRUE(waitUntil(2, [] { return SpamerKlockow::instance->DachZespamowany && control().isSteering(); }));
    const Ref<Klocek> roof = control().Target;
    touch("down", roof->node().position());
    // The same hold on the roof: the level must wait in its won state and not move on to the
    // victory page.
    wait(61);
    ASSERT_EQ(control().Target, roof);
    EXPECT_EQ(state(), "Win_WaveCleard");
    lift();
    crownTheCastle();
}

TEST_F(Building, AWonLevelEndsEvenIfNeitherTheLastBlockNorTheRoofFindsAPlace) {
    startLevel(2);
    ASSERT_TRUE(waitForBlock());
    wait(1.5f);
    const int coins = playerData().TotalCoins;
    const Ref<Klocek> last = control().Target;
    touch("down", last->node().position());
    // Fills the free cells from row 1 upwards with single boxes, so neither the last block nor the
    // roof has a cell left to settle in. Row 0 is left out.
    for (int row = 1; row < countOf(world().gridList); ++row) {
        for (int column = 0; column < countOf(world().gridList[0]); ++column) {
            if (!world().cellAtIndex(column, row)->zajety)
                make(singleBox(), centreOf(column, row)).StartNaScenie = true;
        }
    }
    GameMenager::instance->GameWin();
    wait(20);  // Held, this time does not count.
    lift();
    // Together with the hold, 60 seconds have passed since the win. The block is still steered, so
    // its time must have been counted from the release.
    wait(40);
    ASSERT_EQ(control().Target, last) << "let off after only 40 s untouched";
    EXPECT_FALSE(last->JuzJestemOsadzony);

    ASSERT_TRUE(waitUntil(8, [] { return SpamerKlockow::instance->DachZespamowany && control().isSteering(); }));
    EXPECT_FALSE(last);
    const Ref<Klocek> roof = control().Target;
    bool roofPlaced = false;
    EXPECT_TRUE(waitUntil(90, [&] {  // 45 s for the roof, and a coin for each of 190 boxes.
        // Remembered at each poll, because the roof may be gone when the victory page appears; the
        // reference is tested before it is followed.
        roofPlaced = roofPlaced || (roof && roof->JuzJestemOsadzony);
        return GameMenager::instance->MyGameState() == GameState::VictoryPage;
    }));
    EXPECT_FALSE(roofPlaced);
    EXPECT_GT(playerData().TotalCoins, coins) << "the castle has paid";
}

}  // namespace
}  // namespace oakhallow
