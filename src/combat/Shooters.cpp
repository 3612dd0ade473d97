/*
 * Fires projectiles from a muzzle, or switches a hit trigger on for a moment. The projectile
 * shooters all end in `Shooter::shoot()` and differ in what calls `Fire()`, their own timer or
 * outside code, and in whether an aim point is set first.
 */
#include "combat/Shooters.h"

#include "audio/AudioEvent_.h"
#include "behaviour/TreeVariables.h"
#include "platform/render/ParticleSystem.h"
#include "shared/MyFunction.h"

namespace oakhallow {

void Shooter::shoot() {
    angle = angleOf(CelKier->position() - Lufa->position()) + KierAngle;
    const Ref<Node> projectile = battlePool()->spawn(Pocisk, Lufa->position(), angle);
    if (SetDamage) passDamage(projectile, Damage);
}

void Shooter::playShot(int source, float volume) const {
    if (SoundFire) SoundFire->Play(source, volume);
}

void SpamPociskCoJakisCzas::Fire() {
    for (const Ref<Node>& load : ObiektyDoWylaczeniaPoStrzale) load->setActive(false);
    playShot(SourceSound, VolumeSound);
    shoot();
    if (MuzzleFefect) MuzzleFefect->play();
}

Routine SpamPociskCoJakisCzas::CoJakisCzasFire() {
    co_await seconds(StartDeley);
    while (true) {
        Fire();
        // The two half periods add up to `CoIleStrzal`: at 2 seconds the load is hidden for one
        // second and visible for the next.
        co_await seconds(CoIleStrzal / 2);
        for (const Ref<Node>& load : ObiektyDoWylaczeniaPoStrzale) load->setActive(true);
        co_await seconds(CoIleStrzal / 2);
    }
}

void FireArrowFromAnim::Fire() {
    playShot(Source, Volume);
    if (Bh && Bh->has(vars::Target.name)) {
        // Both axes draw from the same range: with (-0.5, 0.5), a target at (3, 1) gives a point
        // between (2.5, 0.5) and (3.5, 1.5).
        const Vec2 miss{Random::range(RandAddToCel.x, RandAddToCel.y), Random::range(RandAddToCel.x, RandAddToCel.y)};
        if (const Ref<Node> target = (*Bh)[vars::Target]) helper().PozTarget = target->position() + miss;
    }
    shoot();
    if (MuzzleFefect) MuzzleFefect->play();
}

void FireBulletFromAnim::Fire() {
    if (MuzzlePart) MuzzlePart->play();
    playShot(1, 1);
    shoot();
}

void OnFireWlaczHitTriger::Fire() {
    if (AudioFire) AudioFire->PlayInPoz(node().position(), 1, 1);
    logInfo("Fire");
    TrigerDOWlaczenia->setActive(true);
    start(WylNaChwile());
}

Routine OnFireWlaczHitTriger::WylNaChwile() {
    co_await seconds(TimeT);
    TrigerDOWlaczenia->setActive(false);
}

}  // namespace oakhallow
