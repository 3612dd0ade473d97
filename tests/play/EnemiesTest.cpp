/*
 * These tests send enemies of chosen kinds, or whole waves, at a small castle and watch what
 * becomes of the king, the walls and the units. A test opens the level first, then shapes the
 * castle and the lives in it, then sends units and waits in game time for a condition on shared
 * state such as EnemyTargets, BoxeLista or the game state. Units come from a pool, so a dead one
 * is handed out again, and several tests depend on that to find state left over from its former
 * life. The wave tests replace or release the level's schedule instead of sending units by hand.
 */
#include "behaviour/Drabina.h"
#include "behaviour/Drabina_New.h"
#include "behaviour/MyPathfinder.h"
#include "castle/Box.h"
#include "castle/World.h"
#include "combat/Life_.h"
#include "combat/LongDeath.h"
#include "combat/Rycerz.h"
#include "content/castle/StartSets.h"
#include "content/units/Fighters.h"
#include "content/units/Roster.h"
#include "data/DataCr.h"
#include "enemies/SetParametryFromDetailsEnemy.h"
#include "enemies/SpamerWrogow.h"
#include "flow/GameMenager.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "play/Battlefield.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

using Name = EnemyDetails::NameEnum;

// Life given to kings, walls and bowmen whose loss must not decide a test. It doubles as the
// untouched value: life below 5000 means that something has landed a hit.
constexpr int unbreakable = 5000;

// The unit must carry a Life_, for the result of the lookup is used unchecked.
int lifeOf(Ref<Node> unit) { return unit->get<Life_>()->LifeT; }
bool onLadder(Ref<Node> unit) { return unit->get<BehaviourTree>()->get<bool>("NaDrabinie"); }
Ref<Node> deploy(ItemsName item, Vec2 position) { return Pool::named("P")->spawn(fighter(item), position); }

// Its tests run once for each kind that allKinds() lists, with GetParam() as the kind to send.
class EachEnemy : public Battlefield, public testing::WithParamInterface<Name> {};

// The second round repeats the first from the other side with the unit that died in it, so
// anything a death leaves behind shows as a failure to reach the king.
TEST_P(EachEnemy, BreaksIntoAKeepFromEitherSideAndIsFitForReuse) {
    open();
    king->get<Life_>()->SetLife(unbreakable);
    Ref<Node> first;
    for (int side : {-1, 1}) {
        SCOPED_TRACE(side);
        // The loop walks a copy of the list, so taking boxes out of the world cannot upset the
        // iteration.
        for (const Ref<Box>& box : std::vector(World::instance->BoxeLista))
            World::instance->UsunBoxInCeil(box->MyPozNaGrid, box);
        buildWall(-1.5f, 2);
        buildWall(1.5f, 2);
        // Read anew each round; against the life before the first round, the second would pass on
        // old wounds.
        const int kingsLife = lifeOf(king);
        const Ref<Node> enemy = send(GetParam(), side);
        // In the first round there is no earlier unit and the check passes by itself; in the
        // second the pool must return the same one.
        EXPECT_TRUE(!first || enemy == first) << "the pool hands the same unit out again";
        first = enemy;
        EXPECT_TRUE(waitUntil(60, [&] { return lifeOf(king) < kingsLife; }));

        // All attackers are killed, not just the one sent, since a kind may bring others along.
        // The list must be empty before the next round counts on reuse.
        for (Ref<Node> attacker : std::vector(helper().EnemyTargets)) kill(attacker);
        EXPECT_TRUE(waitUntil(4, [] { return helper().EnemyTargets.empty(); }));
        wait(3);  // Until the last shot has landed.
    }
}

// Boxes stand half a unit apart from 0.5 up, so walls of 4 end at y = 2. The bridge joins them at
// that height, its middle box placed last, between two that already stand, and the king is set one
// step above it at 2.5.
TEST_P(EachEnemy, BringsDownAKingWhoStandsHighOnABridge) {
    open();
    buildWall(-1, 4);
    buildWall(1, 4);
    for (float x : {-0.5f, 0.5f, 0.f}) placeBox({x, 2}, 2);
    king->setPosition({0, 2.5f});
    const int kingsLife = lifeOf(king);
    send(GetParam(), 1);
    EXPECT_TRUE(waitUntil(120, [&] { return lifeOf(king) < kingsLife; }));
}

