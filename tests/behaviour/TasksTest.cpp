/*
 * Runs single behaviour tasks in a small scene and checks the status they return and the variables
 * they leave in the tree. The fixture builds a unit whose tree says which way it faces, how far it
 * sees and how fast it walks. Tests add boxes on chosen layers as foes, walls or floor, run a task
 * by hand, change the scene and run it again. Most tasks keep no frame loop of their own here, so
 * a test steps frames where time or movement matters.
 */
#include "behaviour/AimingTasks.h"
#include "behaviour/FacingTasks.h"
#include "behaviour/FallowTarget_A.h"
#include "behaviour/MovementTasks.h"
#include "behaviour/SensingTasks.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

using enum Status;

// The tasks take these masks by address, so they are declared where they outlive the tests.
constexpr LayerMask_Var foes{maskOf(Layer::Enemy)};
constexpr LayerMask_Var walls{Mask::Blocks};
constexpr LayerMask_Var foesAndWalls{maskOf(Layer::Enemy, Layer::Block)};

/// A weightless unit at the origin that faces right.
class Tasks : public testing::Test {
protected:
    // The members below are initialised before this body, in the order declared: the unit first,
    // because the others hang from it. Gravity is off so that the unit stays where a test puts it.
    Tasks() {
        body.gravityScale = 0;
        tree[vars::Kontener] = container;
        tree[vars::Oko] = unit;
        tree[vars::Kierunek] = 1;
        tree[vars::JakDalekoWidzi] = 5;
        tree[vars::WalkSpeed] = 1;
        runFrames(1);
    }

    static Node& obstacle(int layer, Vec2 place) {
        Node& node = sceneRoot().addChild("Obstacle", place);
        node.setLayer(layer);
        // Boxes 0.4 wide, so neighbours placed 0.4 apart form an unbroken floor.
        node.add<Collider>().box({0.4f, 0.4f});
        return node;
    }

    Node& unit = sceneRoot().addChild("Unit");
    Node& container = unit.addChild("Container");
    Body& body = unit.add<Body>();
    BehaviourTree& tree = unit.add<BehaviourTree>();
};

TEST_F(Tasks, SightPicksTheNearestFoeAndIsStoppedByWalls) {
    Behaviour look =
        CzyWidzeWroga{.Pivots = {unit, unit.addChild("Upper", {0, 1})}, .CoWidzi = &foesAndWalls, .MaskaWroga = &foes};
    // Both foes lie within the sight of 5: this one 4 from the lower pivot, the next one 2 from
    // the upper.
    Node& far = obstacle(Layer::Enemy, {4, 0});
    Node& near = obstacle(Layer::Enemy, {2, 1});
    EXPECT_EQ(look.run(tree), Success);
    EXPECT_EQ(tree[vars::Target], &near);

    // Cuts off the upper pivot's view, which leaves the foe 4 away in the lower one.
    obstacle(Layer::Block, {1, 1});
    EXPECT_EQ(look.run(tree), Success);
    EXPECT_EQ(tree[vars::Target], &far);

    // Now both pivots face a wall, and the task goes on looking instead of failing.
    obstacle(Layer::Block, {1, 0});
    EXPECT_EQ(look.run(tree), Running);
}

TEST_F(Tasks, TheEnemySearchTakesTheNearestFoeInSightAndTheFirstOfEquals) {
    // With an interval of 0 each run searches anew, so the scene can change between runs without
    // frames passing.
    Behaviour find = FindEnemy{.ToCoWidze = &foesAndWalls, .MaskaWrogow = &foes, .CoIleSzukac = 0.f};
    Node& behindWall = obstacle(Layer::Enemy, {2, 0});
    obstacle(Layer::Block, {1, 0});
    Node& below = obstacle(Layer::Enemy, {0, -3});
    Node& above = obstacle(Layer::Enemy, {0, 3});
    Node& left = obstacle(Layer::Enemy, {-4, 0});
    // The distances are 5.5, 4, none, 3, 2 and 3. The first is beyond the sight of 5, the empty
    // entry must be passed over, and the nearest is behind a wall, which leaves the two at 3 to
    // compete.
    helper().EnemyTargets = {obstacle(Layer::Enemy, {0, 5.5f}), left, {}, above, behindWall, below};
    runFrames(1);
    EXPECT_EQ(find.run(tree), Success);
    EXPECT_EQ(tree[vars::Target], &above) << "of two as near, the first listed";

    above.setActive(false);
    EXPECT_EQ(find.run(tree), Success);
    EXPECT_EQ(tree[vars::Target], &below);

    // Hides the foe below, so the choice falls to the one 4 to the left.
    obstacle(Layer::Block, {0, -1});
    EXPECT_EQ(find.run(tree), Success);
    EXPECT_EQ(tree[vars::Target], &left);

    left.setActive(false);
    EXPECT_EQ(find.run(tree), Running) << "the one left in range is hidden, the other out of range";
}

