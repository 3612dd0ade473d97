#include "combat/LongDeath.h"

#include "effects/EfektNaRozwalanie.h"
#include "platform/physics/Body.h"

namespace oakhallow {

namespace {
constexpr int deadlyDamage = 10000;

float drawFrom(Vec2 range) { return Random::range(range.x, range.y); }
}  // namespace

void OnDeath_TurnOfRyc::onEnable() {
    listen(life->OnDeath, [this] {
        for (const auto& unit : Rycerze) {
            if (unit) unit->EfektUmieraniaOdPocisku({0, 1}, {0, 1});
        }
    });
}

Routine SmiercOdStarosci::age() {
    for (IlePozsotalo = PoIluSekundach; IlePozsotalo > 0; --IlePozsotalo) co_await seconds(1);
    node().get<ITakeDamage>()->TakeDamage(node(), {0, 0}, deadlyDamage, {0, 0}, DamageKind::Ciche);
}

void LongDeath::StartUmieranie() {
    if (Umieram) return;
    Umieram = true;
    start(die());
}

void LongDeath::FindDeathEfect() {
    Wybuch = node().getAllInChildren<EfektNaRozwalanie>(true);
    std::erase_if(Wybuch, [](const auto& effect) { return !effect->node().name.starts_with("DeathEfect"); });
}

void LongDeath::onCreate() {
    Rycerz = node().get<class Rycerz>();
    LifeSkr = node().get<Life_>();
    Rycerz->LongDeath = true;
}

void LongDeath::onEnable() {
    Umieram = false;
    listen(LifeSkr->OnDeath, &LongDeath::StartUmieranie);
}

Routine LongDeath::die() {
    float untilNext = drawFrom(RandTimeExplo);
    for (float left = TimeToDestroy; !Time::runOut(left);) {
        left -= Time::delta();
        untilNext -= Time::delta();
        if (Time::exceeded(0, untilNext)) {
            untilNext = drawFrom(RandTimeExplo);
            explodeOnePart();
        }
        co_await nextFrame();
    }
    for (const auto& effect : Wybuch) effect->Rozwal(effect->node().position());
    Rycerz->Usun();
}

void LongDeath::explodeOnePart() {
    const auto effect = Random::pick(RandEfRozPrzedWyb);
    const Vec2 where = Random::pick(Parts)->position();
    effect->Rozwal(where);
    if (!TrygajRigPodczasExplozji) return;
    const Vec2 kick{drawFrom(ForceTrygania), drawFrom(ForceTrygania)};
    node().get<Body>()->addImpulseAt(kick, where);
}

}  // namespace oakhallow
