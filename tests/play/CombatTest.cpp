/*
 * Checks what hits do to units: health bars, burning, tar, ice, arrows, spells and death. A test
 * usually takes a dummy with a given position and life, hurts it through hit or shoot, lets time
 * pass and reads its state. Units, bars and projectiles come from pools and are used again, so
 * many checks ask whether a new user inherits something from the last one, or an old holder still
 * reaches for what it gave back. The waits are chosen around the duration of an effect, one check
 * just before its end and another after it.
 */
#include "behaviour/Spells.h"
#include "behaviour/TreeVariables.h"
#include "combat/ArrowKont.h"
#include "combat/Flight.h"
#include "combat/HealthBar.h"
#include "combat/LongDeath.h"
#include "content/combat/Weapons.h"
#include "data/DataCr.h"
#include "effects/MySetColor.h"
#include "platform/canvas/Image.h"
#include "platform/physics/Body.h"
#include "shared/Layers.h"
#include "support/Arena.h"

namespace oakhallow {
namespace {

using enum DamageKind;

class Combat : public Arena {
protected:
    // The target is set before the spawn, so it is in place when the projectile starts; the damage
    // can be passed on only once the node exists.
    static Ref<Node> shoot(Shot shot, Vec2 from, Vec2 target, int damage, float angle = 0) {
        helper().PozTarget = target;
        const Ref<Node> projectile = battlePool()->spawn(shotTemplate(shot), from, angle);
        passDamage(projectile, damage);
        return projectile;
    }

