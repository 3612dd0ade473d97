/*
 * Checks the rules of the castle's grid: how blocks settle, slide, come loose, close rooms and
 * carry add-ons. A test draws a castle with build or settles a block with place, breaks boxes with
 * strike, and then compares the grid with a picture from castle(). The grid often changes at the
 * strike while the boxes take time to move, so some checks come before the wait and others after
 * it. A Ref to a box turns false once the box is destroyed, which is how a break is noticed. Tests
 * that put up several castles must call both ResetGrid and destroyChildren in between, as the grid
 * and the nodes are cleared separately.
 */
#include "CastlePlay.h"
#include "castle/Box_Material.h"
#include "castle/FloodSkrypt.h"
#include "castle/Klocek_ZeSklepu.h"
#include "castle/PlacingAddOns.h"
#include "castle/RemovalAddOns.h"
#include "castle/RotationAddOns.h"
#include "combat/LiveLists.h"
#include "content/catalogue/Catalogue.h"
#include "content/combat/CombatBlocks.h"
#include "data/StoreItem.h"
#include "platform/physics/Collider.h"
#include "shared/Actions.h"

namespace oakhallow {
namespace {

/// Stands for an enemy and notes what hits it.
struct Dummy final : Component, ITakeDamage {
    // One entry per hit, in order of arrival. Life stays at 1 whatever comes in, so a dummy
    // outlives its hits and repeated ones can be counted.
    std::vector<int> hits;
    int ID() const override { return Team::Attackers; }
    int Life() const override { return 1; }
    void TakeDamage(Ref<Node>, Vec2, int damage, Vec2, DamageKind) override { hits.push_back(damage); }
};

class Castle : public CastlePlay {
protected:
    void SetUp() override { launch(); }

    // The node hangs under the scene root and not under Smietnik, so it is still there after a
    // test clears the castle. The layer, the collider and the list entry give the game several
    // ways to find it.
    static Dummy& enemyAt(int column, int row) {
        Node& node = sceneRoot().addChild("Enemy", centreOf(column, row));
        node.setLayer(Layer::Enemy);
        node.add<Collider>().circle(0.15f);
        node.add<OnEnableAddToEnemyList>();
        return node.add<Dummy>();
    }

    // Unlike build, this goes through Osadz, so the block settles as a played one does and may
    // close a room. The wait lets what follows from that finish before the caller looks.
    Klocek& place(Ref<Node> block, int column, int row) {
        Klocek& placed = make(block, centreOf(column, row));
        placed.Osadz();
        wait(0.5f);
        return placed;
    }

