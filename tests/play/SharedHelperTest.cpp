// The shared helper asset's timers and its questions about the world.

#include "behaviour/TaskSupport.h"
#include "castle/World.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "flow/LevelSwitches.h"
#include "meta/NagrodaClass.h"
#include "platform/canvas/Localisation.h"
#include "platform/physics/Physics.h"
#include "shared/Actions.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

using SharedHelper = Play;

// Has no behaviour of its own. It exists to give the subscriptions below an owner.
class Listener : public Component {};

// Makes a body that physics can find on its layer and that has nothing else, so it can block sight
// or be seen but has no health.
Ref<Node> addSolid(Vec2 position, int layer, const std::string& name = "Solid") {
    Node& node = sceneRoot().addChild(name, position);
    node.setLayer(layer);
    node.add<Collider>().box({0.4f, 0.4f});
    return node;
}

TEST_F(SharedHelper, ATimedRewardStartsAtFirstSightAndAgainWhenTaken) {
    launch();
    // The flag decides the first question about an unknown timer: with it the reward is ready at
    // once, without it the full wait begins at that moment.
    EXPECT_TRUE(helper().SprawdzCzyFreeChestJestDostepna("eager", 60, true));
    EXPECT_FALSE(helper().SprawdzCzyFreeChestJestDostepna("patient", 60, false));
    runFrames(1);  // The file is written as the frame ends.
    EXPECT_TRUE(savedRecord().DateTimeDict.contains("patient"));

    // 60 minutes are 3600 seconds, so this stops 10 seconds short. The next skip carries the
    // patient timer past the end, while the eager one, started again in between, has run for about
    // 20 seconds.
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
    // 8 minutes are 480 seconds; less 56 and a fraction this leaves 423 and a bit, or 7 minutes
    // and 3 whole seconds. The first unit is not padded, the later ones have two digits.
    EXPECT_EQ(helper().IleCzasuPozostalo("chest", 8), "7" + min + " : 03" + sec);
    EXPECT_EQ(helper().IleCzasuPozostalo("chest", 63), "1" + h + " : 02" + min);
    // 1566 minutes are one day, 2 hours and 6 minutes; less the 56 seconds, 5 full minutes remain.
    // Seconds are dropped once there are hours to show.
    EXPECT_EQ(helper().IleCzasuPozostalo("chest", 1440 + 126), "1" + d + " : 02" + h + " : 05" + min);
    // A wait that is over reads as zero, not as a negative time.
    EXPECT_EQ(helper().IleCzasuPozostalo("chest", 0), "0" + min + " : 00" + sec);

    ASSERT_TRUE(Localisation::setLanguage("en"));
    EXPECT_EQ(helper().IleCzasuPozostalo("chest", 8), "7min : 03sec");
}

TEST_F(SharedHelper, StagesUnlockItemsInTheFirstWorldOnly) {
    launch();
    EXPECT_FALSE(helper().SprawdzCoBedzieOdblokowaneNaTymStageu(3).empty());
    EXPECT_TRUE(helper().SprawdzCoBedzieOdblokowaneNaTymStageu(0).empty());
    // The same stage that unlocked something above now unlocks nothing, so the difficulty level
    // alone makes the difference.
    playerData().PoziomTrudnosci = 2;
    EXPECT_TRUE(helper().SprawdzCoBedzieOdblokowaneNaTymStageu(3).empty());
}