// With 5000 life for the king and each of the four bowmen, the enemy's death is what ends the
// wait, not a collapse of the defence.
TEST_P(EachEnemy, FallsToBowmen) {
    open();
    king->get<Life_>()->SetLife(unbreakable);
    for (float x : {-1.f, -0.5f, 0.5f, 1.f}) deploy(ItemsName::Units2, {x, 0.5f})->get<Life_>()->SetLife(unbreakable);
    send(GetParam(), -1);
    EXPECT_TRUE(waitUntil(60, [] { return helper().EnemyTargets.empty(); }));
}

// Turns each number from 0 up to kindCount into a kind, which holds only while the enum counts
// from zero without gaps. It runs as the tests are registered, before a level is open, so it must
// not touch the running game.
std::vector<Name> allKinds() {
    std::vector<Name> kinds;
    for (int i = 0; i < EnemyDetails::kindCount; ++i) kinds.push_back(Name{i});
    return kinds;
}
// The kind's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Roster, EachEnemy, testing::ValuesIn(allKinds()),
                         [](const auto& info) { return toString(info.param); });

// The guard starts at x = 0 and must end beyond 1, which shows that he went to meet the enemy
// rather than waiting for him. He is killed at the end so that the second pair fights alone.
TEST_F(Battlefield, SwordsmanAndChampionRunAtAttackersAndBeatThem) {
    open();
    for (auto [item, foe] : {std::pair{ItemsName::Units1, Name::Rycerz}, {ItemsName::Units3, Name::RycBig}}) {
        const Ref<Node> guard = deploy(item, {0, 0.5f});
        const Ref<Node> enemy = send(foe, 1);
        EXPECT_TRUE(waitUntil(30, [&] { return !enemy->isActive(); }));
        EXPECT_TRUE(guard->isActive());
        EXPECT_GT(guard->position().x, 1);
        kill(guard);
    }
}

// Being carried is a matter of parentage here: the treasure hangs under the thief's node, and his
// death must let go of it so that the next thief can pick it up.
TEST_F(Battlefield, AThiefCarriesTheTreasureOffAndDropsItOnlyOnce) {
    open();
    const Ref<Node> loot = instantiate(treasure(), {2, 0.5f}, 0, GameMenager::instance->Smietnik);
    const Ref<Node> first = send(Name::RycerzMini, 1);
    ASSERT_TRUE(waitUntil(10, [&] { return loot->isUnder(*first); }));
    const Ref<Node> second = send(Name::RycerzMini, 1);
    kill(first);
    ASSERT_TRUE(waitUntil(10, [&] { return loot->isUnder(*second); }));

    // This death comes after the treasure has passed to another, so a unit that still remembered
    // its old load would wrongly take it from the second thief.
    kill(send(Name::RycerzMini, -1));  // The first thief again.
    EXPECT_TRUE(loot->isUnder(*second));
    king->get<Life_>()->SetLife(unbreakable);
    king->setPosition({0, 30});  // Out of his way, whichever exit he takes.
    // Without this the king would fall back from y = 30 into the thief's way.
    king->get<Body>()->simulated = false;
    EXPECT_TRUE(waitUntil(30, [] { return helper().EnemyTargets.empty(); }));
    // The sign is dropped because he may leave on either side.
    EXPECT_GT(std::abs(loot->position().x), 8);
}

// The wall at x = 2 has boxes at 0.5, 1, 1.5 and 2. A hurt king behind an unhurt bottom box means
// that the soldier came over the wall, not through it.
TEST_F(Battlefield, APinnedLadderTakesSoldiersOverAWallUntilItsBoxBreaks) {
    open();
    king->get<Life_>()->SetLife(unbreakable);
    buildWall(2, 4, unbreakable);
    send(Name::Drabiniarz, 1);
    EXPECT_TRUE(waitUntil(25, [&] { return lifeOf(king) < unbreakable; }));
    EXPECT_EQ(lifeOf(World::instance->cellAt({2, 0.5f})->Box->node()), unbreakable) << "he leaves the wall alone";

    // A knight is killed in the middle of his climb and sent again, so the body type and the
    // ladder flag must be back to normal for him to march and climb a second time.
    const Ref<Node> doomed = send(Name::Rycerz, 1);
    ASSERT_TRUE(waitUntil(15, [&] { return onLadder(doomed); }));
    kill(doomed);
    const Ref<Node> knight = send(Name::Rycerz, 1);
    ASSERT_EQ(knight, doomed);
    EXPECT_EQ(knight->get<Body>()->type, BodyType::Dynamic);
    // He has to be above 1 before the box breaks, or standing at 0.5 afterwards would not prove a
    // fall.
    ASSERT_TRUE(waitUntil(15, [&] { return onLadder(knight) && knight->position().y > 1; }));

    // The ladder is found through its climber, so it must be looked up before the break parts
    // them.
    const Ref<Node> ladder = knight->getInParent<Drabina>()->node();
    kill(World::instance->cellAt({2, 2})->Box->node());
    wait(1.5f);
    EXPECT_FALSE(ladder->isActive());
    EXPECT_EQ(timesLogged("RozwalonaDrabina"), 1);
    EXPECT_NEAR(knight->position().y, 0.5f, 0.1f);
}