    static int barsOut() { return countOf(Pool::named("GUI")->node().getAllInChildren<HealthBar>()); }
    static BehaviourTree& treeOf(Ref<Rycerz> unit) { return *unit->node().get<BehaviourTree>(); }
};

TEST_F(Combat, TheBarFollowsTheHitsAndGoesBackToItsPoolAtTheDeath) {
    const Ref<Rycerz> knight = dummy(6, 10);
    const int coins = playerData().TotalCoins;
    hit(knight->node(), 4);
    const Ref<HealthBar> bar = knight->LifeSkr->HealthBarSkr;
    // The front image jumps at once to 6 of 10, while the white one follows later and is checked
    // after a wait.
    EXPECT_FLOAT_EQ(bar->foregroundImage->fillAmount, 0.6f);
    wait(0.3f);
    hit(knight->node(), 4);
    wait(1.4f);
    EXPECT_FLOAT_EQ(bar->foregroundImageWhite->fillAmount, 0.2f);
    EXPECT_EQ(barsOut(), 1);

    hit(knight->node(), 4);
    // The third hit already kills, as 2 points were left. The fourth meets a dead unit and must
    // not pay its reward a second time.
    hit(knight->node(), 4);
    EXPECT_FALSE(Pool::named("GUI")->isSpawned(bar->node()));
    EXPECT_FALSE(knight->node().isActive());
    EXPECT_EQ(playerData().TotalCoins, coins + knight->CoinNagroda);
    EXPECT_TRUE(helper().EnemyTargets.empty());
}

TEST_F(Combat, ABarThatWentToAnotherUnitIsLeftAlone) {
    const Ref<Rycerz> first = dummy(6, 10);
    const Ref<Rycerz> second = dummy(7, 10);
    hit(first->node(), 1);
    // Long enough for the bar of the first unit to go back to the pool, so that the second unit
    // can get it.
    wait(5);
    EXPECT_EQ(barsOut(), 0);
    hit(second->node(), 1);
    // This death must not take away a bar that the first unit no longer owns.
    hit(first->node(), 100);
    EXPECT_EQ(barsOut(), 1);
}

TEST_F(Combat, OnlyThePlayersSideKeepsALowBarUp) {
    const Ref<Node> king = helper().KrolWGrze.front();
    hit(king, damageable(king)->Life() / 2);
    // The enemy is left with 1 of 10, lower than the king at about half, so its bar disappears
    // because of its side and not its health.
    hit(dummy(6, 10)->node(), 9);
    wait(5);
    EXPECT_EQ(barsOut(), 1);
}

TEST_F(Combat, BurningCostsThreeMorePointsAndCanKill) {
    const Ref<Rycerz> strong = dummy(6, 10);
    const Ref<Rycerz> weak = dummy(7, 3);
    // One frame has to run before the walking speed can be read from the tree.
    const float speed = (runFrames(1), treeOf(strong)[vars::WalkSpeed]);
    for (const auto& unit : {strong, weak}) hit(unit->node(), 1, Spalenie);
    EXPECT_FLOAT_EQ(treeOf(strong)[vars::WalkSpeed], speed / 1.5f);
    wait(0.7f);
    EXPECT_FALSE(weak->node().isActive());
    wait(2);
    // One point for the hit and three for the fire: 10 becomes 6. The weak unit had 2 left after
    // the hit, so the fire killed it.
    EXPECT_EQ(strong->Life(), 6);
    // The dead unit is checked as well, since it would otherwise come back from the pool slow and
    // coloured.
    for (const auto& unit : {strong, weak}) {
        EXPECT_FLOAT_EQ(treeOf(unit)[vars::WalkSpeed], speed);
        EXPECT_EQ(unit->MySetColorSkr->ColorClear, Color::clear());
    }
}

TEST_F(Combat, ASecondTarringStartsOver) {
    const Ref<Rycerz> knight = dummy(6, 10);
    hit(knight->node(), 1, Smola);
    wait(2);
    hit(knight->node(), 1, Smola);
    wait(2.9f);
    // This is 4.9 seconds after the first tarring. Had that one kept its own end, the unit would
    // be white by now, as an effect is over within 4.2 seconds.
    EXPECT_EQ(knight->MySetColorSkr->NewKolT, Color::black());
    wait(1.3f);
    EXPECT_EQ(knight->MySetColorSkr->NewKolT, Color::white());
    // One log entry for two tarrings: the first end was dropped, not merely delayed.
    EXPECT_EQ(timesLogged("WylaczEfekt"), 1);
}

TEST_F(Combat, IceDoesNotBurnAndThawsToHowTheUnitWas) {
    const Ref<Rycerz> idle = dummy(6, 50);
    const Ref<Rycerz> marching = dummy(9, 50);
    treeOf(marching).setEnabled(true);
    for (const auto& unit : {idle, marching}) hit(unit->node(), 1, Ice);
    hit(marching->node(), 1, Spalenie);
    wait(10.8f);
    // Two hits of one point each; burning would have brought it down to 45.
    EXPECT_EQ(marching->Life(), 48);
    EXPECT_FALSE(treeOf(marching).enabled());
    wait(0.5f);
    EXPECT_TRUE(treeOf(marching).enabled());
    // Thawing restores the former state and does not simply switch the tree on.
    EXPECT_FALSE(treeOf(idle).enabled());

    hit(marching->node(), 1, Czar1);
    hit(marching->node(), 1, Spalenie);
    EXPECT_TRUE(treeOf(marching).enabled()) << "fire breaks a spell";
}

TEST_F(Combat, AUnitThatDiesFrozenComesBackFree) {
    const Ref<Rycerz> knight = dummy(6, 10);
    treeOf(knight).setEnabled(true);
    hit(knight->node(), 1, Ice);
    // Taken while the unit is frozen, because the shell can no longer be found under it after the
    // death.
    const Ref<Node> shell = knight->node().find("Ice")->parent();
    hit(knight->node(), 100);
    EXPECT_TRUE(treeOf(knight).enabled());
    EXPECT_FALSE(battlePool()->isSpawned(shell));
    EXPECT_FALSE(shell->isUnder(knight->node()));
}

TEST_F(Combat, APiercingShotKeepsWhatItsVictimsDidNotUseUp) {
    const Ref<Rycerz> first = dummy(6, 10);
    const Ref<Rycerz> dying = dummy(7, 10);
    const Ref<Rycerz> last = dummy(8, 25);
    dying->LongDeath = true;
    hit(dying->node(), 500);
    const Ref<Node> bolt = shoot(Shot::Bolt, {5, 0.5f}, {}, 30);
    wait(0.5f);
    EXPECT_FALSE(first->node().isActive());
    // The first victim uses 10 of the 30 points and the dying one none, so 20 reach the last,
    // which had 25.
    EXPECT_EQ(last->Life(), 5);
    EXPECT_FALSE(bolt->isActive());
    EXPECT_EQ(countOf(last->node().get<ArrowKont>()->arrowList), 1);
}

TEST_F(Combat, AHolderLetsGoOnlyOfArrowsThatAreStillItsOwn) {
    const Ref<Rycerz> first = dummy(6, 50);
    const Ref<Rycerz> second = dummy(-6, 50);
    shoot(Shot::Arrow, {4, 1}, first->node().position(), 1);
    wait(0.5f);
    const Ref<Node> arrow = first->node().get<ArrowKont>()->arrowList.at(0).get();
    wait(5);
    shoot(Shot::Arrow, {-4, 1}, second->node().position(), 1);
    wait(0.5f);
    // The rest means something only if the pool gave out the same arrow again, now stuck in the
    // second unit while the first one may still remember it.
    ASSERT_TRUE(arrow->isUnder(second->node()));

    hit(first->node(), 100);
    EXPECT_TRUE(arrow->isActive());
    hit(second->node(), 100);
    EXPECT_FALSE(battlePool()->isSpawned(arrow));
}

TEST_F(Combat, ShotsAtTheirOwnColumnStayFinite) {
    const Ref<Rycerz> knight = dummy(6, 10);
    shoot(Shot::Arrow, {6, 4}, {6, 0.5f}, 3);
    // The ball and its target share a column, so a division by their horizontal distance would be
    // a division by zero.
    for (float angle : {0.f, 90.f, -45.f}) {
        EXPECT_TRUE(isFinite(shoot(Shot::EnemyCannonBall, {9, 2}, {9, 4}, 1, angle)->get<Body>()->velocity));
    }
    wait(1);
    // The arrow falls straight down and still does its 3 points.
    EXPECT_EQ(knight->Life(), 7);
}

TEST_F(Combat, OneSpellClaimsATargetAndSparesWhoeverTakesItsPlace) {
    const Ref<Node> spell = makeTemplate("Test spell", [](Node& root) {
        auto& seeker = root.add<Czar>();
        seeker.WarstwyKtoreWidzi = Mask::Enemies;
        seeker.SpeedFly = 0;
    });
    const Ref<Rycerz> knight = dummy(6, 50);
    const Ref<Node> first = battlePool()->spawn(spell, {6, 4});
    const Ref<Node> second = battlePool()->spawn(spell, {6, 4});
    wait(0.1f);
    // Both spells hang at the same spot, but the first has claimed the knight, so the second finds
    // no target.
    EXPECT_TRUE(second->get<Czar>()->FazaLotu);
    wait(0.35f);
    EXPECT_EQ(knight->Life(), 40);
    EXPECT_FALSE(first->isActive());
    ASSERT_FALSE(second->get<Czar>()->FazaLotu) << "the claim is released after the hit";

    knight->Usun();
    // The pool must hand out the very same unit, or the spell's old target would not be the
    // newcomer. Its full life afterwards shows that the spell let go.
    ASSERT_EQ(dummy(6, 50), knight);
    wait(0.5f);
    EXPECT_EQ(knight->Life(), 50);
    EXPECT_TRUE(helper().ObiektyNamierzane.empty());
}

TEST_F(Combat, ALongDeathPaysOnceAndOldAgeEndsEveryone) {
    const Ref<Node> wagon = battlePool()->spawn(enemyKind(EnemyDetails::NameEnum::Machina1)->Prefab, {9, 1});
    const int coins = playerData().TotalCoins;
    hit(wagon, 10000);
    const int paid = playerData().TotalCoins - coins;
    hit(wagon, 10000);
    EXPECT_EQ(playerData().TotalCoins - coins, paid);
    // With a long death the node stays active until its time runs out, so it can still be hit, but
    // it pays nothing more.
    EXPECT_TRUE(wagon->isActive());
    wait(wagon->get<LongDeath>()->TimeToDestroy + 0.1f);
    EXPECT_FALSE(wagon->isActive());

    const Ref<Rycerz> knight = dummy(6, 10);
    knight->node().get<SmiercOdStarosci>()->IlePozsotalo = 2;
    wait(2.2f);
    // Nothing has hurt this knight; the time it had left ran out after 2 seconds.
    EXPECT_FALSE(knight->node().isActive());
}

}  // namespace
}  // namespace oakhallow