TEST_F(Tasks, RayCastRemembersAFoeBehindAWallUntilItsRayMisses) {
    Behaviour look =
        RayCast{.Pivots = {unit}, .WarstwaWrogow = &foes, .CoWidzi = &foesAndWalls, .JesliNieWidzeFaile = true};
    Node& foe = obstacle(Layer::Enemy, {3, 0});
    EXPECT_EQ(look.run(tree), Success);
    // The ray now ends at the wall. Having seen the foe before, the task answers `Running`
    // although it is set to fail when it sees nothing.
    Node& wall = obstacle(Layer::Block, {1, 0});
    EXPECT_EQ(look.run(tree), Running);
    // With both gone the ray hits nothing, and that ends the memory.
    foe.setActive(false);
    wall.setActive(false);
    EXPECT_EQ(look.run(tree), Failure);
}

TEST_F(Tasks, SiegeShootersFallBackOnBorderCellsAheadAndSkipBoxesThatBrokeMeanwhile) {
    Behaviour find = FindKlockiToShoot{.CoIleSzukac = 0};
    helper().Boxes = {obstacle(Layer::Block, {9, 0})};
    helper().BoxesGround = {obstacle(0, {-5, 0}), obstacle(0, {6.5f, 0}), obstacle(0, {5.5f, 0})};
    // Repeated so that a choice that varies would show. The expected cell is the one at 5.5: -5
    // lies behind the unit and 6.5 is further off.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(find.run(tree), Success);
        EXPECT_EQ(tree[vars::Target], helper().BoxesGround[2]);
    }

    find = FindKlockiToShoot{.CoIleSzukac = Time::realDelta};  // One frame.
    helper().Boxes.emplace_back(obstacle(Layer::Block, {2, 0}));
    EXPECT_EQ(find.run(tree), Running);
    // The box breaks between two runs. The second must not offer it as a target, so `Running` is
    // expected and not `Success`.
    destroy(helper().Boxes.back());
    runFrames(1);
    EXPECT_EQ(find.run(tree), Running);
}

TEST_F(Tasks, AimFollowsTheArcAndPointsStraightAtATargetOverhead) {
    struct Case {
        Vec2 target;
        int facing;
        float angle;
    };
    // An arc 1 high over 4 units sets off at about 44 degrees; a near target gets a flat one.
    for (const Case& test :
         {Case{{4, 0}, 1, -43.8f}, {{-4, 0}, -1, -43.8f}, {{1.5f, 0}, 1, -13.3f}, {{0, 3}, -1, -90}}) {
        // A new bone for each case, so that no swing starts from the angle of the one before.
        Node& bone = unit.addChild("Bone");
        tree[vars::Target] = obstacle(0, test.target);
        tree[vars::Kierunek] = test.facing;
        Behaviour aim = RotAimBoneProjectile{.swing = {.AimBone = Ref(bone)}};
        // The bone turns a little with each run until the task stops answering `Running`. The cap
        // ends the loop if it never arrives.
        for (int tick = 0; tick < 200 && aim.run(tree) == Running; ++tick) continue;
        // `deltaAngle` brings the rotation into the range around 0, so 316.2 counts as -43.8. The
        // angle is relative to the facing, which is why targets 4 to the right and 4 to the left
        // expect the same one.
        EXPECT_NEAR(deltaAngle(0, bone.localRotation()), test.angle, 0.3f);
    }
}