// The right wall has boxes from 0.5 to 3. A hit at 1.5, 2 or 2.5 while he is on the ladder shows
// that he strikes from up there and not from the ground.
TEST_F(Battlefield, ACarriedLadderLeansOnTheWallAndItsBearerComesBackWithANewOne) {
    open();
    buildWall(2, 6, unbreakable);
    buildWall(-2, 2, unbreakable);
    const Ref<Node> bearer = send(Name::RycBig2, 1);
    const auto hurtAt = [](float y) { return lifeOf(World::instance->cellAt({2, y})->Box->node()) < unbreakable; };
    EXPECT_TRUE(waitUntil(25, [&] { return onLadder(bearer) && (hurtAt(1.5f) || hurtAt(2) || hurtAt(2.5f)); }));
    kill(bearer);

    // The same unit comes back from the pool and must hold a ladder again, though his first one
    // was left at the wall.
    ASSERT_EQ(send(Name::RycBig2, -1), bearer);
    EXPECT_TRUE(bearer->getInChildren<Drabina_New>());
    EXPECT_TRUE(waitUntil(30, [&] { return bearer->position().x > -1.5f; })) << "he hops over a low wall";
}

// One wagon puts four targets on the list, and those at 1 and 2 are followed as passengers. A
// height above 0.8 tells that a passenger rides, since units on the ground stand at about 0.5.
TEST_F(Battlefield, AWagonUnloadsAtTheWallAndLetsGoOfPassengersWhoDie) {
    open();
    buildWall(2, 3, unbreakable);
    buildWall(-2, 3, unbreakable);
    for (int side : {1, -1}) {
        SCOPED_TRACE(side);
        const Ref<Node> wagon = send(Name::Machina1, side);
        wait(1);
        ASSERT_EQ(helper().EnemyTargets.size(), 4u);
        const Ref<Node> fallen = helper().EnemyTargets[1], rider = helper().EnemyTargets[2];
        EXPECT_GT(rider->position().y, 0.8f);

        // Knights are sent from the other side until the pool hands out the dead passenger's unit,
        // so the loop ends only if his death gave him back.
        kill(fallen);
        while (send(Name::Rycerz, -side) != fallen) continue;
        wait(1);
        EXPECT_FALSE(fallen->get<FixedJoint>());
        // Multiplying by side makes the right direction positive in both rounds: a knight sent
        // from the left for side 1 has positive velocity, and one sent from the right for side -1
        // has negative velocity times -1.
        EXPECT_GT(fallen->get<Body>()->velocity.x * static_cast<float>(side), 0.3f) << "he marches from the other side";

        EXPECT_TRUE(waitUntil(15, [&] { return rider->position().y < 0.6f; }));
        // By now the rider has stepped down, so the wagon's death must spare him, unlike that of
        // the last wagon below, which dies with its load still aboard.
        kill(wagon);
        EXPECT_TRUE(waitUntil(4, [&] { return !wagon->isActive(); }));
        EXPECT_TRUE(rider->isActive() && fallen->isActive());
        for (Ref<Node> attacker : std::vector(helper().EnemyTargets)) kill(attacker);
    }

    const Ref<Node> wagon = send(Name::Machina1, 1);
    wait(1);
    kill(wagon);
    EXPECT_TRUE(waitUntil(4, [] { return helper().EnemyTargets.empty(); })) << "those aboard die with it";
}

// A node lies one step above the top box of each column: three boxes end at 1.5 and give 2, a
// single box at 0.5 gives 1. Leaving the level must empty the dictionary.
TEST_F(Battlefield, PathNodesFollowTheCastleAndGoWithTheLevel) {
    open();
    buildWall(2, 3);
    placeBox({2.5f, 0.5f}, 2);
    std::vector<Vec2> keys;
    for (const auto& [key, node] : MyPathfinder::instance->DictNodow) keys.push_back(key);
    EXPECT_THAT(keys, testing::UnorderedElementsAre(Vec2{2, 2}, Vec2{2.5f, 1}));
    GameMenager::instance->BtnExitGame();
    EXPECT_TRUE(MyPathfinder::instance->DictNodow.empty());
}

