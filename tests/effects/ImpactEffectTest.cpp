/*
 * Sets off impact effects and follows what they take from the named pools: where it appears, what
 * damage it carries and whether it goes back. One effect can trigger others through
 * DodatkoweEfekty, and the damage value travels down that chain into the debris. The tail test
 * covers the case where a projectile is reused while its old tail is still fading.
 */
#include "content/effects/Effects.h"
#include "effects/ParticleHooks.h"
#include "platform/physics/Body.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

class Impact : public Play {
protected:
    Impact() { launch(); }

    static Node& place(Vec2 position) { return sceneRoot().addChild("Source", position); }
    // The list is returned by value, so one taken earlier does not follow later spawns or returns.
    static std::vector<Ref<Node>> outOf(const char* pool) { return Pool::named(pool)->spawned(); }
};

TEST_F(Impact, ParticlesGoWhereAskedAndDebrisStartsAtHomeWithTheChainsDamage) {
    auto& chained = place({2, 20}).add<EfektNaRozwalanie>();
    chained.SpamObiekt = chained.RandomDirection = chained.SetDamage = true;
    // Equal ends leave no randomness, so the angle is 90, and the offset of 10 makes the expected
    // rotation 100.
    chained.RandAngle = {90, 90};
    chained.StartAngleOffset = 10;
    chained.SpamPoolName = "Made on demand";
    chained.ObiektToSpam = makeTemplate("Shell", [](Node& root) {
        // Without gravity, the velocity stays what the effect gave it.
        root.add<Body>().gravityScale = 0;
        root.add<EfektNaRozwalanie>();
    });
    auto& effect = place({0, 0}).add<EfektNaRozwalanie>();
    effect.PartToSpam = particles(Particles::Dust);
    effect.DodatkoweEfekty = {chained};
    effect.SetDamage = true;
    effect.SetDamageValue(7);

    effect.Rozwal({5, 1});
    EXPECT_EQ(outOf("Part").back()->position(), Vec2(5, 1));
    const Ref<Node> shell = outOf("Made on demand").at(0);
    EXPECT_EQ(shell->position(), Vec2(2, 20));
    EXPECT_NEAR(shell->rotation(), 100, 0.01f);
    EXPECT_NEAR(shell->get<Body>()->velocity.y, 8, 0.01f);
    EXPECT_EQ(shell->get<EfektNaRozwalanie>()->Damage, 7);
}

TEST_F(Impact, EveryReadyMadeEffectGivesBackWhatItBorrows) {
    // The loop counts from 0 up to Hearts, so a kind numbered after Hearts would go untested.
    for (int kind = 0; kind <= static_cast<int>(Fx::Hearts); ++kind) {
        addEffect(place({0, 2}), static_cast<Fx>(kind)).RozwalThisPos();
    }
    // Something must be out at this point, or the empty pool checked below would prove nothing.
    EXPECT_FALSE(outOf("P").empty());
    wait(3);
    EXPECT_TRUE(outOf("Part").empty());
    EXPECT_TRUE(outOf("P").empty());
    EXPECT_EQ(timesLogged("[error]"), 0);
}

TEST_F(Impact, ATailLetsGoOfAReusedProjectileAndReturnsToItsOwnPool) {
    Pool::create("Tails");
    const Ref<Node> shot = makeTemplate("Shot", [](Node& root) {
        addTail(root, Tail::Fire);
        root.get<SpamOgon>()->PoolName = "Tails";
    });
    const Ref<Node> projectile = Pool::named("P")->spawn(shot);
    const Ref<Node> first = outOf("Tails").at(0);
    const Ref<ParticleSystem> rider = projectile->getInChildren<ParticleSystem>();
    projectile->setPosition({3, 3});
    wait(0.3f);
    EXPECT_EQ(first->position(), Vec2(3, 3));

    despawn(projectile);
    // The pool has to hand back the same node, otherwise the test would not show that the old tail
    // ignores its former projectile.
    ASSERT_EQ(Pool::named("P")->spawn(shot, {-3, 1}), projectile);
    wait(0.1f);
    EXPECT_EQ(first->position(), Vec2(3, 3));
    EXPECT_GT(rider->particleCount(), 0) << "its particles run out where it ended";
    wait(1);
    EXPECT_FALSE(Pool::named("Tails")->isSpawned(first));
    EXPECT_FALSE(rider->node().isActive());
}

}  // namespace
}  // namespace oakhallow
