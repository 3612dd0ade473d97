// The shared helper asset's timers and its questions about the world.

#include "castle/World.h"
#include "data/DataCr.h"
#include "flow/LevelSwitches.h"
#include "platform/canvas/Localisation.h"
#include "platform/physics/Physics.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

using SharedHelper = Play;

Ref<Node> addSolid(Vec2 position, int layer) {
    Node& node = sceneRoot().addChild("Solid", position);
    node.setLayer(layer);
    node.add<Collider>().box({0.4f, 0.4f});
    return node;
}

TEST_F(SharedHelper, ATimedRewardStartsAtFirstSightAndAgainWhenTaken) {
    launch();
    EXPECT_TRUE(helper().SprawdzCzyFreeChestJestDostepna("eager", 60, true));
    EXPECT_FALSE(helper().SprawdzCzyFreeChestJestDostepna("patient", 60, false));
    runFrames(1);  // The file is written as the frame ends.
    EXPECT_TRUE(savedRecord().DateTimeDict.contains("patient"));

    run("skip 3590");
    EXPECT_FALSE(helper().SprawdzCzyFreeChestJestDostepna("patient", 60, false));
    helper().ZebranyFreeChest("eager");
    run("skip 20");
    EXPECT_TRUE(helper().SprawdzCzyFreeChestJestDostepna("patient", 60, false));
    EXPECT_FALSE(helper().SprawdzCzyFreeChestJestDostepna("eager", 60, true));
}

TEST_F(SharedHelper, TheTimeLeftNamesItsLargestUnits) {
    launch();
    const std::string d = translate("d"), h = translate("h"), min = translate("min"), sec = translate("sec");
    helper().ZebranyFreeChest("chest");
    run("skip 56");  // With the stored time's lost fraction, between 56 and 57 seconds have passed.
    EXPECT_EQ(helper().IleCzasuPozostalo("chest", 8), "7" + min + " : 03" + sec);
    EXPECT_EQ(helper().IleCzasuPozostalo("chest", 63), "1" + h + " : 02" + min);
    EXPECT_EQ(helper().IleCzasuPozostalo("chest", 1440 + 126), "1" + d + " : 02" + h + " : 05" + min);
    EXPECT_EQ(helper().IleCzasuPozostalo("chest", 0), "0" + min + " : 00" + sec);

    ASSERT_TRUE(Localisation::setLanguage("en"));
    EXPECT_EQ(helper().IleCzasuPozostalo("chest", 8), "7min : 03sec");
}

TEST_F(SharedHelper, StagesUnlockItemsInTheFirstWorldOnly) {
    launch();
    EXPECT_FALSE(helper().SprawdzCoBedzieOdblokowaneNaTymStageu(3).empty());
    EXPECT_TRUE(helper().SprawdzCoBedzieOdblokowaneNaTymStageu(0).empty());
    playerData().PoziomTrudnosci = 2;
    EXPECT_TRUE(helper().SprawdzCoBedzieOdblokowaneNaTymStageu(3).empty());
}

TEST_F(SharedHelper, ALadderNeedsLengthAndAFreeWallToHookOn) {
    launch();
    const Vec2 top{0, 2};
    EXPECT_FALSE(helper().CzyMoznaBudowacDrabine({0, 0.5f}, top)) << "nothing to hook on";
    const Ref<TileInfo> hook = World::instance->cellAt({0, 1.5f});
    hook->zajety = true;
    EXPECT_TRUE(helper().CzyMoznaBudowacDrabine({0, 0.5f}, top));
    EXPECT_FALSE(helper().CzyMoznaBudowacDrabine({0, 0.51f}, top)) << "too short";
    hook->ZaczepionaDrabina = true;
    EXPECT_FALSE(helper().CzyMoznaBudowacDrabine({0, 0.5f}, top)) << "taken";
}

TEST_F(SharedHelper, TheSearchForEnemiesStopsAtWallsAndAtItsRange) {
    launch();
    const Ref<Node> seen = addSolid({-2, 3}, Layer::Enemy);
    const std::vector<Ref<Node>> enemies{addSolid({2, 3}, Layer::Enemy), {}, seen, addSolid({0, 6.1f}, Layer::Enemy)};
    addSolid({1, 3}, Layer::Block);
    wait(0.1f);
    EXPECT_THAT(helper().FindAllObjectsInLayerMask(enemies, Mask::Enemies | Mask::Blocks, Mask::Enemies, {0, 3}, 3),
                testing::ElementsAre(seen));

    helper().WykrywanieRzeczyDoZabiciaPodKlockiem(seen->position());  // It cannot be hurt, and is skipped.
}

TEST_F(SharedHelper, EachSpawnOfATimedObjectGetsItsWholeLifetime) {
    launch();
    const Ref<Node> timed = makeTemplate("Timed", [](Node& root) { root.add<UsunZPooliPoCzasie>().RandomTime = 0.2f; });
    const Ref<Node> first = Pool::named("P")->spawn(timed);
    wait(0.8f);
    despawn(first);
    ASSERT_EQ(Pool::named("P")->spawn(timed), first);
    wait(0.9f);
    EXPECT_TRUE(first->isActive());
    wait(0.4f);
    EXPECT_FALSE(first->isActive());
}

}  // namespace
}  // namespace oakhallow
