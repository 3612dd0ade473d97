#include "flow/Tutorial.h"

#include "CastlePlay.h"
#include "castle/SpamerKlockow.h"
#include "castle/StartScenery.h"
#include "content/castle/StartSets.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "platform/animation/Skeleton.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/UiRect.h"
#include "platform/render/Camera.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

class Building : public CastlePlay {
protected:
    /// Where the pivot must go for the block, as it is turned now, to cover the squares.
    static std::optional<Vec2> placeCovering(const std::vector<Ref<Node>>& squares) {
        const Klocek& block = *control().Target;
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
        for (int taps = 0; taps < 3 && !placeCovering(squares); ++taps) tap();
        ASSERT_TRUE(placeCovering(squares)) << "step " << tutorial.Krok << " does not fit the block dealt";
        carryTo(*placeCovering(squares) + Vec2{0.1f, 0.2f});
        ASSERT_TRUE(waitUntilPlaced());
    }

    void startTutorial() {
        launch();
        press("start");
        ASSERT_TRUE(waitUntil(15, [] { return static_cast<bool>(TutorialBudowanie::instance); }));
    }

    /// One tip is up, over the guide, who stands ready below its tail.
    static void expectOneTipOverTheGuide() {
        const TutorialManager& guide = *TutorialBudowanie::instance->node().get<TutorialManager>();
        std::vector<Rect> up;
        for (const Ref<OknoTutorial>& speech : {guide.oknoTut, guide.oknoTut2}) {
            if (speech->node().isActive()) up.push_back(speech->windowRect->worldRect());
        }
        ASSERT_EQ(up.size(), 1) << "tips up at once";
        const Vec2 feet = guide.SkelAnim->node().position();
        EXPECT_TRUE(guide.SkelAnim->node().isActive());
        EXPECT_TRUE(up[0].min.x < feet.x && feet.x < up[0].max.x && up[0].min.y > feet.y)
            << "a tip without its speaker";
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
        EXPECT_TRUE(boxAt(16, 1).MojKlocek->node().get<KlocekEnd>());
        EXPECT_TRUE(waitUntil(15, [this] { return state() == "VictoryPage"; }));
    }
};

TEST_F(Building, TheTutorialIsFollowedToItsEndByTouch) {
    startTutorial();
    wait(5);
    const Ref<Klocek> first = control().Target;
    carryTo(centreOf(1, 1));
    wait(1.5f);
    EXPECT_EQ(control().Target, first) << "a block off its squares comes back";
    EXPECT_GT(first->node().position().y, 4);
    wait(5);
    EXPECT_TRUE(shows("The king needs a castle")) << "the first tip goes before its squares are filled";
    EXPECT_FALSE(shows("to turn the block"));
    expectOneTipOverTheGuide();

    ASSERT_NO_FATAL_FAILURE(followStep());
    wait(0.6f);
    EXPECT_FALSE(shows("The king needs a castle")) << "the first tip outstays its squares";
    EXPECT_TRUE(shows("to turn the block"));
    expectOneTipOverTheGuide();

    while (!TutorialBudowanie::instance->KoniecTutoriala) ASSERT_NO_FATAL_FAILURE(followStep());
    EXPECT_EQ(timesLogged("Rozpoczunam dekoracje wnetrz"), 1);
    EXPECT_TRUE(world().cellAt(helper().KrolWGrze.at(0)->position())->BedzieDekorowany) << "the king is walled in";

    for (const int column : {1, 16, 1, 16, 1, 16}) dropAt(column);
    wait(1);
    EXPECT_TRUE(shows("Now for your people"));
    EXPECT_FALSE(shows("to turn the block"));
    expectOneTipOverTheGuide();
    EXPECT_FALSE(GameMenager::instance->MoznaZaczacSpamowacFale);
    for (const int column : {3, 9, 10}) dropAt(column);
    EXPECT_TRUE(GameMenager::instance->MoznaZaczacSpamowacFale);
    wait(12);
    EXPECT_FALSE(shows("Now for your people"));
}

