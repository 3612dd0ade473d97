/*
 * Checks three effects tied to blocks and the grid: plants on open sides, sparks along the seams
 * between blocks, and a ripple that spreads over the cells. The first two build their scene with
 * placeRow, whose boxes stand 0.5 apart, so the expected positions follow from the left end and
 * the length. The effects run over time, so the waits within a test add up and each check belongs
 * to its moment.
 */
#include "castle/World.h"
#include "content/castle/Blocks.h"
#include "content/effects/Effects.h"
#include "effects/EfektSpawania.h"
#include "effects/EfektWTleNaKrawedziachSwiata.h"
#include "effects/Porosty.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

using testing::ElementsAre;

/// The grid is empty behind the menu.
class BlockEffects : public Play {
protected:
    BlockEffects() { launch(); }

    /// A row of boxes on which everything that can grow does.
    static Klocek& placeRow(Vec2 leftEnd, int length) {
        const Ref<Node> row = makeTemplate(fmt::format("Row of {}", length), [&](Node& root) {
            BlockPlan plan{.kind = BlockKind::Structure, .cells = {}};
            for (int x = 0; x < length; ++x) plan.cells.push_back({x, 0});
            Klocek& block = addBlock(root, plan);
            block.NieSprawdzajCzyPoleZamkniete = true;
            addVegetation(block);
            // A block that already has an EfektSpawania does not get a second one.
            if (!root.get<EfektSpawania>()) addWelding(block);
            // A chance fixed at 1 makes growth certain, so the tests can compare exact counts.
            for (const Ref<Porosty>& growth : root.getAllInChildren<Porosty>()) growth->ChanceNaPorosty = {1, 1};
        });
        Klocek& block = *instantiate(row, leftEnd)->get<Klocek>();
        block.Osadz();
        return block;
    }

    /// How many pieces stand on the top, the top left, the top right, the left and the right.
    static std::array<std::size_t, 5> plants(const Klocek& block, int box) {
        const Porosty& p = *block.Boxes[box]->node().get<Porosty>();
        return {p.ZespPorostyGorne.size(), p.ZespPorostyGoraL.size(), p.ZespPorostyGoraR.size(),
                p.ZespPorostyBoczneL.size(), p.ZespPorostyBoczneR.size()};
    }
};

TEST_F(BlockEffects, PlantsGrowOnOpenSidesAndBreakWhereTheyAreCovered) {
    const Klocek& row = placeRow({0, 0.5f}, 3);
    wait(0.1f);
    // An end box carries a corner piece and a side piece, while the middle box has only the plain
    // top piece.
    EXPECT_THAT(plants(row, 0), ElementsAre(0, 1, 0, 1, 0));
    EXPECT_THAT(plants(row, 1), ElementsAre(1, 0, 0, 0, 0));
    EXPECT_THAT(plants(row, 2), ElementsAre(0, 0, 1, 0, 1));

    // The Ref is taken now because the list is empty once the piece has broken, and the broken
    // piece is still examined below.
    const Ref<Trawa> ivy = row.Boxes[0]->node().get<Porosty>()->ZespPorostyBoczneL.at(0);
    // The box at x = -0.5 touches the left side of box 0 and costs it both its pieces. The box at
    // {1, 1} sits on box 2, whose x is 0 + 2 * 0.5 = 1, so that one loses its top corner but keeps
    // its right side.
    placeRow({-0.5f, 0.5f}, 1);
    placeRow({1, 1}, 1);
    EXPECT_THAT(plants(row, 0), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(plants(row, 1), ElementsAre(1, 0, 0, 0, 0));
    EXPECT_THAT(plants(row, 2), ElementsAre(0, 0, 0, 0, 1));
    EXPECT_TRUE(ivy->WlaczNaRozwalony.at(0)->isActive());
    EXPECT_FALSE(ivy->WylaczNaRozwalony.at(0)->isActive());
}

TEST_F(BlockEffects, SparksRunAlongTheSeamsAndRestOverAGap) {
    const Klocek& pillar = placeRow({0, 0.5f}, 1);
    placeRow({2, 0.5f}, 1);
    wait(2);
    EXPECT_TRUE(pillar.node().get<EfektSpawania>()->ListaPozycji.empty()) << "the ground makes no seam";

    const EfektSpawania& seams = *placeRow({0, 1}, 5).node().get<EfektSpawania>();
    ASSERT_TRUE(waitUntil(0.2f, [&] { return !seams.ListaPozycji.empty(); }));
    // The row is centred at y = 1 and the boxes below it at 0.5, so the seam lies at 0.75. The
    // lower boxes reach 0.25 to either side of x = 0 and x = 2, which gives two seams with a start
    // and an end each.
    EXPECT_THAT(seams.ListaPozycji,
                ElementsAre(Vec2(-0.25f, 0.75f), Vec2(0.25f, 0.75f), Vec2(1.75f, 0.75f), Vec2(2.25f, 0.75f)));

    const Ref<ParticleSystem> sparks = Pool::named("Part")->spawned().back()->get<ParticleSystem>();
    // Beyond 0.8 the sparks are in the gap between 0.25 and 1.75, where they travel on without
    // emitting.
    ASSERT_TRUE(waitUntil(0.2f, [&] { return sparks->node().position().x > 0.8f; }));
    EXPECT_FALSE(sparks->isEmitting());
    wait(0.15f);
    EXPECT_EQ(sparks->node().position(), Vec2(2.25f, 0.75f));
    EXPECT_TRUE(sparks->isEmitting());
    EXPECT_GT(sparks->particleCount(), 0);
}

TEST_F(BlockEffects, TheRippleStartsAtTheNearestCellAndFadesAway) {
    EfektWTleNaKrawedziachSwiata& ripple = *EfektWTleNaKrawedziachSwiata::instance;
    const auto glow = [](Vec2 key) { return World::instance->cellAt(key)->ZespTlo; };
    // The point at x = 9 lies off the grid, and the cell at 4.5 is the nearest to it.
    ripple.RobAnimacje({9, 1});
    ripple.RobAnimacje({-4.5f, 1});
    wait(0.5f);
    EXPECT_NEAR(glow({4.5f, 1})->look.tint.a, 1, 0.01f);
    EXPECT_FALSE(glow({-4.5f, 1})->isRunning()) << "the second call came too soon";
    wait(0.25f);
    // After 0.75 s in all, the ripple has come five cells, from 4.5 to 2, where the glow is still
    // faint, and has not reached the sixth at 1.5.
    EXPECT_NEAR(glow({2, 1})->look.tint.a, 0.1f, 0.01f);
    EXPECT_FALSE(glow({1.5f, 1})->isRunning());
    wait(0.6f);
    EXPECT_TRUE(ripple.odwiedzoneKafelki.empty());
    EXPECT_FALSE(glow({4.5f, 1})->isRunning());
}

}  // namespace
}  // namespace oakhallow