TEST_F(Tasks, ATargetThatIsGoneIsNeitherFacedNorAimedAtNorFollowed) {
    unit.add<Seeker>();
    tree[vars::Target] = obstacle(0, {-3, 0});
    helper().Targets = {tree[vars::Target]};
    // The reference stays in the tree and in the helper's list while its node is destroyed, as
    // happens when a target dies in play.
    destroy(tree[vars::Target]);
    runFrames(1);
    for (Behaviour task : {Behaviour(SetKierunekToTarget{}),
                           {KierunekDoSharedTarget{}},
                           {KierunekDoTargetu{}},
                           {WbierzTargetExit{}},
                           {RotAimBoneProjectile{}},
                           {FallowTarget_A{}}}) {
        EXPECT_EQ(task.run(tree), Success);
    }
    // The target stood on the left, so a task that had still turned to it would have left -1 here.
    EXPECT_EQ(tree[vars::Kierunek], 1);
}

TEST_F(Tasks, AQueueingWalkerWaitsOnlyBehindThoseWhoGoItsWay) {
    Behaviour walk =
        Patrol2d{.PivotCheckCoPrzedemna = {unit}, .MaskaTegoCoPrzemna = &foes, .SprawdzajCzyKtosStoiPrzedemna = true};
    Node& other = obstacle(Layer::Enemy, {0.3f, 0});
    // The one ahead goes the same way as the unit, so the walker stops behind it. With the other
    // tag it walks on.
    other.tag = Tag::WalksRight;
    EXPECT_EQ(walk.run(tree), Failure);
    other.tag = Tag::WalksLeft;
    EXPECT_EQ(walk.run(tree), Running);
}

TEST_F(Tasks, APatrolTurnsAtAWallAndStopsAtADrop) {
    // Five boxes make a floor from -1 to 1. The wall at 1.2 has its near face at 1, and beyond the
    // left end there is nothing.
    for (float x : {-0.8f, -0.4f, 0.f, 0.4f, 0.8f}) obstacle(Layer::Block, {x, -0.5f});
    obstacle(Layer::Block, {1.2f, 0});
    turnContainer(container, 1);
    Behaviour patrol =
        Patrol_Wall_Przepasc{.CheckWalls = {container}, .WyrkywaczPrzepasci = {container}, .Sciany = &walls};
    float furthest = 0;
    for (int frame = 0; frame < 300 && patrol.run(tree) == Running; ++frame) {
        runFrames(1);
        // Records where the patrol turned: at about 0.55, which is 0.45 short of the wall. It then
        // walks back to the drop at -1, where the task ends and the unit must stand still.
        furthest = std::max(furthest, unit.position().x);
    }
    EXPECT_NEAR(furthest, 0.55f, 0.1f);
    EXPECT_NEAR(unit.position().x, -1, 0.05f);
    EXPECT_EQ(body.velocity.x, 0);
}

TEST_F(Tasks, AFollowerTakesARunUpBeforeAClimbBehindIt) {
    unit.add<Seeker>();
    tree[vars::Target] = obstacle(0, {9, 9});
    // The task is driven through its own steps here instead of `run`, so that the test can hand it
    // a path and read its waypoint.
    FallowTarget_A follow{.nextWaypointDistance = 0.4f, .DeletyZmianaKier = 0};
    follow.wake(tree);
    follow.start(tree);
    // The path starts behind the unit and then climbs 2 up to the right. The target is to the
    // right as well, so a facing of -1 can only come from the path.
    follow.OnPathComplete({{{-1, 0}, {0, 2}, {1, 2}}});

    struct Step {
        float x;
        int facing;
        int waypoint;
    };
    // At -1.2 the unit is 0.2 from the first waypoint, within the 0.4 that counts as reached, yet
    // it keeps going left for its run-up. At -1.35 it has room enough, turns and takes the next
    // waypoint.
    for (const Step& step : {Step{0, -1, 0}, {-1.2f, -1, 0}, {-1.35f, 1, 1}}) {
        unit.setPosition({step.x, 0});
        EXPECT_EQ(follow.tick(tree), Running);
        EXPECT_EQ(tree[vars::Kierunek], step.facing) << step.x;
        EXPECT_EQ(follow.currentWaypoint, step.waypoint) << step.x;
    }
    follow.end(tree);
}

}  // namespace
}  // namespace oakhallow
