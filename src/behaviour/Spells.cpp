/*
 * Fans spells out from a caster, then steers each one until it finds a node below and dives onto
 * it. A spell goes from onFrame to diveOnto, and from there to strike when the dive's tween
 * completes. The spells share the helper's list ObiektyNamierzane: a node is entered when a dive
 * begins and taken out when the spell is disabled, so two spells don't choose the same one.
 */
#include "behaviour/Spells.h"

#include "combat/DamageDealer.h"
#include "effects/EfektNaRozwalanie.h"
#include "platform/ai/BehaviourTree.h"
#include "platform/physics/Physics.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {
constexpr float restSeconds = 2;
constexpr float lookDown = 100;
constexpr float diveSpeed = 10;
constexpr int spellDamage = 10;
}  // namespace

Routine SpamerCzarow::SpamowanieE() {
    Bh->setEnabled(false);
    co_await seconds(Pzerwa);
    for (int i = 0; i < IleSet; ++i) {
        // The angle is set on the caster itself, and its x axis then gives the spell's direction.
        // With 36 spells at 5 degrees the fan runs from 0 to 175.
        node().setLocalRotation(static_cast<float>(i) * IIleZwikeszac);
        battlePool()->spawn(CzarToSpam, node().position(), angleOf(node().right()));
    }
    co_await seconds(restSeconds);
    // No wait follows, so the tree wakes and the event is raised in the same step that hides the
    // caster.
    node().setActive(false);
    Bh->setEnabled(true);
    NaKoniec.raise();
}

void Czar::onFrame() {
    if (!FazaLotu) return;
    node().setPosition(node().position() + node().right() * SpeedFly * Time::delta());
    const RayHit below = Physics::raycast(node().position(), {0, -1}, lookDown, WarstwyKtoreWidzi);
    if (!below) return;
    const Ref<Node> seen = below.collider->node();
    if (!contains(helper().ObiektyNamierzane, seen)) diveOnto(*seen);
}

void Czar::onDisable() {
    TweenRot.kill();
    removeFirst(helper().ObiektyNamierzane, std::exchange(Target, nullptr));
}

void Czar::diveOnto(Node& target) {
    Target = target;
    targetUse_ = target.useCount();
    helper().ObiektyNamierzane.push_back(Target);
    if (NaNamierzenie) NaNamierzenie->Rozwal(node().position());
    FazaLotu = false;
    // At 10 units a second, 3 units take 0.3 seconds. Under 1 unit it still takes 0.1, and beyond
    // 5 units it takes 0.5, so long dives are faster.
    const float duration = std::clamp(glm::distance(node().position(), target.position()) / diveSpeed, 0.1f, 0.5f);
    TweenRot =
        tweenPosition(node(), target.position(), duration).ease(Ease::InQuad).onComplete(this, [this] { strike(); });
}

void Czar::strike() {
    // The target can vanish, be switched off or be reused during the dive; the spell then ends
    // without effect or damage.
    if (Target && Target->isActive() && Target->useCount() == targetUse_) {
        if (EfektNaRozw) EfektNaRozw->Rozwal(node().position());
        if (ITakeDamage* victim = damageable(Target)) {
            victim->TakeDamage(node(), {0, 0}, spellDamage, {0, 0}, DamageKind::Czar1);
        }
    }
    despawnOrHide(node());
}

}  // namespace oakhallow