TEST_F(SharedHelper, CreditsStopAtTheBoundSoThatWhatWasShownIsWhatTheNextStartReads) {
    using enum ItemsName;
    launch([](PlayerData& record) {
        // Leaves room for 30 coins, 3 gems and one wall, and for no further power-up, so that the
        // credits below reach the bound in different ways.
        record.TotalCoins = mostHeld - 30;
        record.TotalGems = mostHeld - 3;
        record.ConsumbleOnLevel[PowerUps1] = mostHeld;  // Held as it is.
        record.IntDict["Wall1_Extra"] = mostHeld - 1;
    });
    EXPECT_EQ(playerData().ConsumbleOnLevel.valueOr(PowerUps1), mostHeld);
    // Remember the highest number ever announced, because a counter that overshot and then fell
    // back would look right at the end.
    int mostCoinsShown = 0, mostGemsShown = 0;
    Listener* counters = &sceneRoot().addChild("Counters").add<Listener>();  // Goes with the scene.
    Actions::TCoinTextUpdate.subscribe(counters, [&](int coins) { mostCoinsShown = std::max(mostCoinsShown, coins); });
    Actions::TGemsTextUpdate.subscribe(counters, [&](int gems) { mostGemsShown = std::max(mostGemsShown, gems); });

    StoreItem& bombs = *helper().AllStoreItemsDictionary.at(PowerUps1);
    StoreItem& walls = *helper().AllStoreItemsDictionary.at(Wall1);
    // Coins and gems are credited both by tween and by a direct grant, so a new credit arrives
    // while an earlier one is still counting.
    const std::function<void()> credits[] = {
        [] { helper().AddCoinsTween(500, 0); },
        [] { helper().AddGemsTween(20, 0); },
        [] {
            grant({RodzajNagrody::Coins, nullptr, 250});
        },
        [] {
            grant({RodzajNagrody::Gems, nullptr, 15});
        },
        [&] { helper().BuyConsumble(&bombs); },
        [&] { walls.DodoawanieIleTegoMam(); },
        [&] { walls.DodoawanieIleTegoMam(); },
    };
    for (const auto& credit : credits) {
        credit();
        wait(0.2f);  // A save while the tweens count still holds what they owe.
        // The saved sum includes what the tweens have yet to add, so it could pass the bound
        // before the shown number does.
        EXPECT_LE(savedRecord().TotalCoins, mostHeld);
    }
    wait(2);
    // A copy, to hold against the record that the restart reads back.
    const PlayerData shown = playerData();
    EXPECT_EQ(shown.TotalCoins, mostHeld);
    EXPECT_EQ(shown.TotalGems, mostHeld);
    EXPECT_EQ(shown.ConsumbleOnLevel.valueOr(PowerUps1), mostHeld);
    EXPECT_EQ(shown.IntDict.valueOr("Wall1_Extra"), mostHeld);
    EXPECT_EQ(mostCoinsShown, mostHeld) << "not even while counting up";
    EXPECT_EQ(mostGemsShown, mostHeld);
    // Once for each thing whose bound bit, however often it bit, and never for the copies that went to the file.
    EXPECT_EQ(timesLogged("would pass the most that can be held"), 4);
    // 20 gems were offered where 3 fitted, so part of a credit is still given.
    EXPECT_EQ(timesLogged("gems would pass the most that can be held, 1000000000; 3 of them are given"), 1);

    launch();
    EXPECT_EQ(playerData().TotalCoins, shown.TotalCoins);
    EXPECT_EQ(playerData().TotalGems, shown.TotalGems);
    EXPECT_EQ(playerData().ConsumbleOnLevel, shown.ConsumbleOnLevel);
    EXPECT_EQ(playerData().IntDict.valueOr("Wall1_Extra"), mostHeld);
    EXPECT_EQ(timesLogged("more than can be held"), 0);
}

TEST_F(SharedHelper, ALadderNeedsLengthAndAFreeWallToHookOn) {
    launch();
    // From 0.5 up to 2 the ladder is 1.5 long, which is just enough; starting at 0.51 it is 1.49
    // and refused.
    const Vec2 top{0, 2};
    EXPECT_FALSE(helper().CzyMoznaBudowacDrabine({0, 0.5f}, top)) << "nothing to hook on";
    // The cell half a unit below the ladder's top. It must be occupied, and it must not hold a
    // ladder already.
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
    // Seen from (0, 3), the first stands behind the block at 1, the second entry is empty and must
    // be passed over, and the last is 3.1 away with a range of 3.
    const std::vector<Ref<Node>> enemies{addSolid({2, 3}, Layer::Enemy), {}, seen, addSolid({0, 6.1f}, Layer::Enemy)};
    addSolid({1, 3}, Layer::Block);
    // Lets the new colliders enter the physics world before they are searched for.
    wait(0.1f);
    EXPECT_THAT(helper().FindAllObjectsInLayerMask(enemies, Mask::Enemies | Mask::Blocks, Mask::Enemies, {0, 3}, 3),
                testing::ElementsAre(seen));

    helper().WykrywanieRzeczyDoZabiciaPodKlockiem(seen->position());  // It cannot be hurt, and is skipped.
}