TEST_F(Building, TheTutorialLetsAConsumedBlockGoAndWaitsForTheNext) {
    startTutorial();
    touch("down", {0, 3});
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
        Rect block{Vec2{infinity}, Vec2{-infinity}};
        for (const Ref<Box>& box : control().Target->Boxes) {
            block.min = glm::min(block.min, onCanvas(box->node().position() - Site::cell / 2));
            block.max = glm::max(block.max, onCanvas(box->node().position() + Site::cell / 2));
        }

        const TutorialManager& guide = *TutorialBudowanie::instance->node().get<TutorialManager>();
        constexpr float parchment = 34;  // Beyond the window's rectangle, twice as much below for the tail.
        for (const Ref<OknoTutorial>& speech : {guide.oknoTut, guide.oknoTut2}) {
            if (!speech->node().isActive()) continue;
            const Rect window = speech->windowRect->worldRect();
            const Rect drawn{window.min - Vec2{parchment, 2 * parchment}, window.max + parchment};
            EXPECT_GT(drawn.min.y, overWalkers);
            EXPECT_FALSE(drawn.overlaps(block)) << "the window hides the block";
        }
        EXPECT_GT(guide.SkelAnim->node().position().y - 80, overWalkers) << "his cloud stands on the enemies' way";
    }
}

TEST_F(Building, APauseEndsTheTutorialsStepsAndTheLevelGoesOnToItsWaves) {
    startTutorial();
    wait(1);
    const Ref<Node> squares = TutorialBudowanie::instance->overlay;
    press("pause");
    press("resume");
    wait(1);
    EXPECT_FALSE(squares);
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
    EXPECT_FALSE(DataCr::instance->LoadBool("TutWSali"));
    tap();
    EXPECT_TRUE(DataCr::instance->LoadBool("TutWSali"));
}

TEST_F(Building, LaterLevelsOfOneRunAllStartAndBuildAlike) {
    startLevel(2);
    for (int level = 0; level < countOf(startSets()); ++level) {
        SCOPED_TRACE(playerData().Stage);
        ASSERT_TRUE(waitForBlock());
        EXPECT_EQ(countOf(helper().Targets), 1);
        const int ruin = countOf(world().BoxeLista);
        EXPECT_EQ(ruin, countOf(GameMenager::instance->Smietnik->getAllInChildren<ZesKlockowNaStart>()
                                    .at(0)
                                    ->node()
                                    .getAllInChildren<Box>()));

        const int boxes = countOf(control().Target->Boxes);
        tap();
        dropAt(1);
        EXPECT_EQ(countOf(world().BoxeLista), ruin + boxes);
        EXPECT_TRUE(control().isSteering());

        GameMenager::instance->BtnExitGame();
        wait(1);
        EXPECT_THAT(world().BoxeLista, testing::IsEmpty());
        EXPECT_THAT(helper().Boxes, testing::IsEmpty());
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
    wait(61);
    ASSERT_EQ(control().Target, held);
    EXPECT_FALSE(SpamerKlockow::instance->DachZespamowany);
    lift();
    dropAt(1);

    ASSERT_TRUE(waitUntil(2, [] { return SpamerKlockow::instance->DachZespamowany && control().isSteering(); }));
    const Ref<Klocek> roof = control().Target;
    touch("down", roof->node().position());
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
    for (int row = 1; row < countOf(world().gridList); ++row) {
        for (int column = 0; column < countOf(world().gridList[0]); ++column) {
            if (!world().cellAtIndex(column, row)->zajety)
                make(singleBox(), centreOf(column, row)).StartNaScenie = true;
        }
    }
    GameMenager::instance->GameWin();
    wait(20);  // Held, this time does not count.
    lift();
    wait(40);
    ASSERT_EQ(control().Target, last) << "let off after only 40 s untouched";
    EXPECT_FALSE(last->JuzJestemOsadzony);

    ASSERT_TRUE(waitUntil(8, [] { return SpamerKlockow::instance->DachZespamowany && control().isSteering(); }));
    EXPECT_FALSE(last);
    const Ref<Klocek> roof = control().Target;
    bool roofPlaced = false;
    EXPECT_TRUE(waitUntil(90, [&] {  // 45 s for the roof, and a coin for each of 190 boxes.
        roofPlaced = roofPlaced || (roof && roof->JuzJestemOsadzony);
        return GameMenager::instance->MyGameState() == GameState::VictoryPage;
    }));
    EXPECT_FALSE(roofPlaced);
    EXPECT_GT(playerData().TotalCoins, coins) << "the castle has paid";
}

}  // namespace
}  // namespace oakhallow