// The window's size is set before open() so that the level starts with it. The calm width is
// measured after three seconds, and the view must widen by 1.5 to 2.2 units for the enemy.
TEST_F(Battlefield, AnUprightViewMakesRoomForEnemiesAtTheCastleAndGivesItBack) {
    options.width = 1080;
    options.height = 2400;
    open();
    wait(3);
    const auto width = [] { return helper().WorldCamera()->visibleRect().size().x; };
    const float calm = width();
    const Ref<Node> enemy = send(Name::Rycerz, -1);
    wait(1);
    EXPECT_GT(width(), calm + 1.5f) << "the enemy comes up unseen";
    EXPECT_LT(width(), calm + 2.2f) << "the castle shrinks more than the fight asks";
    kill(enemy);
    wait(10);
    EXPECT_NEAR(width(), calm, 0.1f);
}

// With a base life of 10, the expected life is 10 + 2 * world from world 2 on: 14, 16, 208, and
// 20008 for a world held at 9999. Damage grows alike but stops at 50, so 5 becomes 9 in world 2
// and 48 becomes 50 in world 3. World 1 changes nothing, not even a damage of 60.
TEST_F(Battlefield, EnemiesGrowWithTheWorld) {
    open();
    // A reference to the kind's own record, so what is written here applies to the knights sent
    // afterwards.
    EnemyDetails& knight = *enemyKind(Name::Rycerz);
    knight.Life = 10;
    // A world is stored as it comes, and bounded here.
    for (auto [world, damage, scaledLife, scaledDamage] : {std::array{1, 60, 10, 60},
                                                           {2, 5, 14, 9},
                                                           {3, 48, 16, 50},
                                                           {99, 5, 208, 50},
                                                           {std::numeric_limits<int>::max(), 5, 20008, 50}}) {
        playerData().PoziomTrudnosci = world;
        knight.Damage = damage;
        const Ref<Node> enemy = send(Name::Rycerz, 1);
        EXPECT_EQ(lifeOf(enemy), scaledLife);
        EXPECT_EQ(enemy->get<SetParametryFromDetailsEnemy>()->ObjWithISetDamage[0]->get<ISetDamage>()->DamageValue(),
                  scaledDamage);
    }
}

/// A level whose waves are set by the test.
class Waves : public Battlefield {
protected:
    // Each pair is a wave's seconds and its one group. The level must be open before its schedule
    // is emptied and refilled, and the waves are released last, when the plan is complete.
    void attack(std::vector<std::pair<float, Wrogowie>> waves) {
        open();
        king->get<Life_>()->SetLife(unbreakable);
        InvasionSchedule& schedule = wavePlan()->LevelSetsPack.at(1) = {};
        for (const auto& [seconds, group] : waves) {
            schedule.AddWave(Wave(seconds));
            schedule.WavePack.back().AddEnemy(group);
        }
        releaseWaves();
    }

    /// Starts the level anew for the wave spawner alone.
    static void releaseWaves() {
        // Clearing drops all who listen for the start. Switching the spawner off and on lets it
        // listen again, so the raise reaches it without starting the rest of the level twice.
        Actions::StartGame.clear();
        SpamerWrogow::instance->setEnabled(false);
        SpamerWrogow::instance->setEnabled(true);
        Actions::StartGame.raise();
        GameMenager::instance->MoznaZaczacSpamowacFale = true;
    }

    /// Kills every enemy as it enters until the level is won or the time is up, and counts them.
    int slaughter(float seconds) {
        // The killing happens inside the wait's condition, at each check. The count is right only
        // while a killed enemy is off EnemyTargets by the next check. When time runs out, the
        // number killed so far is returned.
        int killed = 0;
        waitUntil(seconds, [&] {
            for (Ref<Node> enemy : std::vector(helper().EnemyTargets)) {
                kill(enemy);
                ++killed;
            }
            return GameMenager::instance->MyGameStateT != GameState::Game;
        });
        return killed;
    }
};

