#include "combat/HitTriggers.h"

#include "audio/AudioEvent_.h"
#include "combat/ArrowKont.h"
#include "combat/ImpaktFiz.h"
#include "effects/EfektNaRozwalanie.h"
#include "flow/GameMenager.h"
#include "platform/physics/Collider.h"

namespace oakhallow {

namespace {
constexpr int largestBudget = 1000;
constexpr float pushFromBehind = 0.5f;
}  // namespace

ITakeDamage* victimIn(LayerMask mask, const Collider& other) {
    return maskHas(mask, other.node().layer()) ? damageable(other.node()) : nullptr;
}

void PociskOnTriger::Usun() {
    if (Pool::of(node())) despawn(node());
}

void PociskOnTriger::onTriggerEnter(Collider& other) {
    const Vec2 here = node().position();
    if (maskHas(Wrogowie, other.node().layer())) EfektNaEnemyHit->Rozwal(here);
    if (maskHas(Walls, other.node().layer())) EfektNaWallHit->Rozwal(here);
    ITakeDamage* victim = victimIn(Wrogowie | Walls, other);
    if (!victim) return;

    const int rest = leftOver(Damage, victim->Life());
    victim->TakeDamage(node(), other.node().position() - here, Damage, ForceToOdrzut, JakieObrazenie);
    Damage = std::min(rest, largestBudget);
    if (rest == 0) Usun();
}

void ArrowTrigger::SpawnArrowAnim(Node& Obiekt) {
    const auto holder = Obiekt.get<ArrowKont>();
    if (!holder || !Obiekt.isActive()) return;
    holder->hold(battlePool()->spawn(PrefabArrowAnim, node().position(), node().rotation()));
    if (HitGround) HitGround->PlayInPoz(node().position(), 1, 1);
}

void ArrowTrigger::onEnable() {
    DamageTemp = Damage;
    StartPoz = node().position();
}

void ArrowTrigger::onTriggerEnter(Collider& other) {
    const int layer = other.node().layer();
    if (maskHas(Wrogowie, layer)) touchEnemy(other.node());
    if (maskHas(GroundAndSciany, layer) && node().isActive()) {
        SpawnArrowAnim(other.node());
        despawnOrHide(node());
    }
}

void ArrowTrigger::touchEnemy(Node& enemy) {
    const Vec2 here = node().position();
    const Vec2 direction = normalized(here - StartPoz);
    if (ITakeDamage* victim = damageable(enemy)) {
        if (NiePorownujID || victim->ID() != MyId) strike(enemy, *victim, direction);
        if (EfektNaHitWrogaB) EfektNaHitWroga->Rozwal(here);
    }
    if (UseImpaktFizzSkrpt) {
        ImpaktFiz& push = *GameMenager::instance->ImpaktFizzSkr;
        push.node().setPosition({here.x - pushFromBehind * direction.x, here.y});
        push.Hit(direction.x < 0 ? -1 : 1);
    }
}

void ArrowTrigger::strike(Node& enemy, ITakeDamage& victim, Vec2 direction) {
    const int rest = leftOver(DamageTemp, victim.Life());
    if (HitEnemy) HitEnemy->PlayInPoz(node().position(), 1, 1);
    victim.TakeDamage(node(), direction, DamageTemp, Odrzut, RodzajObrazenia);
    DamageTemp = rest;
    if (rest > 0 || !node().isActive()) return;
    if (victim.Life() > 0) SpawnArrowAnim(enemy);
    despawnOrHide(node());
}

void HitOnTriger::onTriggerEnter(Collider& other) {
    ITakeDamage* victim = victimIn(layerMask, other);
    if (!victim || victim->ID() == MyId) return;

    int amount = 0;
    if (--DzialajCoIleTemp <= 0) {
        DzialajCoIleTemp = DzialajCoIle;
        amount = TemDamage;
    }
    const int rest = leftOver(amount, victim->Life());
    victim->TakeDamage(node(), other.node().position() - node().position(), amount, Odrzut, RodzajObrazen);
    if (EfektNaTakeHitPrefab) EfektNaTakeHitPrefab->Rozwal(node().position());
    TemDamage = rest;
}

void SpamOnTriger::Spam() {
    for (const Ref<Node>& original : PrefabToSpam) Pool::named(PoolName)->spawn(original, node().position());
}

void SpamOnTriger::onTriggerEnter(Collider& other) {
    if (!maskHas(WarstwaKolizji, other.node().layer())) return;
    if (EfektNaTiger) EfektNaTiger->Rozwal(node().position());
    Spam();
    if (ITakeDamage* victim = damageable(other.node())) {
        victim->TakeDamage(node(), {0, 0}, Damage, {0, 0}, DamageKind::Pocisk);
    }
    despawnOrHide(node());
}

void SmolaTriger::onTriggerEnter(Collider& other) {
    if (ITakeDamage* victim = victimIn(MaskaWrogow, other)) {
        victim->TakeDamage(node(), {0, 0}, Damage, {0, 0}, DamageKind::Smola);
    }
}

}  // namespace oakhallow
