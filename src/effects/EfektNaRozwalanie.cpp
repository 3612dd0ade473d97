/*
 * Plays one configured effect, with chained effects first and spawned objects and the haptic pulse
 * last. Being enabled, being spawned from a pool and direct calls all lead to `Rozwal`. When
 * `SetDamage` is on, the damage value travels along the same path to the chained effects and the
 * spawned objects.
 */
#include "effects/EfektNaRozwalanie.h"

#include "audio/AudioEvent_.h"
#include "platform/physics/Body.h"
#include "platform/render/CameraRig.h"
#include "platform/scene/Scene.h"
#include "shared/MyFunction.h"

namespace oakhallow {

void EfektNaRozwalanie::onEnable() {
    if (OnEnableRozwal) RozwalThisPos();
}

void EfektNaRozwalanie::onSpawn() {
    if (OnSpaened) start(PoczChwileAzISetDamageZadziala());
}

Routine EfektNaRozwalanie::PoczChwileAzISetDamageZadziala() {
    co_await nextFrame();
    RozwalThisPos();
}

void EfektNaRozwalanie::RozwalThisPos() { Rozwal(node().position()); }

void EfektNaRozwalanie::Rozwal(Vec2 Poz) {
    const Vec2 position = UzyjSwojejPozycji ? node().position() : Poz;
    for (const Ref<EfektNaRozwalanie>& chained : DodatkoweEfekty) {
        if (!chained) continue;
        // The value goes in before the chained effect plays, because that effect may hand it on in
        // turn. Chains must not lead back here, or the calls would never end.
        if (SetDamage) passDamage(chained->node(), Damage);
        chained->RozwalThisPos();
    }
    if (SpamSoftDym) helper().SpamSoftDym(position, KolorPartikli);
    if (PartToSpam) helper().SpamPartikle(position, PartToSpam);
    if (PartikleToSpamIKolorowania) helper().SpamPartikleIKoloruj(position, PartikleToSpamIKolorowania, KolorPartikli);
    if (AudioToPlay) playSound(position);
    if (ShakeEfekt && helper().ProCam()) helper().ProCam()->shake(*ShakeEfekt);
    for (const Ref<Node>& particles : PartsToSpam) {
        if (particles) helper().SpamPartikle(position, particles);
    }
    if (SpamObiekt && ObiektToSpam) throwDebris();
    if (SpamObiektWithNoForce && ObiektToSpamNoForce) spawn(ObiektToSpamNoForce, angleOf(node().right()));
    if (Wibracje) Vibrator::Vibrate(HapticTypeT);
}

void EfektNaRozwalanie::playSound(Vec2 position) const {
    if (Audio2d) {
        AudioToPlay->Play(KtoryAudioSource, AudiVolume);
    } else {
        AudioToPlay->PlayInPoz(position, KtoryAudioSource, AudiVolume);
    }
}

void EfektNaRozwalanie::throwDebris() {
    // A zero direction makes the impulse zero, though the torque still applies. Otherwise each
    // axis is scaled on its own: direction (0, 1) with the default force {4, 8} gives (0, 8).
    const Vec2 direction = RandomDirection ? directionOf(Random::range(RandAngle.x, RandAngle.y)) : Vec2{0, 0};
    const Ref<Node> debris = spawn(ObiektToSpam, 0);
    debris->setRotation(angleOf(direction) + StartAngleOffset);
    if (const Ref<Body> body = debris->get<Body>()) {
        body->addImpulse(direction * ForceOdrzut);
        body->addTorque(Random::range(RotRandVelocity.x, RotRandVelocity.y));
    }
}

Ref<Node> EfektNaRozwalanie::spawn(Ref<Node> original, float rotation) {
    Ref<Pool> pool = Pool::named(SpamPoolName);
    if (!pool) pool = Pool::create(SpamPoolName);
    const Ref<Node> spawned = pool->spawn(original, node().position(), rotation);
    // The damage arrives only after the pool has handed the object out, which is why an effect
    // with `OnSpaened` waits a frame before it plays.
    if (SetDamage) passDamage(spawned, Damage);
    return spawned;
}

}  // namespace oakhallow
