/*
 * Builds closed rooms out of single boxes in an emptied level and checks what the game then puts
 * inside: decorations, princesses with their rent, and woken figures. Closing a room sets off work
 * that goes on over later frames, so the tests wait, or break in halfway by winning or leaving.
 * Counting decoration boxes against the room's area shows gaps and overlaps alike. A second
 * fixture drives item generators over their waits, limits and pooled products.
 */
#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/World.h"
#include "combat/Rycerz.h"
#include "content/castle/Blocks.h"
#include "content/rooms/Generators.h"
#include "content/rooms/Rooms.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "inhabitants/DekorowanieWnetrz.h"
#include "inhabitants/GeneratorRzeczy.h"
#include "inhabitants/Ksiezniczka.h"
#include "inhabitants/RoomAddOns.h"
#include "inhabitants/ZwlokiAnim.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "shared/MyFunction.h"
#include "support/Play.h"
#include "ui/WorldLabels.h"

namespace oakhallow {
namespace {

using testing::Each;
using testing::Field;

/// A level whose start set has been cleared away, so that rooms of any shape fit.
class Rooms : public Play {
protected:
    // Added to each column a test names, so a room's left wall, column 0, stands in grid column 2.
    static constexpr int firstColumn = 2;

    Rooms() {
        startLevel(2);
        wait(1);
        // Runs over a copy of the list, so that taking boxes out of the world cannot upset the
        // loop.
        for (const Ref<Box>& box : std::vector(World::instance->BoxeLista)) {
            World::instance->UsunBoxInCeil(box->MyPozNaGrid, box);
        }
        wait(0.2f);
    }

    static GameMenager& game() { return *GameMenager::instance; }
    static Ref<TileInfo> cell(int column, int row) { return World::instance->cellAtIndex(firstColumn + column, row); }

    // The copy gets one frame of its own before it is set into the grid, so blocks are placed one
    // after another and never in the same frame.
    static Ref<Node> place(Ref<Node> block, int column, int row) {
        const Ref<Node> copy = instantiate(block, cell(column, row)->PozNaGridzie, 0, game().Smietnik);
        runFrames(1);
        copy->get<Klocek>()->Osadz();
        return copy;
    }

    /// Walls in the columns from 1 and the rows from 1. The last box closes the room.
    static void closeRoom(int width, int height) {
        // The walls go one row above the room, up to the height of the ceiling. A room of 3 by 1
        // gets boxes in columns 0 and 4 on rows 1 and 2, then a ceiling over columns 1 to 3 on row
        // 2. No floor is laid.
        for (int row = 1; row <= height + 1; ++row) {
            place(singleBox(), 0, row);
            place(singleBox(), width + 1, row);
        }
        // Has to come last: the room stays open until the box over its right-most column is set.
        for (int column = 1; column <= width; ++column) place(singleBox(), column, height + 1);
    }

    template <class T>
    static std::vector<Ref<T>> all() {
        return sceneRoot().getAllInChildren<T>();
    }

    // Counts boxes rather than blocks, so that the sum can be held against width times height
    // whatever pieces were chosen.
    static int decorBoxes() {
        int boxes = 0;
        for (const auto& decor : all<KlocekDerkor>()) boxes += countOf(decor->KlocekSkr->livingBoxes());
        return boxes;
    }

    // Gives up after 60 frames without a word, so a test that depends on a half-furnished room has
    // to check the count itself.
    static void waitForFirstDecor() {
        for (int frame = 0; frame < 60 && decorBoxes() == 0; ++frame) runFrames(1);
    }

