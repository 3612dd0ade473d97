/*
 * Damage set on a ball is passed on to its trigger. The cannon ball's trigger spends it as a
 * budget on the victims it meets, and shatters the ball when nothing is left.
 */
#include "combat/Balls.h"

#include "combat/HitTriggers.h"
#include "effects/EfektNaRozwalanie.h"
#include "platform/physics/Body.h"

namespace oakhallow {

namespace {
constexpr Vec2 ballKnockback{5, 0};
}

void KulkoSmola::SetDamageValue(int value) {
    Damage = value;
    passDamage(Triger, value);
}

void KulaArmatnia::SetDamageValue(int value) {
    Damage = value;
    passDamage(Triger, value);
}

void KulaArmatnia::Rozwal() {
    if (EfektNaRozwalanie) EfektNaRozwalanie->Rozwal(node().position());
    despawnOrHide(node());
}

Routine KulaArmatnia::Sprawdzaj() {
    Triger->setActive(true);
    // The first second ignores the speed, so a ball that is still slow at the start hurts too.
    // Once the loop has ended, the trigger stays off until the ball is enabled again.
    co_await seconds(1);
    while (glm::length(Rig->velocity) >= MinVelTOKill) co_await nextFrame();
    Triger->setActive(false);
}

// With speed 4, a start at x = -3 gives -4; x = 0 gives +4.
void RollOutwards::onEnable() { node().get<Body>()->velocity = {std::copysign(speed, node().position().x), 0}; }

void TrigerKulaArmatnia::onTriggerEnter(Collider& other) {
    ITakeDamage* victim = victimIn(RzeczyKtoreAtakuje, other);
    if (!victim) return;
    // Read before the hit, which may change it; the budget is charged by the life the victim had.
    const int life = victim->Life();
    victim->TakeDamage(node(), normalized(Rig->velocity), DamageTemp, ballKnockback, DamageKind::Pocisk);
    logInfo("Reszta: {} DamageTemp: {} LifeOther: {}", DamageTemp - life, DamageTemp, life);
    DamageTemp = leftOver(DamageTemp, life);
    if (DamageTemp == 0) KulaArmatniaSkr->Rozwal();
}

}  // namespace oakhallow