    // A square of two by two cells that moves as one piece instead of breaking up into single
    // boxes.
    static Ref<Node> tower() {
        return makeTemplate("Tower", [](Node& root) {
            addBlock(root, {.cells = {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, .movesWhole = true});
        });
    }
};

TEST_F(Castle, TheGridFitsTheScreenAndRoundsTiesToWholeUnits) {
    EXPECT_EQ(Vec2(world().WidhX, world().HeightY), Vec2(19, 11));
    // The border of a grid of 19 by 11: two rows of 19, and two columns of 9 because the corners
    // are already counted, 56 in all.
    EXPECT_EQ(countOf(helper().BoxesGround), 2 * 19 + 2 * 9);
    const auto keyOf = [](Vec2 position) {
        Vec2 key;
        bool found = false;
        world().GetKeyByPoz(position, key, found);
        return std::pair(key, found);
    };
    // These coordinates lie midway between two half-unit steps and go to the whole one: 0.25 and
    // -0.25 to 0, 0.75 and 1.25 to 1.
    EXPECT_EQ(keyOf({0.25f, 0.75f}), std::pair(Vec2(0, 1), true));
    EXPECT_EQ(keyOf({-0.25f, 1.25f}), std::pair(Vec2(0, 1), true));
    // A point off the grid still fills the key, with (1000, 0), so callers must look at the flag
    // and not at the key.
    EXPECT_EQ(keyOf({-5, 1}), std::pair(Vec2(1000, 0), false));

    options.width = 1024;
    options.height = 768;
    launch();
    EXPECT_EQ(world().HeightY, 14);
}

TEST_F(Castle, UpgradesSpreadOverTheBoxesTheLastFirst) {
    StoreItem* square = storeItem(ItemsName::Wall2);
    Klocek& block = place(wallBlock(ItemsName::Wall2), 5, 1);
    // Sets the level, announces it and reads the boxes in their order. The same block is used
    // throughout, so a lower level after a higher one shows that lives follow from the level and
    // do not add up.
    const auto livesAt = [&](int level) {
        square->PoziomUpgradu = level;
        Actions::UpdateParemetry.raise(square);
        std::vector<int> lives;
        for (const Ref<Box>& box : block.Boxes) lives.push_back(damageable(box->node())->Life());
        return lives;
    };
    // Level 3 lifts the last three of the four boxes from 2 to 4, and level 4 reaches the first.
    EXPECT_EQ(livesAt(3), (std::vector{2, 4, 4, 4}));
    EXPECT_EQ(livesAt(4), (std::vector{4, 4, 4, 4}));
    // Going from level 3 to 4 changed box 0 alone, so it is the one listed.
    EXPECT_EQ(block.node().get<Klocek_ZeSklepu>()->BoksyUpgradowane, std::vector<Ref<Node>>{block.Boxes[0]->node()});
    // Twelve levels are three full rounds over four boxes, which puts them all at 8; the
    // thirteenth takes the last box on to 20. Beyond the top the lives stop at 30, and a negative
    // level counts as none.
    EXPECT_EQ(livesAt(13), (std::vector{8, 8, 8, 20}));
    EXPECT_EQ(livesAt(500), (std::vector{30, 30, 30, 30}));
    EXPECT_EQ(livesAt(-7), (std::vector{2, 2, 2, 2}));
}

TEST_F(Castle, CracksGrowNeverHealAndABoxBreaksOnce) {
    const Ref<Node> granite =
        makeTemplate("Granite", [](Node& root) { addBlock(root, {.material = RodzajMaterialu::KamienWzmacniany}); });
    Box& box = *place(granite, 5, 1).Boxes[0];
    int breaks = 0;
    box.RozwalanieBoxa.subscribe(&world(), [&] { ++breaks; });
    // Returns how many cracks are showing in total, not how many the blow added.
    const auto cracksAfter = [&](int damage) {
        strike(box, damage);
        return std::ranges::count_if(box.node().get<LifeDamage>()->CracksToTurnOn,
                                     [](const Ref<Node>& crack) { return crack->activeSelf(); });
    };
    EXPECT_EQ(cracksAfter(4), 2);
    // Negative damage must not switch cracks off again.
    EXPECT_EQ(cracksAfter(-4), 2);
    EXPECT_EQ(cracksAfter(7), 4);
    strike(box);
    // The second blow lands with no wait after the first, on a box that is already broken, and
    // must not raise the event again.
    strike(box);
    EXPECT_EQ(breaks, 1);
    EXPECT_THAT(helper().Boxes, testing::IsEmpty());
}

TEST_F(Castle, TheColumnAboveABrokenBoxSlidesDownOneByOneAndCrushes) {
    build({"#.", "#.", "##", "#.", "##"});
    const Dummy& enemy = enemyAt(3, 1);
    strike(boxAt(3, 1));
    // No time has passed, yet the grid is one step on: the box from row 2 already holds row 1,
    // while those above it have not moved.
    EXPECT_EQ(castle(2, 5), (Rows{"#.", "#.", "##", "..", "##"}));
    wait(1.5f);
    // Five boxes less the broken one leave four, now without a gap.
    EXPECT_EQ(castle(1, 5), (Rows{".", "#", "#", "#", "#"}));
    EXPECT_EQ(boxAt(3, 4).node().position(), centreOf(3, 4));
    EXPECT_THAT(enemy.hits, testing::Contains(crushingDamage));
    // A slide that has ended must not stay marked as running.
    EXPECT_EQ(world().ObsuwanieWDolF, 0);
}

TEST_F(Castle, WhatLosesTheGroundFallsInGroupsAndBreaks) {
    build({"##.##", ".###.", "..#..", "..#.."});
    const Ref<Box> left = boxAt(3, 4), leftToo = boxAt(4, 3), right = boxAt(7, 4);
    // Box (5, 3) joins both wings to the pillar, so breaking it cuts off three boxes on either
    // side, and their cells are free at once.
    strike(boxAt(5, 3));
    EXPECT_EQ(castle(5, 4), (Rows{".....", ".....", "..#..", "..#.."}));
    EXPECT_TRUE(left->isLoose());
    // Boxes of one group share a parent, which lets them fall together. The two wings are not
    // connected, so they get a group each.
    EXPECT_EQ(left->node().parent(), leftToo->node().parent());
    EXPECT_EQ(right->node().parent()->name, "Grupa 1");
    EXPECT_EQ(left->node().parent()->name, "Grupa 2");
    wait(4);
    EXPECT_FALSE(left || leftToo || right);
    EXPECT_EQ(countOf(world().BoxeLista), 2);
}

TEST_F(Castle, AGroupBesideTheCastleFallsAsOneAndBreaksOnLanding) {
    build({"####", "#...", "#...", "#..."});
    const Ref<Box> inner = boxAt(4, 4), outer = boxAt(6, 4);
    strike(boxAt(3, 4));
    ASSERT_TRUE(inner->isLoose());
    wait(0.4f);
    ASSERT_TRUE(inner && outer) << "its corner touched the box diagonally below it when it came loose";
    // More than half a cell down, the group is really falling and not hanging on the corner of (3,
    // 3).
    EXPECT_LT(inner->node().position().y, centreOf(4, 4).y - Site::cell / 2);
    EXPECT_EQ(inner->node().parent(), outer->node().parent());
    wait(2);
    EXPECT_FALSE(inner || outer) << "both break on the ground";
    EXPECT_EQ(castle(4, 4), (Rows{"....", "#...", "#...", "#..."}));
}

TEST_F(Castle, AGroupCaughtInAGapOfItsOwnWidthBreaksThere) {
    build({".###", ".#.#", "#.##"});
    // These two hang over the free cell (4, 1), which has boxes on both sides and is exactly one
    // cell wide.
    const Ref<Box> hanging = boxAt(4, 2), above = boxAt(4, 3);
    strike(boxAt(5, 3));
    ASSERT_TRUE(hanging->isLoose());
    EXPECT_TRUE(waitUntil(1, [&] { return !hanging && !above; })) << "it rests on the corners that it touched";
    EXPECT_EQ(castle(4, 3), (Rows{"...#", "...#", "#.##"}));
}

TEST_F(Castle, ALooseBoxThatBreaksLeavesTheCastleAlone) {
    const Ref<Node> rigid = makeTemplate("Rigid", [](Node& root) {
        for (const Ref<Box>& box : addBlock(root, {.cells = {{0, 0}, {1, 0}}}).Boxes) box->RozsypJakoGrupaRig = true;
    });
    Klocek& block = place(rigid, 3, 5);
    const Ref<Box> survivor = block.Boxes[1];
    strike(*block.Boxes[0]);
    ASSERT_TRUE(survivor->isLoose());
    // The new box takes cell (4, 5) before any time passes, while the loose one is still about.
    // Breaking the loose one must not free a cell that now belongs to another box.
    make(singleBox(), centreOf(4, 5)).Osadz();
    strike(*survivor);
    EXPECT_TRUE(world().cellAtIndex(4, 5)->zajety);
}

TEST_F(Castle, ATowerFallsAsOneAndBreaksWhereItComesToRest) {
    struct Case {
        ItemsName tower;
        Rows under;
        bool footStruck;
    };
    for (const auto& [tower, under, footStruck] : {
             Case{ItemsName::Wieza1, {"#"}, true},
             Case{ItemsName::WiezaKamienie, {"#", "#"}, true},
             Case{ItemsName::Wieza1, {"#"}, false},  // Its foot comes loose standing on what held it.
             Case{ItemsName::WiezaKamienie, {"#"}, false},
             Case{ItemsName::Wieza1, {}, false},
             Case{ItemsName::WiezaKamienie, {}, false},
         }) {
        SCOPED_TRACE(fmt::format("{} on {} boxes, struck at the {}", toString(tower), under.size(),
                                 footStruck ? "foot" : "top"));
        build(under);
        const int foot = countOf(under) + 1;
        const std::vector<Ref<Box>> boxes = place(defenceBlock(tower), firstColumn, foot).Boxes;
        // Box 0 is the foot and box 1 stands on it, so the box that comes loose is the one that
        // was not struck.
        const Ref<Box> loosened = boxes[footStruck ? 1 : 0];
        strike(*boxes[footStruck ? 0 : 1]);
        EXPECT_TRUE(loosened->isLoose());
        // The loose box gives up its cell at once: the one above the foot if the foot was struck,
        // otherwise the foot's own.
        EXPECT_FALSE(world().cellAtIndex(firstColumn, foot + (footStruck ? 1 : 0))->zajety);
        EXPECT_TRUE(waitUntil(1, [&] { return !loosened; })) << "it stays, in no cell and part of no castle";
        // Both cells of the tower end up free and the boxes beneath are unharmed. On one box the
        // foot is in row 2, and the picture is two free rows over one box.
        Rows standing{".", "."};
        standing.insert(standing.end(), under.begin(), under.end());
        EXPECT_EQ(castle(1, foot + 1), standing);
        // Clears the site so that the next case does not build on the remains of this one.
        world().ResetGrid();
        destroyChildren(GameMenager::instance->Smietnik);
    }
}

TEST_F(Castle, AWholeMovingBlockCrushesALoneSupportRestsOnTwoAndBreaksAsOne) {
    build({"##", "##", "##"});
    const Klocek& block = place(tower(), 3, 4);
    strike(boxAt(3, 3));
    wait(1.5f);
    // The tower lost one of its two supports and crushed the other, (4, 3), so it came down by a
    // single row and now rests on two boxes.
    EXPECT_EQ(castle(2, 5), (Rows{"..", "##", "##", "##", "##"}));
    EXPECT_EQ(block.node().position(), centreOf(3, 3));

    // This box is part of the tower, so all four of its cells empty, while the boxes under it
    // stay.
    strike(boxAt(4, 4));
    EXPECT_EQ(castle(2, 4), (Rows{"..", "..", "##", "##"}));

    place(tower(), 3, 3);
    strike(boxAt(3, 2));
    // With column 3 gone the tower has single supports left to crush, down to the ground.
    strike(boxAt(3, 1));
    wait(2);
    EXPECT_THAT(world().BoxeLista, testing::IsEmpty()) << "it breaks on the ground";
}

TEST_F(Castle, ABoxPlacedIntoAHeldCellLeavesNoGhost) {
    build({"#", "#"});
    const Ref<Box> old = boxAt(3, 1);
    const Klocek& block = place(singleBox(), 3, 1);
    EXPECT_FALSE(old);
    // The cell must point to the new box, and the list must hold two boxes; a leftover entry for
    // the old one would make it three.
    EXPECT_EQ(&boxAt(3, 1), block.Boxes[0].get());
    EXPECT_EQ(castle(1, 2), (Rows{"#", "#"}));
    EXPECT_EQ(countOf(world().BoxeLista), 2);
}

TEST_F(Castle, ATeardownInTheMiddleOfASlideDoesNotStopLaterSettling) {
    build({"#", "#", "#", "#"});
    strike(boxAt(3, 1));
    // There is no wait after the strike, so the slide is cut off half-way. If it still counted as
    // running, the next castle would not settle properly.
    world().ResetGrid();
    destroyChildren(GameMenager::instance->Smietnik);
    build({"##", "#.", "#."});
    strike(boxAt(3, 3));
    // Box (4, 3) hung on the struck one and has to leave the grid with it.
    EXPECT_EQ(castle(2, 3), (Rows{"..", "#.", "#."}));
}

TEST_F(Castle, AClosedRoomIsFurnishedOnceKillsItsEnemiesAndIsForgottenAtTeardown) {
    const Dummy& inside = enemyAt(4, 1);
    const Dummy& outside = enemyAt(7, 1);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        build({"#..#"});
        place(singleBox(), 4, 2);
        // Cell (5, 2) is still open, so this attempt has furnished nothing yet.
        EXPECT_EQ(timesLogged("Rozpoczunam dekoracje wnetrz"), attempt - 1);
        place(wallBlock(ItemsName::Wall1), 6, 2);
        // The wall covers columns 5 to 7 around its pivot and closes the roof. Cell (3, 2) stays
        // free but touches the room merely at a corner, which does not open it.
        EXPECT_EQ(castle(5, 2), (Rows{".####", "#oo#."}));
        EXPECT_EQ(timesLogged("Rozpoczunam dekoracje wnetrz"), attempt);
        world().ResetGrid();
        destroyChildren(GameMenager::instance->Smietnik);
    }
    // One hit per attempt: the second castle is a new room although it stands in the same cells.
    EXPECT_EQ(inside.hits, (std::vector{1000, 1000}));
    EXPECT_THAT(outside.hits, testing::IsEmpty());
}

TEST_F(Castle, ASpaceAtTheEdgeOfTheSiteIsOpen) {
    place(singleBox(), 2, 1);
    // The wall roofs columns 0 to 2, so the space beneath is shut by a box on its right but ends
    // at the edge of the site on its left.
    place(wallBlock(ItemsName::Wall1), 1, 2);
    EXPECT_EQ(timesLogged("Rozpoczunam dekoracje wnetrz"), 0);
}

TEST_F(Castle, TheSweepAndTheSlowSearchKillOnlyWalledInEnemies) {
    build({".##..#.", "#..#..#"});
    // Build does not look for rooms, so nothing is hit at first. The first two stand between
    // columns 3 and 6 under a roof; the third has a roof too, but the free column 7 beside it
    // leads to the sky.
    const Dummy &first = enemyAt(4, 1), &second = enemyAt(5, 1), &underOpenSky = enemyAt(8, 1);
    GameMenager::instance->TestingMode = true;
    wait(10);
    EXPECT_EQ(first.hits, std::vector{10000});
    EXPECT_EQ(second.hits, std::vector{10000});

    Flood_SzukamWrogow::instance->SzukajZamknitejPrzestrzeni({centreOf(4, 1), centreOf(5, 1), centreOf(8, 1)});
    wait(3);
    // The amounts tell the two apart: 10000 comes from the sweep and 1000 from the search that was
    // asked for here.
    EXPECT_EQ(first.hits, (std::vector{10000, 1000}));
    EXPECT_THAT(underOpenSky.hits, testing::IsEmpty());
}

TEST_F(Castle, AnAddOnBuildsDownToTheCastleInItsBlocksMaterial) {
    const Ref<Node> stilts = makeTemplate("Stilts", [](Node& root) {
        Klocek& block = addBlock(root, {.material = RodzajMaterialu::Cegly});
        auto& builder = root.addChild("Foot", {0, -Site::cell}).add<OnOsadzonyBudujWDol>();
        builder.KlocekSkrMatka = block;
        builder.KloceOne = singleBox();
    });
    build({"#", "."});
    place(stilts, 3, 5);
    // The add-on starts in row 4, one cell under its block, fills row 3 and stops on the box in
    // row 2. Row 1 stays free, so it builds to the castle and not to the ground.
    EXPECT_EQ(castle(1, 5), (Rows{"#", "#", "#", "#", "."}));
    // The template is a wooden box, so the bricks can come only from the block that owns the
    // add-on.
    EXPECT_EQ(boxAt(3, 3).node().get<Box_Material>()->JakiRodzajMaterialu, RodzajMaterialu::Cegly);
}

TEST_F(Castle, AddOnsFollowTheTapsAndGoWhenBuiltOver) {
    const Ref<Node> flagged = makeTemplate("Flagged", [](Node& root) {
        Klocek& block = addBlock(root, {.cells = {{0, 0}, {1, 0}}});
        root.add<OdbijanieNaRotacje2>().OdbijajObietkNa = root.addChild("Vane");
        Node& watcher = root.addChild("Watcher");
        watcher.add<RotOnObracanie>();
        // The offset puts the sentry closer to box 1 than to box 0, so its first search finds box
        // 1.
        auto& onBreak = watcher.addChild("Sentry", {0.4f, 0}).add<NaRozwalenieBoxa>();
        onBreak.NaAwakeSzukajBoxa = onBreak.NaRotSzukajBoxa = true;
        auto& flag = root.addChild("Flag").add<UsunJesliKlocekOsadzony>();
        flag.MojBox = block.Boxes[0];
        flag.KierunekToCheck = {0, 1};
    });
    Klocek& block = handOver(flagged, {0, 4});
    const Ref<NaRozwalenieBoxa> sentry = block.node().getInChildren<NaRozwalenieBoxa>();
    EXPECT_EQ(sentry->boxes.at(0), block.Boxes[1]);
    std::vector<float> mirrors;
    for (int taps = 0; taps < 5; ++taps) {
        tap();
        mirrors.push_back(block.node().find("Vane")->localScale().x);
    }
    // The vane flips on the second and fourth tap, and keeps its side on the others.
    EXPECT_EQ(mirrors, (std::vector<float>{1, -1, -1, 1, 1}));
    EXPECT_EQ(sentry->boxes.at(0), block.Boxes[0]);

    carryTo(centreOf(5, 2));
    ASSERT_TRUE(waitUntilPlaced());
    place(singleBox(), 6, 2);
    // The flag watches the cell above box 0, so a neighbour to the side leaves it and a box on top
    // removes it.
    EXPECT_TRUE(block.node().find("Flag"));
    place(singleBox(), 5, 3);
    EXPECT_FALSE(block.node().find("Flag"));

    strike(*block.Boxes[1]);
    // After the taps the sentry watches box 0 in place of box 1, so the loss of its former box
    // must not set it off.
    EXPECT_FALSE(sentry->Rozwalny);
    strike(*block.Boxes[0]);
    EXPECT_TRUE(sentry->Rozwalny);
}

TEST_F(Castle, OrnamentsShowOnlyWhereThereIsRoom) {
    build({"#", "#"});
    const Node& bridge = place(wallBlock(ItemsName::Wall6), 5, 3).node();
    const Node& lintel = place(wallBlock(ItemsName::Wall6), 5, 4).node();
    // The lintel lies directly on the bridge, which takes the room that its banner would need; the
    // bridge has nothing beneath.
    EXPECT_TRUE(bridge.find("banner")->isActive());
    EXPECT_FALSE(lintel.find("banner")->isActive());
    EXPECT_FALSE(bridge.find("turn-arrow")->isActive());

    const Node& tee = handOver(wallBlock(ItemsName::Wall4), {2, 4}).node();
    tap();
    carryTo(centreOf(12, 2));
    ASSERT_TRUE(waitUntilPlaced());
    // Rounding to the grid gives the cell that the pennant covers, and the box placed there next
    // must hide it.
    EXPECT_EQ(gridKey(tee.find("pennant")->position()), centreOf(13, 2));
    place(singleBox(), 13, 2);
    EXPECT_FALSE(tee.find("pennant")->isActive());
}

}  // namespace
}  // namespace oakhallow