    // Works on units that carry a Rycerz, and relies on 1000 being more damage than they can take.
    static void kill(Node& unit) { unit.get<Rycerz>()->TakeDamage(unit, {1, 0}, 1000, {1, 2}, DamageKind::Pocisk); }
};

// The size of a room inside its walls and what it should receive. {4, 2, 2, 2} means that two
// blocks fill 8 cells and two princesses move in, each with a rent of 8.
struct RoomShape {
    int width, height, doors, decorBlocks;
};

class RoomShapes : public Rooms, public testing::WithParamInterface<RoomShape> {};

TEST_P(RoomShapes, IsFilledOnceAndEachDoorBringsAPrincessWhoPaysForTheWholeRoom) {
    const auto [width, height, doors, decorBlocks] = GetParam();
    // The start of the level may have changed the purse, so only the gain from here on is
    // compared.
    const int coins = playerData().TotalCoins;
    closeRoom(width, height);
    wait(8);

    EXPECT_EQ(all<KlocekDerkor>().size(), decorBlocks);
    EXPECT_EQ(decorBoxes(), width * height);
    EXPECT_EQ(helper().KsiezniczkiWGrze.size(), doors);
    EXPECT_EQ(game().ZdobyteKsiazniczki.size(), doors);
    // The rent is not shared out: with two doors in a room of 4 by 2 each princess pays 8, which
    // brings in 16 coins. The room of 3 by 1 has no door and brings none.
    EXPECT_THAT(game().ZdobyteKsiazniczki, Each(Field(&KsiezniczData::Czynsz, width * height)));
    EXPECT_EQ(playerData().TotalCoins - coins, doors * width * height);
}

INSTANTIATE_TEST_SUITE_P(, RoomShapes,
                         testing::Values(RoomShape{3, 1, 0, 3}, RoomShape{3, 3, 1, 6}, RoomShape{4, 2, 2, 2},
                                         RoomShape{2, 4, 1, 2}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

TEST_F(Rooms, DecorNeverOverlapsHoweverLongAFrameIs) {
    // Makes each frame cover eight times as much game time, so several furnishing steps can fall
    // due together.
    Time::setScale(8);
    closeRoom(5, 4);
    wait(0.5f);
    EXPECT_EQ(all<KlocekDerkor>().size(), 8);
    EXPECT_EQ(decorBoxes(), 20);
}

TEST_F(Rooms, ARoomClosedJustBeforeTheWinIsStillFurnished) {
    closeRoom(8, 2);
    waitForFirstDecor();
    // Makes sure the win comes midway, with 4 of the 16 boxes in place. Otherwise the test could
    // pass on a room that was already finished.
    ASSERT_EQ(decorBoxes(), 4);
    game().GameWin();
    wait(1);
    EXPECT_EQ(decorBoxes(), 16);
}

TEST_F(Rooms, FurnishingEndsWithTheLevel) {
    closeRoom(8, 6);
    waitForFirstDecor();
    // Leaves while furnishing is under way. The wait then gives leftover work the time to show
    // itself.
    game().BtnExitGame();
    wait(2);
    EXPECT_TRUE(all<KlocekDerkor>().empty());
    EXPECT_TRUE(all<Ksiezniczka>().empty());
}

TEST_F(Rooms, APrincessIsRecordedAsSheLooksAndHerDeathTakesTheRecordBack) {
    closeRoom(4, 2);
    wait(4);
    const Ref<Ksiezniczka> victim = all<Ksiezniczka>().at(0);
    // Copies, because the victim and her record are gone by the time they are compared.
    const KsiezniczData lost = *victim->ksiezniczData;
    const KsiezniczData kept = *all<Ksiezniczka>().at(1)->ksiezniczData;
    const auto figure = victim->node().getInChildren<Skeleton>();
    EXPECT_EQ(figure->skin(), lost.MojSkin);
    EXPECT_TRUE(figure->shows("wlosy", lost.Wlosy) && figure->shows("wlosy_tyl", lost.WlosyTyl));

    kill(victim->node());
    EXPECT_THAT(game().ZdobyteKsiazniczki, testing::ElementsAre(kept));
    EXPECT_EQ(helper().KsiezniczkiWGrze.size(), 1);

    // The body is a separate object, so it has to take over her skin to look like her.
    const Ref<ZwlokiAnim> remains = all<ZwlokiAnim>().at(0);
    EXPECT_EQ(remains->SkelAnim->skin(), lost.MojSkin);
    EXPECT_EQ(remains->Anim->state(), "FlyRot");
    wait(2);
    EXPECT_EQ(remains->Anim->state(), "HitGround");
    wait(3);
    EXPECT_TRUE(all<ZwlokiAnim>().empty());
}

TEST_F(Rooms, ADecorationBreaksOnceWithTheFirstOfItsBoxes) {
    closeRoom(2, 2);
    wait(1);
    ASSERT_EQ(all<WnetrzeOzdobaRozwalalne>().size(), 1);
    // The first box breaks the decoration. Taking the second out of the same row must not break it
    // again, which the single log line shows.
    for (const int column : {1, 2}) {
        World::instance->UsunBoxInCeil(cell(column, 2)->PozNaGridzie, cell(column, 2)->Box);
    }
    EXPECT_TRUE(all<WnetrzeOzdobaRozwalalne>().empty());
    EXPECT_EQ(timesLogged("Ttt"), 1);
}

TEST_F(Rooms, OnlyTheFirstFrozenFigureInARoomWakes) {
    const Ref<Node> awake = makeTemplate("Awake", [](Node&) {});
    const Ref<Node> sleeper = makeTemplate("Sleeper block", [&](Node& root) {
        Klocek& block = addBlock(root, {.kind = BlockKind::Interior});
        block.StartNaScenie = false;
        addFrozenFigure(block, Figure::FrozenGiant, awake);
    });
    // The first sleeper stands to the right of the second, so the choice cannot simply go from
    // left to right. The third stands beyond the right wall, which is in column 4.
    const Ref<Node> first = place(sleeper, 2, 1), second = place(sleeper, 1, 1), outside = place(sleeper, 6, 1);
    closeRoom(3, 1);
    wait(0.5f);

    EXPECT_TRUE(first->getInChildren<AktywujGdyZamkniety>()->Aktywowany);
    // The one that was passed over is not activated, yet its frozen picture disappears along with
    // that of the first.
    EXPECT_FALSE(second->getInChildren<AktywujGdyZamkniety>()->Aktywowany);
    EXPECT_FALSE(first->getInChildren<Skeleton>() || second->getInChildren<Skeleton>());
    EXPECT_FALSE(outside->getInChildren<Animator>()->enabled());
    EXPECT_EQ(std::ranges::count(Pool::named("P")->spawned(), "Awake", [](auto node) { return node->name; }), 1);
}

class Generators : public Rooms {
protected:
    // Takes the production by value and fills in the product itself, so a test names just the
    // times and limits it is about.
    static Ref<GeneratorRzeczy> spawn(Production production) {
        production.product = makeTemplate("Product", [](Node&) {});
        const auto workshop = makeTemplate("Workshop", [&](Node& root) { addGenerator(root, production); });
        return Pool::named("P")->spawn(workshop)->get<GeneratorRzeczy>();
    }
};

TEST_F(Generators, WorksOnlyDuringTheWavesAndUpToItsLimit) {
    const auto generator = spawn({.seconds = 1, .limit = 3});
    wait(2);
    EXPECT_EQ(generator->LiczbaWyprod, 0);
    game().MoznaZaczacSpamowacFale = true;
    // At one item a second, 2.2 s give two. After 3 s more there was time for five, and the limit
    // holds the count at three.
    wait(2.2f);
    EXPECT_EQ(generator->LiczbaWyprod, 2);
    wait(3);
    EXPECT_EQ(generator->LiczbaWyprod, 3);

    // Fetched ahead of the despawn, since the generator may have let go of its bar afterwards.
    const Ref<Node> bar = generator->ProgresBarRadialSkr->node();
    despawn(generator->node());
    EXPECT_FALSE(Pool::named("GUI")->isSpawned(bar));
}

TEST_F(Generators, ASingleItemGeneratorWaitsUntilItsProductIsGone) {
    game().MoznaZaczacSpamowacFale = true;
    const auto generator = spawn({.seconds = 1, .oneAtATime = true});
    wait(3);
    EXPECT_EQ(generator->LiczbaWyprod, 1);
    EXPECT_FALSE(generator->ProgresBarRadialSkr->node().isActive());

    // Frees the generator to work again. The pool then hands the same object out to someone else,
    // and its being active must not be mistaken for the old product still standing.
    despawn(generator->Zespamowane.get());
    Pool::named("P")->spawn(generator->ObiektRigToSpam);  // The same object, now someone else's.
    wait(0.5f);
    EXPECT_TRUE(generator->ProgresBarRadialSkr->node().isActive());
    // Half a second into a wait of one second the bar should be half full, so counting began when
    // the product went and not before.
    EXPECT_NEAR(generator->ProgresBarRadialSkr->FillAmount(), 0.5f, 0.05f);
    wait(0.6f);
    EXPECT_EQ(generator->LiczbaWyprod, 2);
}

TEST_F(Generators, AWaitLastsItsWholeNumberOfFramesAndNoMore) {
    game().MoznaZaczacSpamowacFale = true;
    const auto generator = spawn({.oneAtATime = true});
    // Sums of sixtieths run over 0.5 s, and fall short of 1 s and 3 s.
    for (const float seconds : {0.5f, 1.f, 3.f}) {
        // With one item at a time, a product still standing from the last pass would hold up the
        // next one.
        if (generator->Zespamowane) despawn(generator->Zespamowane.get());
        // The new wait is set before the reset, which starts the generator over with a count of 0.
        // The loop below depends on that count.
        generator->CoIleTworze = seconds;
        generator->Reset();
        int frames = 0;
        // The bound ends the test with a failed comparison if no product ever comes. At 60 frames
        // a second the waits should take 31, 61 and 181 frames.
        while (generator->LiczbaWyprod == 0 && frames < 1000) {
            session->step();
            ++frames;
        }
        // The first frame starts the clock, and the product comes on the frame after the last of its sixtieths.
        EXPECT_EQ(frames, std::lround(seconds * Time::framesPerSecond) + 1) << seconds << " s";
    }
}

TEST_F(Rooms, TheKingsDeathIsAnnouncedAndLeavesHisList) {
    ASSERT_EQ(helper().KrolWGrze.size(), 1);
    // The list is emptied by the death itself, so it is read once here for the victim and again at
    // the end.
    kill(*helper().KrolWGrze.front());
    EXPECT_EQ(timesLogged("King is dead"), 1);
    EXPECT_TRUE(helper().KrolWGrze.empty());
}

}  // namespace
}  // namespace oakhallow