TEST_F(SharedHelper, TheNearestEnemyInSightIsTheNearestOfAllInSight) {
    launch();
    constexpr Vec2 eye{0, 3};
    constexpr float range = 3;
    addSolid({1, 3}, Layer::Block);
    const Ref<Node> hidden = addSolid({2, 3}, Layer::Enemy, "hidden");
    // High enough for the line of sight to clear the block. It is about 2.15 from the eye, nearer
    // than the left and the high one, which are both 2.5 away.
    const Ref<Node> over = addSolid({2, 3.8f}, Layer::Enemy, "over the wall");
    const Ref<Node> left = addSolid({-2.5f, 3}, Layer::Enemy, "left");
    const Ref<Node> behindLeft = addSolid({-2.9f, 3}, Layer::Enemy, "behind the left one");
    const Ref<Node> high = addSolid({0, 5.5f}, Layer::Enemy, "high");
    const Ref<Node> far = addSolid({0, -0.2f}, Layer::Enemy, "out of range");
    const Ref<Node> asleep = addSolid({-1, 3}, Layer::Enemy, "inactive");
    asleep->setActive(false);
    wait(0.1f);

    // Sight and range are measured from the eye, nearness from the unit. An empty chosen means
    // that nothing should be found.
    const struct {
        std::string what;
        std::vector<Ref<Node>> candidates;
        Vec2 unit;
        Ref<Node> chosen;
    } cases[] = {
        {"hidden behind a wall", {hidden, far}, eye, {}},
        {"seen over the wall", {hidden, over}, eye, over},
        {"the nearest of those in sight", {left, hidden, {}, over}, eye, over},
        {"nearest to the unit, not to its eye", {hidden, over, left}, {-3, 3}, left},
        {"the first of two as near", {high, left}, eye, high},
        {"the first of two as near, the other way", {left, high}, eye, left},
        {"past an inactive one", {asleep, hidden}, eye, {}},
        {"behind another enemy, whose sight stops at it", {behindLeft}, eye, behindLeft},
    };
    for (const auto& [what, candidates, unit, chosen] : cases) {
        const Ref<Node> found =
            helper().nearestInSight(candidates, Mask::Enemies | Mask::Blocks, Mask::Enemies, eye, range, unit);
        EXPECT_EQ(found, chosen) << what << ": " << (found ? found->name : "none");
        // The plain way serves as the yardstick: find all in sight, then take the nearest. The
        // direct search has to agree with it in each case, ties included.
        const auto& inSight =
            helper().FindAllObjectsInLayerMask(candidates, Mask::Enemies | Mask::Blocks, Mask::Enemies, eye, range);
        EXPECT_EQ(nearestTo(unit, inSight), chosen) << what;
    }
}

TEST_F(SharedHelper, EachSpawnOfATimedObjectGetsItsWholeLifetime) {
    launch();
    const Ref<Node> timed = makeTemplate("Timed", [](Node& root) { root.add<UsunZPooliPoCzasie>().RandomTime = 0.2f; });
    const Ref<Node> first = Pool::named("P")->spawn(timed);
    wait(0.8f);
    despawn(first);
    // The pool must hand back the very same node, or the test would say nothing about a timer left
    // over from the first use.
    ASSERT_EQ(Pool::named("P")->spawn(timed), first);
    // 1.7 s after the first spawn but 0.9 s after the second. A timer that ran on from the first
    // use would have ended by now, since 1.3 s are enough for a whole lifetime.
    wait(0.9f);
    EXPECT_TRUE(first->isActive());
    wait(0.4f);
    EXPECT_FALSE(first->isActive());
}

}  // namespace
}  // namespace oakhallow
