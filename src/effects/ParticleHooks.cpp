/*
 * Small components that tie effects to the life of their node. Trails and projectile particles
 * come from pools, so each use has to clear what the last one left behind. PartOgon follows a
 * target and winds down once that is gone, SpamOgon spawns such a trail, and PartiklePocisk lends
 * its node particles that outlive it. The others act alone: a push, a ray drawn as a line and a
 * sorting order.
 */
#include "effects/ParticleHooks.h"

#include "platform/physics/Physics.h"
#include "platform/render/Lines.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

namespace {

constexpr const char* particlePool = "Part";

void stopAndClear(const Ref<ParticleSystem>& particles) {
    if (!particles) return;
    particles->stop();
    particles->clear();
}

}  // namespace

void PartOgon::onEnable() {
    // A pooled node comes back with the flag still set from its last wind-down.
    Wylaczam = false;
    start(restart());
}

void PartOgon::onFrame() {
    if (Wylaczam) return;
    if (Target && Target->isActive()) {
        node().setPosition(Target->drawTransform().origin);
    } else {
        start(windDown());
    }
}

Routine PartOgon::restart() {
    setEmitting(false);
    // The pause lets onFrame bring the node to its target first, so that no streak is drawn from
    // its old place.
    co_await frames(2);
    setEmitting(true);
}

Routine PartOgon::windDown() {
    // Set before the wait, so that onFrame does not start a second wind-down or move the trail.
    Wylaczam = true;
    co_await seconds(timeToWylacz);
    setEmitting(false);
    if (!NieZpooli) despawn(node());
}

/// Switching it off also clears what has been emitted.
void PartOgon::setEmitting(bool emitting) {
    if (Trail) Trail->emitting = emitting;
    if (Smoke_Trail) Smoke_Trail->emitting = emitting;
    if (emitting) {
        if (Part) Part->play();
        return;
    }
    stopAndClear(Part);
    std::ranges::for_each(PartikleZesaw, stopAndClear);
    if (Trail) Trail->clear();
}

void SpamOgon::onEnable() {
    if (OnEnableSpam) onSpawn();
}

void SpamOgon::onSpawn() {
    if (const Ref<Pool> pool = Pool::named(PoolName)) {
        // The prefab must carry a PartOgon. The trail follows through Target and can fade out
        // after this node has gone.
        pool->spawn(PrefabToSpam, node().position())->get<PartOgon>()->Target = Ref<Node>(node());
    }
}

void PartiklePocisk::onCreate() {
    if (!Pool::named(particlePool)) Pool::create(particlePool);
}

void PartiklePocisk::onSpawn() {
    Zespamowane.clear();
    for (const Ref<Node>& original : Partikle) {
        const Ref<Node> spawned = Pool::named(particlePool)->spawn(original, node().position(), 0, node());
        Zespamowane.push_back(spawned->get<ParticleSystem>());
        // Kept still until the next frame, when playNextFrame starts them all.
        stopAndClear(Zespamowane.back());
    }
    start(playNextFrame());
}

Routine PartiklePocisk::playNextFrame() {
    co_await nextFrame();
    for (const Ref<ParticleSystem>& particles : Zespamowane) {
        if (particles) particles->play();
    }
}

void PartiklePocisk::onDespawn() {
    const Ref<Pool> pool = Pool::named(particlePool);
    if (!pool) return;
    for (const Ref<ParticleSystem>& particles : Zespamowane) {
        // Particles that have since moved to another parent are no longer this node's to return.
        if (!particles || !particles->node().isUnder(node())) continue;
        // Moved out from under the node first, so that particles already in the air can live on;
        // the pool takes them back after their duration.
        particles->node().setParent(pool->node());
        particles->stop();
        pool->despawn(particles->node(), particles->duration());
    }
    Zespamowane.clear();
}

void ForceImplusOnEnable::onCreate() { Rig = node().get<Body>(); }

void ForceImplusOnEnable::onEnable() {
    if (!Rig) return;
    Vec2 force = ForceToAdd;
    if (RandomForce)
        force = {Random::range(ForceToAdd.x, ForceToAddMax.x), Random::range(ForceToAdd.y, ForceToAddMax.y)};
    // Clears speed left from an earlier use, so that the impulse alone sets the motion.
    Rig->velocity = {0, 0};
    // Locally only x counts: a force of {3, 5} on a node whose right is {0, 1} gives {0, 3}.
    Rig->addImpulse(Lokalne ? node().right() * force.x : force);
}

void RayCastWithLineRender::onFrame() {
    const Vec2 origin = node().position();
    const RayHit hit = Physics::raycast(origin, DirOfRay, RayLength, LayerMask);
    // On a miss the line is RayLength long only if DirOfRay has length 1.
    LineRenderer->points = {origin, hit ? hit.point : origin + DirOfRay * RayLength};
}

void TrailSmokeTrail_SetOrder::onStart() {
    SmokeTrailSkr->sortingLayer = sortingLayerNamed(Layer);
    SmokeTrailSkr->sortingOrder = id;
}

}  // namespace oakhallow