// Waves of one second overlap, so the first is still sending its 8 when the second begins. Winning
// before all 9 have entered would leave the count short.
TEST_F(Waves, OverlappingWavesAreWonOnlyAfterTheLastUnitOfAll) {
    attack({{1, {Name::Rycerz, 8}}, {1, {Name::Wlucznik, 1}}});
    EXPECT_EQ(slaughter(30), 9);
    EXPECT_EQ(state(), "Win_WaveCleard");
}

// The second wave is due only after 160 seconds but must come within the 100 allowed. A group of
// 50 enters once, while one of 51 enters from both sides and counts double, 152 in all.
TEST_F(Waves, AClearedWaveBringsTheNextAtOnceAndHugeGroupsComeFromBothSides) {
    attack({{160, {Name::RycerzMini, 50}}, {160, {Name::RycerzMini, 51}}});
    EXPECT_EQ(slaughter(100), 50 + 2 * 51);
    EXPECT_EQ(state(), "Win_WaveCleard");
}

TEST_F(Waves, AGroupOfDragonsFliesAsAFlockAndNotInOneLine) {
    for (const Name kind : {Name::Smok1, Name::Smok2}) {
        attack({{60, {kind, 5}}});
        ASSERT_TRUE(waitUntil(40, [] { return helper().EnemyTargets.size() == 5; }));
        wait(0.5f);
        std::vector<Vec2> flock;
        for (Ref<Node> dragon : helper().EnemyTargets) flock.push_back(dragon->position());
        // The spread in height rules out a level line, and the nearest pair below rules out
        // dragons on top of each other.
        const auto [low, high] = std::ranges::minmax(flock, {}, &Vec2::y);
        EXPECT_GT(high.y - low.y, 1.5f) << int(kind);
        // Starts above any distance, so the first pair sets it. With b beyond a, five dragons give
        // ten pairs, each measured once.
        float nearest = infinity;
        for (std::size_t a = 0; a < flock.size(); ++a) {
            for (std::size_t b = a + 1; b < flock.size(); ++b) {
                nearest = std::min(nearest, glm::distance(flock[a], flock[b]));
            }
        }
        EXPECT_GT(nearest, 0.5f) << int(kind);
        for (Ref<Node> dragon : std::vector(helper().EnemyTargets)) kill(dragon);
        wait(1);
    }
}

// The parameter is the stage to open, and the waves are that stage's own since attack() is not
// used.
class Undefended : public Waves, public testing::WithParamInterface<int> {};

// The walls are built before the waves are let loose, and the king keeps his ordinary life so that
// he can fall.
TEST_P(Undefended, AKingBehindBareWallsFalls) {
    open(GetParam());
    buildWall(-1.5f, 3);
    buildWall(1.5f, 3);
    releaseWaves();
    EXPECT_TRUE(waitUntil(90, [] { return GameMenager::instance->MyGameStateT == GameState::KingIsKilld_FnishGame; }));
}
INSTANTIATE_TEST_SUITE_P(Stages, Undefended, testing::Values(2, 13, 28, 43));

// With its behaviour tree off, the engine neither fights nor leaves, and only its age can end the
// level.
TEST_F(Waves, AnEnemyThatCanDoNothingDiesOfAgeAndTheLevelEnds) {
    attack({{10, {Name::Katapulta1, 1}}});
    ASSERT_TRUE(waitUntil(5, [] { return !helper().EnemyTargets.empty(); }));
    const Ref<Node> engine = helper().EnemyTargets.front();
    engine->get<BehaviourTree>()->setEnabled(false);
    const Ref<SmiercOdStarosci> age = engine->get<SmiercOdStarosci>();
    ASSERT_TRUE(age);
    EXPECT_EQ(age->PoIluSekundach, 600);
    // The minimum can only shorten the remaining time, so the wait of 60 seconds is long enough.
    age->IlePozsotalo = std::min(age->IlePozsotalo, 20);  // Ten minutes are not waited for.
    EXPECT_TRUE(waitUntil(60, [] { return GameMenager::instance->MyGameStateT == GameState::Win_WaveCleard; }));
}

// Nobody is killed here, so the number of targets can stay the same only if no wave sends another
// unit.
TEST_F(Waves, GameOverStopsEveryWaveUnderWay) {
    attack({{1, {Name::Rycerz, 20}}, {1, {Name::Rycerz, 20}}});
    wait(5);
    const std::size_t entered = helper().EnemyTargets.size();
    Actions::GameOver.raise();
    wait(5);
    EXPECT_EQ(helper().EnemyTargets.size(), entered);
}

}  // namespace
}  // namespace oakhallow
