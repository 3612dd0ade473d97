/*
 * Drives blocks with a simulated finger and checks where they move, turn, wait and come to rest on
 * the building site. A typical test builds a starting castle, has a block handed over, steers it
 * with touches or carryTo, then waits for it to be placed or for the time limit to run out.
 * Results are read from the block, from the grid as rows of text, or from the control's flags.
 * Grid and control keep their state within a test, so the loops that build a castle in each pass
 * clear it at the end of that pass.
 */
#include <random>

#include "CastlePlay.h"
#include "castle/PlacingAddOns.h"
#include "castle/SpamerKlockow.h"
#include "content/castle/StartSets.h"
#include "content/combat/CombatBlocks.h"
#include "shared/Actions.h"

namespace oakhallow {
namespace {

using enum ItemsName;

class Steering : public CastlePlay {
    void SetUp() override { launch(); }
};

TEST_F(Steering, TheBlockFollowsTheFingerInTheSameFrameAndStaysOnTheSite) {
    const Node& block = handOver(wallBlock(Wall1), {0, 4}).node();
    touch("down", {2, 2});
    // The offset between block and finger at the moment of touching. It has to stay constant
    // during the drag, so a block seized off its centre must not jump to centre itself under the
    // finger.
    const Vec2 grip = block.position() - Vec2{2, 2};
    // The list mixes small steps, a wide jump and one repeated point, which covers a frame in
    // which the finger rests.
    for (const Vec2 finger : {Vec2{2.3f, 2}, Vec2{2.6f, 2.1f}, Vec2{-1, 3}, Vec2{-1, 3}, Vec2{0, 1}, Vec2{0.1f, 1}}) {
        touch("move", finger);
        EXPECT_LT(glm::distance(block.drawTransform().origin, finger + grip), 0.03f);
    }
    touch("move", {-6, 1});
    EXPECT_FLOAT_EQ(block.position().x, Site::left + Site::cell);
    lift();
    // Half a second is enough for any speed left over from the drag to show as a change of x.
    wait(0.5f);
    EXPECT_FLOAT_EQ(block.position().x, Site::left + Site::cell) << "no fling";
    EXPECT_EQ(block.rotation(), 0) << "a drag is no tap";
}

TEST_F(Steering, AWallStopsTheBlockHoweverFastTheFinger) {
    build({"#", "#", "#", "#"});
    const Node& block = handOver(wallBlock(Wall2), centreOf(12, 2)).node();
    touch("down", block.position());
    // The finger jumps from column 12 to column 0 in a single move, past the wall in firstColumn.
    // A block simply set to the finger's place would end up beyond the wall, whereas this one must
    // stop in the column beside it.
    touch("move", centreOf(0, 2));
    EXPECT_NEAR(block.position().x, centreOf(firstColumn + 1, 2).x, 0.05f);
    lift();
}

TEST_F(Steering, ABlockFindsAGapOfItsOwnWidthAndSettlesWithoutAJump) {
    for (const bool dragged : {true, false}) {
        // Sideways errors of up to 0.22 on either side of the gap's middle must all lead into the
        // gap, both for a block dragged down to row 1 and for one let go above the walls in row 5.
        for (const float miss : {-0.22f, -0.1f, 0.0f, 0.15f, 0.22f}) {
            SCOPED_TRACE(fmt::format("dragged {}, {} off", dragged, miss));
            build({"#..#", "#..#", "#..#"});
            Klocek& block = handOver(wallBlock(Wall2), {0, 5});
            carryTo(centreOf(4, dragged ? 1 : 5) + Vec2{miss, 0});

            Vec2 lastSeen{0};
            ASSERT_TRUE(waitUntil(4, [&] {
                // Remembers the position in the last frame before placing, so that the distance
                // checked below is the size of the final snap into the grid.
                if (!block.JuzJestemOsadzony) lastSeen = block.node().position();
                return block.JuzJestemOsadzony;
            }));
            EXPECT_EQ(castle(4, 3), (Rows{"#..#", "####", "####"}));
            EXPECT_LT(glm::distance(lastSeen, block.node().position()), 0.04f);
            world().ResetGrid();
            destroyChildren(GameMenager::instance->Smietnik);
        }
    }
}

TEST_F(Steering, ABlockLetGoInsideAShaftFallsOn) {
    build({"#.#", "#.#", "#.#", "#.#"});
    handOver(singleBox(), {0, 5});
    // The finger lets go in row 3, between walls four rows high. The box must still reach row 1,
    // which is why the lower of the two rows read back is full and the upper one keeps its gap.
    carryTo(centreOf(4, 3));
    EXPECT_TRUE(waitUntilPlaced());
    EXPECT_EQ(castle(3, 2), (Rows{"#.#", "###"}));
}

TEST_F(Steering, ATapTurnsTheBlockUnlessItWouldNotFit) {
    build({"#", "#", "#", "#", "#"});
    Klocek& block = handOver(wallBlock(Wall3), {0, 4});
    tap();
    EXPECT_NEAR(block.node().rotation(), 270, 0.01f);
    EXPECT_EQ(Vec2(block.KrawedzieLeft, block.KrawedzieTop), Vec2(0.5f, 0));
    EXPECT_NEAR(deltaAngle(0, uprightPart(*block.Boxes[0]).rotation()), 0, 0.01f) << "the light stays on top";

    // One tap took the rotation from 0 to 270, so three more bring it through 180 and 90 back to
    // 0. The block then stands right beside the wall, where the fifth tap must leave the rotation
    // at 0.
    for (int turn = 0; turn < 3; ++turn) tap();
    carryTo(centreOf(firstColumn + 1, 4) + Vec2{0.1f, 0});
    tap();
    EXPECT_NEAR(block.node().rotation(), 0, 0.01f);
}

TEST_F(Steering, AHeldBlockIsNotPlacedAndARoofCarriesNothing) {
    const Ref<Node> hut = makeTemplate("Hut", [](Node& root) { addBlock(root, {.roof = true}); });
    make(hut, centreOf(5, 1)).StartNaScenie = true;
    Klocek& block = handOver(singleBox(), {0, 5});
    carryTo(centreOf(5, 2));
    // Running out of time is the expected result here: the roof holds the block up without letting
    // it be placed, and the control reports this by its flag.
    EXPECT_FALSE(waitUntilPlaced());
    EXPECT_TRUE(control().ZrobKlocekCzerwony());

    touch("down", block.node().position());
    // Row 0 presses the block against the ground, a spot where it could be placed. The flag is now
    // off and only the finger delays the placing, which follows as soon as it lifts.
    touch("move", centreOf(8, 0));
    EXPECT_FALSE(waitUntilPlaced());
    EXPECT_FALSE(control().ZrobKlocekCzerwony());
    lift();
    EXPECT_TRUE(block.JuzJestemOsadzony);
}

TEST_F(Steering, WhatLiesUnderAPlacedBlockIsPushedAsideAndATieGoesRight) {
    const Ref<Node> inTheMiddle = instantiate(treasure(), centreOf(8, 1));
    const Ref<Node> onTheLeft = instantiate(treasure(), centreOf(7, 1));
    handOver(wallBlock(Wall1), {0, 5});
    carryTo(centreOf(8, 1));
    ASSERT_TRUE(waitUntilPlaced());
    wait(0.5f);
    // The wall covers columns 7 to 9. From column 8 the nearest free columns are 6 and 10, both
    // two away, and the tie goes right to 10. From column 7, column 6 is one away and 10 is three
    // away, so that treasure goes left.
    EXPECT_EQ(gridKey(inTheMiddle->position()), centreOf(10, 1));
    EXPECT_EQ(gridKey(onTheLeft->position()), centreOf(6, 1));
}

TEST_F(Steering, ADeferredRequestDoesNotOrphanABlockHandedOutMeanwhile) {
    int requests = 0;
    Actions::SpamujKlocek.subscribe(&control(), [&] { ++requests; });
    Klocek& first = handOver(singleBox(), centreOf(5, 5));
    // The finger stays down while the first block is destroyed and the second is handed over. The
    // request for a new block has to wait for the lift, and by then it must be dropped because a
    // block is already being steered.
    touch("down", {0, 3});
    first.ZniszczKlocek();
    wait(0.1f);
    EXPECT_THAT(world().BoxeLista, testing::IsEmpty()) << "a destroyed box frees its cell";
    EXPECT_FALSE(world().cellAtIndex(5, 5)->zajety);

    handOver(singleBox(), {0, 5});
    lift();
    EXPECT_EQ(requests, 0);
}

TEST_F(Steering, ABlockTurnedAboveTheSitesEdgeKeepsAllItsBoxes) {
    for (const float side : {-1.0f, 1.0f}) {
        // Counted anew in each pass, because the block from the left side stays on the site when
        // the right side is tried. The first pass goes from 0 to 5 boxes, the second from 5 to 10.
        const int before = countOf(world().BoxeLista);
        const Klocek& block = handOver(wallBlock(Wall6), {0, Site::spawnY});
        tap();
        carryTo({6 * side, Site::spawnY});
        tap();
        ASSERT_TRUE(waitUntil(8, [&] { return block.JuzJestemOsadzony; }));
        EXPECT_EQ(countOf(world().BoxeLista), before + 5);
    }
}

TEST_F(Steering, ABlockDroppedOnACornerSettlesInTheColumnInWhichItCountsAsStanding) {
    for (const float miss : {-0.2f, -0.1f, 0.0f, 0.1f, 0.2f}) {
        SCOPED_TRACE(fmt::format("{} right of the corner", miss));
        build({".......#"});
        // Half a cell left of column 10's centre is the edge between columns 9 and 10. With a miss
        // of 0.1 the box counts as standing on the corner and stays in row 2; with 0 or -0.1 it
        // drops into column 9 beside it.
        handOver(singleBox(), centreOf(10, 2) + Vec2{-Site::cell / 2 + miss, 0.1f});
        ASSERT_TRUE(waitUntilPlaced()) << "it hangs on the corner";
        EXPECT_EQ(castle(8, 2), miss > 0 ? (Rows{".......#", ".......#"}) : (Rows{"........", "......##"}));
        world().ResetGrid();
        destroyChildren(GameMenager::instance->Smietnik);
    }
}

TEST_F(Steering, ADraggedBlockGlidesAlongTiledBoxesWithoutCatchingOnTheirSeams) {
    build({"#.........", "#.........", "#.........", "#.........", "#.........", "##########"});
    const Vec2 alongTheTops = centreOf(11, 2) - centreOf(4, 2), downTheSide = centreOf(4, 2) - centreOf(4, 6);
    for (const Vec2 way : {alongTheTops, downTheSide}) {
        for (const float stride : {0.02f, 0.05f, 0.1f, 0.2f, 0.4f}) {
            SCOPED_TRACE(fmt::format("{} a frame, {}", stride, way.x > 0 ? "along the tops" : "down the side"));
            Klocek& block = handOver(singleBox(), centreOf(6, 9));
            const Vec2 from = way.x > 0 ? centreOf(4, 2) : centreOf(4, 6);
            const Vec2 press = way.x > 0 ? Vec2{0, -0.1f} : Vec2{-0.1f, 0};  // The finger leans into the boxes.
            touch("down", block.node().position());
            touch("move", from + press);
            // The stride is the finger's path per move, from a crawl of 0.02 to leaps of 0.4,
            // since a seam may catch a slow block and not a fast one, or the reverse.
            for (float gone = 0; gone < glm::length(way); gone += stride) {
                const Vec2 at = from + glm::normalize(way) * gone;
                touch("move", at + press);
                // Compared with the path without the press: the boxes must hold back the 0.1 by
                // which the finger leans in, while the movement along them goes on unhindered.
                ASSERT_LT(glm::distance(block.node().position(), at), 0.04f) << "it caught after " << gone;
            }
            // Steering ends before the finger lifts. The stack is built once for all ten passes,
            // and a block placed on it would stand in the way of the next one.
            control().ZakonczSpamowanie();
            lift();
        }
    }
}

TEST_F(Steering, HoweverClumsyTheFingerABlockComesToRestWholeAndHarmsNothing) {
    constexpr std::array shapes{Wall1, Wall2, Wall3, Wall4, Wall5, Wall6, Wall_MaleL};
    // The constant seed repeats the same throws in every run. The generator's sequence is laid
    // down by the C++ standard, and taking remainders avoids the library distributions, whose
    // results differ between platforms.
    std::mt19937 dice(7);
    const auto anywhere = [&] {
        // Gives x from -6 to 5.99 and y from -1 to 3.99. Braces evaluate from left to right, so x
        // takes the first draw.
        return Vec2{static_cast<float>(dice() % 1200) / 100 - 6, static_cast<float>(dice() % 500) / 100 - 1};
    };
    const auto walls = [] {
        return std::ranges::count_if(world().BoxeLista, [](auto box) { return !box->WnetrzeTlo; });
    };
    for (int round = 0; round < 4; ++round) {
        build({"####.....###", "#......#...#", "#..#.#.#...#", "#..#.#.#...#"});
        for (const ItemsName shape : shapes) {
            SCOPED_TRACE(fmt::format("round {}, {}", round, toString(shape)));
            const Klocek& block = handOver(wallBlock(shape), {0, Site::spawnY});
            // The number expected once the block rests: the walls already standing plus its own
            // boxes. A smaller count would mean that a box was lost or an older one destroyed.
            const auto boxes = walls() + countOf(block.Boxes);
            for (int fling = 0; fling < 3 && !block.JuzJestemOsadzony; ++fling) {
                touch("down", {0, 3});
                for (int turn = 0; turn < 4; ++turn) touch("move", anywhere());
                lift();
                wait(static_cast<float>(dice() % 4) / 10);
                tap();
            }
            // The result is ignored on purpose, as a block may end up where it cannot be placed.
            // That is accepted below only if one of the two flags gives the reason.
            waitUntil(8, [&] { return block.JuzJestemOsadzony; });
            if (!block.JuzJestemOsadzony) {
                EXPECT_TRUE(control().ZrobKlocekCzerwony() || control().ZrobKlocekCzerwonyGdyNieMogeOsadzicNaKlocku())
                    << "it hangs without saying why";
                control().ZakonczSpamowanie();
                continue;
            }
            EXPECT_EQ(walls(), boxes);
        }
        world().ResetGrid();
        destroyChildren(GameMenager::instance->Smietnik);
    }
}

TEST_F(Steering, ASecondFingerNeitherMovesNorPlacesAHeldBlock) {
    const Klocek& block = handOver(wallBlock(Wall1), {0, 4});
    touch("down", block.node().position());
    touch("move", centreOf(8, 1));
    wait(1.5f);
    const Vec2 held = block.node().position();
    for (int tries = 0; tries < 6; ++tries) {
        for (const auto kind : {RawInput::Kind::FingerDown, RawInput::Kind::FingerMove, RawInput::Kind::FingerUp}) {
            // Each kind of event gets its own step and its own place, 40 further along both axes
            // per enum value, so the second finger also appears to move.
            Input::push({.kind = kind, .finger = 1, .position = screenSize() / 2.0f + static_cast<float>(kind) * 40});
            session->step();
        }
    }
    EXPECT_FALSE(block.JuzJestemOsadzony);
    EXPECT_LT(glm::distance(block.node().position(), held), 0.03f);
    lift();
}

TEST_F(Steering, ABombOnTopOfTheSiteWaitsUntilItIsDroppedElsewhere) {
    build(Rows(world().gridList.size() - 1, "#"));
    // Held through a Ref, which turns false when the bomb destroys itself; a plain reference would
    // dangle at the last wait.
    const Ref<Klocek> bomb = handOver(powerUpBlock(PowerUps1), {0, Site::spawnY});
    carryTo({centreOf(firstColumn, 0).x, Site::spawnY});
    ASSERT_FALSE(waitUntilPlaced());
    EXPECT_TRUE(control().ZrobKlocekCzerwony());

    carryTo({0, 3});
    EXPECT_TRUE(waitUntil(3, [&] { return !bomb; }));
    EXPECT_FALSE(control().isSteering());
}

TEST_F(Steering, TestModeDealsItsListOneBlockAfterEachPlacing) {
    SpamerKlockow::instance->Testuj = true;
    // The block handed over next is not on the list. Its placing brings the one with five boxes,
    // that one's placing brings the single box, and after the third placing the list is used up
    // and steering ends.
    SpamerKlockow::instance->KlockiDoTestowania = {wallBlock(Wall6), singleBox()};
    handOver(singleBox(), centreOf(1, 1));
    for (const int boxes : {5, 1}) {
        ASSERT_TRUE(waitUntilPlaced());
        ASSERT_TRUE(control().isSteering());
        EXPECT_EQ(countOf(control().Target->Boxes), boxes);
        wait(0.1f);
        carryTo(centreOf(8, 1));
    }
    ASSERT_TRUE(waitUntilPlaced());
    EXPECT_FALSE(control().isSteering());
}

TEST_F(Steering, ADeactivatedBlockIsNeverPlaced) {
    // Handed over at the spot where other tests see a box settle, so only the end of the game can
    // keep it from being placed.
    const Klocek& block = handOver(singleBox(), centreOf(5, 1));
    Actions::GameOver.raise();
    wait(2);
    EXPECT_FALSE(block.JuzJestemOsadzony);
}

}  // namespace
}  // namespace oakhallow
