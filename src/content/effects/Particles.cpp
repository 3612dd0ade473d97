/*
 * Turns a kind of particle effect or projectile tail into nodes. Small recipe functions return
 * plain settings, layersOf() combines them for a kind, and build() makes particle systems of the
 * list, the first on the root and the others on children. particles() wraps the result in a
 * template, addParticles() puts it straight below an existing node, and tail() joins a trail with
 * particles shed on the way. Recipes called with a count of 0 go through stream() or
 * alongTheWay(), which set a rate instead of a burst.
 */
#include <fmt/core.h>

#include "audio/SoundHooks.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "effects/ParticleHooks.h"
#include "platform/render/Lines.h"
#include "shared/Layers.h"

namespace oakhallow {

namespace {

/// The systems that make up one effect, from back to front.
using Layers = std::vector<ParticleSettings>;

constexpr Color gold = Color::hex(0xffd95a);
constexpr Color cream = Color::hex(0xfff6c9);
constexpr Color ember = Color::hex(0xff8a2a);
constexpr Color dust = Color::hex(0xeadcc0);
constexpr Color soot = Color::hex(0x6a6072);
constexpr Color frost = Color::hex(0xc8f1ff);
constexpr Color violet = Color::hex(0xc58bff);
constexpr Color tar = Color::hex(0x3a2c40);
constexpr Color mud = Color::hex(0x8a5f3a);
constexpr Range anyAngle{0, 360};
// Angles are in degrees, counted from the right, with 90 straight up, so this leaves 25 degrees
// free above the horizon on either side.
constexpr Range upwards{25, 155};

std::vector<Sprite> art(const char* part) { return {sprite(std::string("effects/particles#") + part)}; }

ParticleSettings puffs(int count, Color color, float size, float speed, Range direction = anyAngle) {
    return {.sprites = art("puff"),
            .palette = {color},
            .burst = count,
            .area = {0.2f, 0.15f},
            .lifetime = {0.35f, 0.65f},
            .size = {size * 0.6f, size},
            .growth = 1.6f,
            .speed = {speed * 0.4f, speed},
            .direction = direction,
            .rotation = {-40, 40},
            .spin = {-50, 50},
            .gravity = -0.8f,
            .drag = 4,
            .fadeOut = 0.7f};
}

// Leaves pass a gravity of 6 and stars 7 in place of the default 12, so they come down more slowly
// from the same throw.
ParticleSettings chips(const char* part, int count, float size, float gravity = 12) {
    return {.sprites = art(part),
            .burst = count,
            .area = {0.25f, 0.25f},
            .lifetime = {0.5f, 0.8f},
            .size = {size * 0.6f, size},
            .speed = {1.5f, 3.6f},
            .direction = upwards,
            .rotation = anyAngle,
            .spin = {-500, 500},
            .gravity = gravity,
            .fadeOut = 0.25f};
}

ParticleSettings sparks(int count, Color color, float speed) {
    return {.sprites = art("streak"),
            .palette = {color, cream},
            .burst = count,
            .lifetime = {0.18f, 0.38f},
            .size = {0.16f, 0.28f},
            .growth = 0.3f,
            .speed = {speed * 0.5f, speed},
            .alongPath = true,
            .gravity = 5,
            .drag = 3,
            .glows = true};
}

/// One shape that swells and is gone.
ParticleSettings flash(const char* part, Color color, float size, float lifetime) {
    // The factors 0.4 and 2.5 multiply to 1, so `size` is the size at the end: the explosion's
    // ring starts at 0.88 and swells to 2.2. Changing one factor alone changes the final size.
    return {.sprites = art(part),
            .palette = {color},
            .burst = 1,
            .lifetime = {lifetime},
            .size = {size * 0.4f},
            .growth = 2.5f,
            .rotation = anyAngle,
            .fadeOut = 0.6f,
            .glows = true};
}

ParticleSettings glints(int count, Color color, float speed, const char* part = "sparkle") {
    return {.sprites = art(part),
            .palette = {color, Color::white()},
            .burst = count,
            .area = {0.3f, 0.3f},
            .lifetime = {0.45f, 0.85f},
            .size = {0.14f, 0.3f},
            .growth = 0.2f,
            .speed = {speed * 0.3f, speed},
            .spin = {-120, 120},
            .gravity = -0.4f,
            .drag = 3,
            .glows = true};
}

ParticleSettings flames(int count, float size, float speed) {
    return {.sprites = art("flame"),
            .burst = count,
            .area = {0.22f, 0.2f},
            .lifetime = {0.3f, 0.55f},
            .size = {size * 0.6f, size},
            .growth = 0.25f,
            .speed = {speed * 0.3f, speed},
            .rotation = {-14, 14},
            .gravity = -4,
            .drag = 3,
            .fadeIn = 0.1f,
            .endTint = Color::hex(0xff7060),
            .glows = true};
}

ParticleSettings drops(int count, Color color) {
    return {.sprites = art("drop"),
            .palette = {color},
            .burst = count,
            .area = {0.2f, 0.05f},
            .lifetime = {0.35f, 0.6f},
            .size = {0.12f, 0.22f},
            .growth = 0.5f,
            .speed = {1.4f, 3.2f},
            .direction = upwards,
            .alongPath = true,
            .gravity = 11,
            .fadeOut = 0.2f};
}

ParticleSettings hearts() {
    return {.sprites = art("heart"),
            .burst = 5,
            .area = {0.4f, 0.2f},
            .lifetime = {0.8f, 1.3f},
            .size = {0.12f, 0.2f},
            .growth = 1.3f,
            .speed = {0.5f, 1.2f},
            .direction = {55, 125},
            .rotation = {-15, 15},
            .drag = 0.8f,
            .fadeIn = 0.1f,
            .glows = true};
}

ParticleSettings confetti() {
    return {.sprites = art("confetti"),
            .palette = {gold, Color::hex(0xff6f9f), Color::hex(0x5db4ea), Color::hex(0x7ecb4f), violet},
            .burst = 36,
            .lifetime = {1.1f, 1.9f},
            .size = {0.09f, 0.16f},
            .speed = {2, 7},
            .direction = upwards,
            .rotation = anyAngle,
            .spin = {-600, 600},
            .gravity = 4,
            .drag = 2.6f,
            .fadeOut = 0.25f,
            .glows = true};
}

/// The same particles as a steady stream: endless, or for `duration` seconds.
ParticleSettings stream(ParticleSettings settings, float rate, float duration = 0) {
    settings.burst = 0;
    settings.rate = rate;
    // The system gets a cycle length even when it is endless, namely the longest lifetime: Smoke
    // loops with 0.65, taken from puffs.
    settings.looping = duration == 0;
    settings.duration = settings.looping ? settings.lifetime.max : duration;
    return settings;
}

ParticleSettings over(Vec2 area, ParticleSettings settings) {
    settings.area = area;
    return settings;
}

/// Sparks wherever the node is taken, and none while it rests.
ParticleSettings alongTheWay(ParticleSettings settings, float perUnit) {
    // Emission follows the distance covered: at 26 per unit, a weld that moves 2 units sheds about
    // 52 sparks. A burst left in would also emit at rest.
    settings.burst = 0;
    settings.area = {0.04f, 0.04f};
    settings.ratePerUnit = perUnit;
    // Emission ends after this time unless the caller turns looping on, as tail() does after
    // build().
    settings.duration = 1.2f;
    return settings;
}

// Half a second at 45 per second gives about 22 drops, and the last of them is gone 1.9 seconds
// after the start. The negative angles throw them to the right and slightly down.
ParticleSettings tarPour() {
    return {.sprites = art("drop"),
            .palette = {tar},
            .rate = 45,
            .duration = 0.5f,
            .lifetime = {1.4f},
            .size = {0.18f, 0.28f},
            .speed = {0.9f, 1.3f},
            .direction = {-25, -10},
            .alongPath = true,
            .gravity = 9,
            .fadeOut = 0.05f};
}

ParticleSettings drizzle() {
    return {.sprites = art("streak"),
            .palette = {Color::hex(0xa9d4ff, 0.8f)},
            .rate = 30,
            .looping = true,
            .area = {0.9f, 0},
            .lifetime = {0.3f, 0.45f},
            .size = {0.18f},
            .speed = {3, 4},
            .direction = {-94},
            .alongPath = true,
            .glows = true};
}

Layers layersOf(Particles kind) {
    using enum Particles;
    // Each case gives at least one layer, and callers rely on that, since build() and
    // addParticles() both read the first. Putting another layer in front changes more than the
    // drawing order: it also changes which system sits on the root and whose looping flag
    // addParticles() reads.
    switch (kind) {
        case SoftSmoke: return {puffs(4, Color::white().withAlpha(0.75f), 0.28f, 1.3f)};
        case Dust: return {puffs(6, dust, 0.3f, 1.6f)};
        // Two flat fans, one to the right and one to the left, push ten puffs out along the ground
        // and none up the middle.
        case DustRing: return {puffs(5, dust, 0.3f, 3.6f, {0, 14}), puffs(5, dust, 0.3f, 3.6f, {166, 180})};
        case Splinters: return {chips("splinter", 4, 0.22f)};
        case StoneChips: return {chips("stone", 4, 0.15f)};
        case BrickChips: return {chips("brick", 4, 0.15f)};
        case MetalShards: return {chips("metal", 4, 0.16f)};
        case Sparks: return {sparks(7, gold, 5)};
        case Pow: return {flash("burst", cream, 0.45f, 0.14f)};
        case Stars: return {chips("star", 4, 0.2f, 7)};
        case Leaves: return {chips("leaf", 4, 0.16f, 6)};
        case Explosion:
            return {puffs(9, soot, 0.7f, 3.4f), flames(12, 0.7f, 4), sparks(14, ember, 9),
                    flash("burst", gold, 1.7f, 0.2f), flash("ring", cream, 2.2f, 0.3f)};
        case Muzzle: return {puffs(5, Color::hex(0xe6e2ea), 0.28f, 1.5f), flash("burst", gold, 0.6f, 0.12f)};
        case FireBurst: return {puffs(3, soot, 0.3f, 1), flames(8, 0.4f, 2.2f), sparks(5, ember, 4)};
        case Splash: return {drops(9, Color::white())};
        case IceShards:
            return {chips("ice", 7, 0.22f), glints(6, frost, 2.5f, "snowflake"), flash("ring", frost, 1, 0.25f)};
        case Magic: return {glints(9, violet, 2.6f), flash("ring", violet, 0.8f, 0.25f)};
        case Zap: return {glints(5, gold, 3.5f, "bolt"), sparks(8, frost, 6), flash("glow", frost, 2, 0.2f)};
        case Sparkles: return {glints(12, gold, 2.8f)};
        case Hearts: return {hearts()};
        case Confetti: return {confetti()};
        case Welding: return {alongTheWay(sparks(0, gold, 2.6f), 26), alongTheWay(glints(0, gold, 0), 7)};
        case Frost: return {stream(over({0.45f, 0.6f}, glints(0, frost, 0.3f, "snowflake")), 7)};
        case Smoke: return {stream(puffs(0, soot.withAlpha(0.6f), 0.22f, 0.3f), 7)};
        case Twinkle: return {stream(over({0.7f, 0.7f}, glints(0, gold, 0.2f)), 6)};
        case Drizzle: return {drizzle()};
        case TarPour: return {tarPour()};
    }
    return {};
}

/// Puts the first layer on `root` and the others below it, and lends the root a duration that outlasts them all.
ParticleSystem& build(Node& root, const Layers& layers, bool playOnEnable) {
    for (const ParticleSettings& settings : layers) {
        // The loop variable has to stay a reference: the address test knows the first element by
        // its place in the vector, and a copy would never match.
        Node& node = &settings == &layers.front() ? root : root.addChild("Layer");
        auto& system = node.add<ParticleSystem>();
        system.settings = settings;
        system.playOnEnable = playOnEnable;
    }
    ParticleSystem& first = *root.get<ParticleSystem>();
    // A burst is emitted at once, but the root has to run until the slowest layer is done. In
    // IceShards the chips live 0.8 at most and the snowflakes 0.85, so the root gets 0.85. Effects
    // whose first layer has no burst keep the duration from their recipe.
    if (first.settings.burst > 0) {
        first.settings.duration =
            std::ranges::max(layers, {}, [](const auto& s) { return s.lifetime.max; }).lifetime.max;
    }
    return first;
}

void addWeldingSound(Node& root) {
    auto& crackle = root.add<OnEnablePlaySound>();
    crackle.Sound = sound(Sfx::Weld);
    crackle.Zrodlo = 3;
    crackle.TakePosition = true;
    crackle.Volume = 0.35f;
}

struct TailLook {
    Color color;
    float width;
    float time;
    std::optional<ParticleSettings> particles;
};

// Arrow leaves the switch and shares the last return with any value that has no case. The particle
// counts are 0 because tail() passes them through alongTheWay(), which sets a rate per distance.
TailLook lookOf(Tail kind) {
    switch (kind) {
        case Tail::Arrow: break;
        case Tail::Smoke:
            return {Color::white().withAlpha(0.35f), 0.16f, 0.25f, puffs(0, Color::hex(0xe6e2ea, 0.6f), 0.16f, 0.2f)};
        case Tail::Fire: return {ember.withAlpha(0.7f), 0.24f, 0.2f, flames(0, 0.28f, 0.3f)};
        case Tail::Magic: return {violet, 0.16f, 0.3f, glints(0, violet, 0.4f)};
        case Tail::Mud: return {mud.withAlpha(0.6f), 0.14f, 0.18f, puffs(0, mud, 0.09f, 0.3f)};
    }
    return {Color::white().withAlpha(0.6f), 0.05f, 0.16f, std::nullopt};
}

}  // namespace

Ref<Node> particles(Particles kind) {
    return makeTemplate(fmt::format("Particles {}", static_cast<int>(kind)), [kind](Node& root) {
        root.setLayer(Layer::Effects);
        build(root, layersOf(kind), true);
        if (kind == Particles::Welding) addWeldingSound(root);
        // Has to follow build(), since it collects the systems that exist at this moment.
        root.add<Partikle>().PartikleZesaw = root.getAllInChildren<ParticleSystem>();
    });
}

ParticleSystem& addParticles(Node& parent, Particles kind, float scale) {
    Node& root = parent.addChild("Particles");
    // The test looks at the new child, so it relies on addChild() handing down the parent's layer.
    // Effects on the interface stay on its layer, and the others move to the effects layer.
    if (root.layer() != Layer::Ui) root.setLayer(Layer::Effects);
    root.setLocalScale(scale);
    const Layers layers = layersOf(kind);
    // Looping effects start by themselves, while bursts wait to be played: Twinkle passes true,
    // Sparkles false. A caller that wants a burst on enabling sets playOnEnable on the returned
    // system.
    return build(root, layers, layers.front().looping);
}

Ref<Node> tail(Tail kind) {
    return makeTemplate(fmt::format("Tail {}", static_cast<int>(kind)), [kind](Node& root) {
        const TailLook look = lookOf(kind);
        root.setLayer(Layer::Effects);
        auto& trail = root.add<TrailRenderer>();
        trail.sortingLayer = SortingLayer::Characters;
        trail.sortingOrder = -1;
        trail.look.tint = look.color;
        trail.width = look.width;
        trail.time = look.time;

        auto& follower = root.add<PartOgon>();
        // Takes the longest particle lifetime where there is one. In the kinds with particles that
        // also covers the trail: for Fire it is 0.55, against a trail time of 0.2.
        follower.timeToWylacz = look.particles ? look.particles->lifetime.max : look.time;
        if (look.particles) {
            follower.Part = build(root.addChild("Particles"), {alongTheWay(*look.particles, 6)}, false);
            // Comes after build(), which writes the settings into the system, and lifts the limit
            // of 1.2 from alongTheWay(), so that long flights go on shedding particles.
            follower.Part->settings.looping = true;
            follower.Part->sortingLayer = SortingLayer::Characters;
        }
        // Smoke hands its trail over in a field of its own and gets one more component that refers
        // to it; the other kinds are finished here.
        if (kind != Tail::Smoke) {
            follower.Trail = trail;
            return;
        }
        follower.Smoke_Trail = trail;
        auto& order = root.add<TrailSmokeTrail_SetOrder>();
        order.SmokeTrailSkr = trail;
        order.Layer = "Inside";
    });
}

void addTail(Node& projectile, Tail kind) {
    projectile.add<SpamOgon>().PrefabToSpam = tail(kind);
    // Fire also gets the endless Smoke effect, so its projectile refers to two templates.
    if (kind == Tail::Fire) projectile.add<PartiklePocisk>().Partikle = {particles(Particles::Smoke)};
}

}  // namespace oakhallow
