/*
 * Runs a particle effect from its start to the death of its last particle. `begin` only sets
 * flags; `onLateFrame` does the work, first advancing the live particles, then emitting new ones,
 * and `draw` changes nothing. Particles are stored in the node's space when they follow it and in
 * the world's otherwise, and `emit` and `draw` must agree on which.
 */
#include "platform/render/ParticleSystem.h"

#include <utility>

#include "platform/core/Lists.h"
#include "platform/physics/Physics.h"
#include "platform/render/Batch.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace oakhallow {

namespace {

constexpr int mostParticles = 1000;

}  // namespace

void ParticleSystem::play() {
    for (const Ref<ParticleSystem>& system : node().getAllInChildren<ParticleSystem>()) system->begin();
}

void ParticleSystem::stop() {
    for (const Ref<ParticleSystem>& system : node().getAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::clear() {
    for (const Ref<ParticleSystem>& system : node().getAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::onEnable() {
    if (playOnEnable) begin();
}

void ParticleSystem::onDisable() {
    emitting_ = false;
    particles_.clear();
}

/// Nothing is emitted before the end of the frame, so the caller may still move and colour the system.
void ParticleSystem::begin() {
    // A system that doesn't loop starts over even while it is emitting, and its live particles
    // stay.
    if (!node().isActive() || (emitting_ && settings.looping)) return;
    // The counter is shared by all systems, so each start gets a seed of its own, set by the order
    // of the starts.
    static std::uint64_t plays = 0;
    random_ = RandomGenerator(++plays);
    emitting_ = burstDue_ = true;
    elapsed_ = owed_ = 0;
}

void ParticleSystem::onLateFrame() {
    // Comes before emitting, so that new particles are first drawn where they were born, at age 0.
    if (!particles_.empty()) advance(Time::delta());
    if (!emitting_) return;
    if (std::exchange(burstDue_, false)) {
        // Set only now, so that moving the system between `begin` and this point doesn't count as
        // travel.
        lastPosition_ = node().position();
        for (int i = 0; i < settings.burst; ++i) {
            // Spots are used in turn: a burst of 5 over 3 spots takes 0, 1, 2, 0, 1.
            emit(settings.spots.empty() ? Vec2{0, 0} : settings.spots[i % countOf(settings.spots)]);
        }
        constexpr float warmUpStep = 0.1f;
        // Plays through the longest lifetime in steps: a maximum of 0.45 seconds takes five. The
        // node stands still meanwhile, so `ratePerUnit` adds nothing.
        for (float warmed = 0; settings.prewarm && warmed < settings.lifetime.max; warmed += warmUpStep) {
            emitOver(warmUpStep);
            advance(warmUpStep);
        }
    }
    emitOver(Time::delta());
    elapsed_ += Time::delta();
    if (!settings.looping && Time::reached(elapsed_, settings.duration)) emitting_ = false;
}

/// Spreads the new particles along the way that the node has come, so that a fast one leaves no gaps.
void ParticleSystem::emitOver(float seconds) {
    // Points from the node's present position back to its last one.
    const Vec2 back = std::exchange(lastPosition_, node().position()) - node().position();
    owed_ += settings.rate * seconds;
    if (settings.ratePerUnit > 0) {
        // Travel is measured in the node's units: 4 world units count as 2 when the node is scaled
        // by 2.
        owed_ += settings.ratePerUnit * glm::length(node().worldTransform().inverse().vector(back));
    }
    // Bounds the loop below after a long frame or a big jump.
    owed_ = std::min(static_cast<float>(mostParticles), owed_);
    // The fraction is carried over: 30 a second at 60 frames a second owes 0.5 a frame, so one
    // particle appears every second frame.
    for (; owed_ >= 1; --owed_) emit({0, 0}, settings.followsNode ? Vec2{0, 0} : back * random_.value());
}

void ParticleSystem::emit(Vec2 spot, Vec2 worldShift) {
    // `owed_` falls even when nothing is emitted here, so no backlog builds up at the limit.
    if (settings.sprites.empty() || particleCount() >= mostParticles) return;
    const Affine space = settings.followsNode ? Affine{} : node().worldTransform();
    const Vec2 scatter{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
    const Vec2 heading = directionOf(pick(settings.direction));
    Color color = startColor;
    if (!settings.palette.empty()) color = color * settings.palette[random_.range(0, countOf(settings.palette))];
    // Initialisers run from top to bottom, so changing their order also changes which random
    // number each value gets from the same seed.
    particles_.push_back({.position = space.point(spot + scatter * settings.area * shapeScale) + worldShift,
                          .velocity = space.vector(heading * pick(settings.speed)),
                          .color = color,
                          .scale = glm::length(space.yAxis),
                          .size = pick(settings.size),
                          .rotation = pick(settings.rotation),
                          .spin = pick(settings.spin),
                          .lifetime = pick(settings.lifetime),
                          .age = 0,
                          .sprite = random_.range(0, countOf(settings.sprites))});
}

void ParticleSystem::advance(float seconds) {
    // Exponential decay makes drag independent of the frame rate: two short steps keep as much
    // speed as one of their combined length.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    std::vector<RayHit> hits;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.rotation += particle.spin * seconds;
        // Gravity is given in the node's units, so it grows with the scale the particle was born
        // with.
        particle.velocity.y -= settings.gravity * particle.scale * seconds;
        particle.velocity *= keptSpeed;
        const Vec2 step = particle.velocity * seconds;
        if (settings.collidesWith != 0 && step != Vec2{0, 0}) {
            // The ray covers just this step, so a fast particle can't skip over a thin collider. A
            // hit sets the age to the lifetime, which gets the particle erased below.
            if (const RayHit hit =
                    Physics::raycast(particle.position, step, glm::length(step), settings.collidesWith)) {
                hits.push_back(hit);
                particle.age = particle.lifetime;
            }
        }
        particle.position += step;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Listeners may clear or switch off this system, so they are told only now.
    for (const RayHit& hit : hits) {
        // Each hit was valid when it was stored, but a listener told of an earlier one may have
        // removed the node since.
        if (!hit) continue;
        Node& other = hit.node();
        collided.raise(other, hit.point);
        node().send("onParticleHit", [&](Component& component) { component.onParticleHit(other); });
        other.send("onParticleHit", [&](Component& component) { component.onParticleHit(node()); });
    }
}

void ParticleSystem::draw(Batch& batch) const {
    if (!settings.followsNode) batch.useWorldSpace();
    if (settings.glows) batch.ignoreDarkness();
    for (const Particle& particle : particles_) {
        // The sprite drawn at birth is the starting frame: from 2, at 10 frames a second and age
        // 0.35, frame 5 of 4 sprites shows sprite 1.
        const int frame = particle.sprite + static_cast<int>(particle.age * settings.frameRate);
        const Sprite& picture = settings.sprites[frame % countOf(settings.sprites)];
        if (!picture) continue;
        const float spent = particle.age / particle.lifetime;
        Color color = particle.color * mix(Color::white(), settings.endTint, spent);
        // The comparisons also rule out division by zero when a fade is 0. With `fadeOut` at 0.4,
        // a particle with 0.2 of its life left has half its alpha.
        if (spent < settings.fadeIn) color.a *= spent / settings.fadeIn;
        if (1 - spent < settings.fadeOut) color.a *= (1 - spent) / settings.fadeOut;

        const Rect bounds = picture.bounds();
        const float size = particle.size * particle.scale * mix(1.f, settings.growth, spent);
        // Scales the longer side to `size`: a sprite 2 by 1 at size 0.2 is scaled by 0.1.
        Affine placement =
            Affine::of(particle.position, settings.alongPath ? angleOf(particle.velocity) : particle.rotation,
                       Vec2(size / std::max(bounds.size().x, bounds.size().y)));
        // Puts the middle of the sprite's bounds, not its origin, on the particle, so that it
        // spins about its middle.
        placement.origin -= placement.vector(bounds.centre());
        batch.placed(picture, placement, color);
    }
}

}  // namespace oakhallow
