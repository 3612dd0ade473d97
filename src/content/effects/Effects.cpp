/*
 * Turns an effect's kind into a configured component. `recipeOf` looks up a plain description, and
 * `addEffect` copies it into a new `EfektNaRozwalanie`, fetching the particle, sound and debris
 * templates that it names. Nothing is played here; the component only receives its settings, which
 * the caller may still change through the returned reference. `addLight` is separate and builds a
 * small light node.
 */
#include "content/effects/Effects.h"

#include "content/sounds/Sounds.h"
#include "effects/Global_Kolors.h"
#include "effects/Rand_play_tween.h"
#include "flow/LevelSwitches.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"

namespace oakhallow {

namespace {

// The shakes are listed from weak to strong: both numbers grow from `nudge` through `jolt` to
// `quake`.
constexpr ShakePreset nudge{0.025f, 0.15f};
constexpr ShakePreset jolt{0.06f, 0.25f};
constexpr ShakePreset quake{0.13f, 0.45f};

// What an effect needs, with defaults for what it leaves out: an empty optional means no sound,
// shake, smoke or splash. The order of the fields matters, because the short rows of `recipeOf`
// fill them by position.
struct Recipe {
    std::vector<Particles> particles;
    std::optional<Sfx> sound;
    float volume = 1;
    int soundPool = 1;
    std::optional<ShakePreset> shake;
    const char* debris = nullptr;  ///< A part of effects/debris.svg.
    // Smoke and splash end up in one colour field of the component, so a recipe should set at most
    // one of them.
    std::optional<Color> smoke;
    std::optional<Color> splash;
    HapticPreset haptic = HapticPreset::None;
};

// The chips are listed twice on purpose of amount: two entries go into the component's particle
// list. The volume stays at its default of 1.
Recipe boxBreak(Particles chips, Sfx sound, const char* debris, std::uint32_t smoke) {
    return {.particles = {chips, chips},
            .sound = sound,
            .soundPool = 2,
            .shake = nudge,
            .debris = debris,
            .smoke = Color::hex(smoke)};
}

// The switch has no default branch, so a compiler that warns about unhandled enumerators can point
// out an `Fx` without a recipe.
Recipe recipeOf(Fx effect) {
    using P = Particles;
    using enum HapticPreset;
    switch (effect) {
        // In the short rows the values after the particles are sound, volume and sound pool.
        // `WoodHit` plays at volume 0.6 from the default pool 1, and `BoxSlide` further down at
        // 0.4 from pool 2.
        case Fx::WoodHit: return {{P::Splinters}, Sfx::WoodHit, 0.6f};
        case Fx::StoneHit: return {{P::StoneChips}, Sfx::StoneHit, 0.6f};
        case Fx::BrickHit: return {{P::BrickChips}, Sfx::StoneHit, 0.6f};
        case Fx::MetalHit: return {{P::Sparks}, Sfx::MetalHit, 0.5f};
        case Fx::WoodBreak: return boxBreak(P::Splinters, Sfx::WoodBreak, "plank", 0xe8cfa4);
        case Fx::StoneBreak: return boxBreak(P::StoneChips, Sfx::StoneBreak, "stone", 0xd5dae0);
        case Fx::BrickBreak: return boxBreak(P::BrickChips, Sfx::StoneBreak, "brick", 0xe8b8a0);
        case Fx::MetalBreak: return boxBreak(P::MetalShards, Sfx::MetalBreak, "plate", 0xc0cede);

        // Shakes without particles or sound.
        case Fx::BlockLand: return {.shake = nudge};
        case Fx::BlockWhoosh: return {{P::SoftSmoke}, Sfx::Whip, 0.5f};
        case Fx::BoxSlide: return {{P::SoftSmoke}, Sfx::Slide, 0.4f, 2};
        case Fx::BoxSettle: return {{P::Dust}, Sfx::StoneSmall, 0.5f, 2};
        case Fx::RoofLand:
            return {.particles = {P::DustRing, P::Confetti, P::Sparkles},
                    .sound = Sfx::Impact,
                    .soundPool = 2,
                    .shake = jolt,
                    .haptic = Success};
        case Fx::DecorBreak: return {{P::Dust, P::Splinters}, Sfx::WoodBreak, 0.5f, 2};
        case Fx::GlassBreak: return {{P::Dust, P::IceShards}, Sfx::GlassBreak, 0.6f, 2};
        case Fx::GrassBreak: return {{P::Leaves}, Sfx::Leaves, 0.4f};

        case Fx::SwordHit: return {{P::Sparks}, Sfx::SwordHit, 0.4f};
        case Fx::ArrowHitWall: return {{P::Pow}, Sfx::ArrowHit, 0.4f};
        case Fx::ArrowHitUnit: return {{P::Pow}, Sfx::ArrowHit, 0.6f};
        case Fx::CannonballHit:
            return {.particles = {P::Dust, P::Pow, P::Sparks}, .sound = Sfx::Impact, .shake = nudge};
        case Fx::RockHit:
            return {.particles = {P::Dust, P::StoneChips}, .sound = Sfx::Crush, .volume = 0.8f, .shake = nudge};
        case Fx::HeavyImpact:
            return {.particles = {P::DustRing, P::StoneChips, P::Pow},
                    .sound = Sfx::Impact,
                    .shake = jolt,
                    .haptic = MediumImpact};
        // The bare `HeavyImpact` below is the haptic preset brought in by `using enum`, not
        // `Fx::HeavyImpact`, which needs its prefix.
        case Fx::Explosion:
            return {.particles = {P::Explosion},
                    .sound = Sfx::Explosion,
                    .soundPool = 2,
                    .shake = quake,
                    .haptic = HeavyImpact};
        case Fx::FireHit: return {{P::FireBurst}, Sfx::Fire, 0.7f};
        // Tar and mud share the `Splash` particles and differ in colour and volume.
        case Fx::TarSplash: return {.sound = Sfx::Splat, .volume = 0.6f, .splash = Color::hex(0x3a2c40)};
        case Fx::MudSplash: return {.sound = Sfx::Splat, .volume = 0.7f, .splash = Color::hex(0x8a5f3a)};
        case Fx::IceBurst: return {{P::IceShards}, Sfx::IceBreak, 0.8f};
        case Fx::MagicCast: return {{P::Magic}, Sfx::Spell, 0.6f};
        case Fx::MagicHit: return {{P::Magic, P::Pow}, Sfx::SpellHit, 0.6f};
        case Fx::LightningStrike: return {.particles = {P::Zap}, .sound = Sfx::Zap, .soundPool = 3, .shake = jolt};

        case Fx::UnitHurt: return {{P::Pow}};
        case Fx::UnitDeath: return {{P::Dust, P::Stars}};
        case Fx::DragonDeath: return {.particles = {P::FireBurst, P::Dust, P::Stars}, .shake = nudge};
        case Fx::MachineHit: return {{P::Splinters}, Sfx::WoodHit, 0.5f};
        case Fx::MachineBreak:
            return {.particles = {P::Explosion, P::Splinters, P::MetalShards},
                    .sound = Sfx::Explosion,
                    .volume = 0.8f,
                    .soundPool = 2,
                    .shake = jolt,
                    .debris = "plank"};
        case Fx::LadderBreak: return {.particles = {P::Splinters, P::Dust}, .sound = Sfx::WoodBreak, .debris = "plank"};

        case Fx::Appear: return {{P::Dust, P::Sparkles}, Sfx::Puff, 0.7f};
        case Fx::PickUp: return {.particles = {P::Sparkles, P::Stars}, .sound = Sfx::PickUp, .haptic = LightImpact};
        case Fx::Hearts: return {{P::Hearts}};
    }
    // Reached for a value without a case. The empty recipe still yields a component, but one with
    // no particles, sound or shake.
    return {};
}

/// A chunk that bounces about, shrinks away and returns to its pool.
Ref<Node> debris(const std::string& part) {
    return makeTemplate("Debris " + part, [&](Node& root) {
        root.setLayer(Layer::Debris);
        root.add<Body>().angularDamping = 1;
        root.add<Collider>().box({0.2f, 0.13f});
        // Must outlast the shrinking: the longest delay of 1.8 plus the 0.3 of the tween makes
        // 2.1, just under 2.2. A shorter time would make chunks vanish while still visible.
        root.add<UsunZPooliPoCzasie>().TimeToDespawen = 2.2f;

        // The picture is a child so that shrinking it leaves the body and collider on the root at
        // their full size.
        Node& picture = root.addChild("Picture");
        addSprite(picture, "effects/debris#" + part, SortingLayer::Foreground);
        auto& shrink = picture.add<Rand_play_tween>();
        shrink.RandDeley = {1.3f, 1.8f};
        shrink.myTween = [](Node& node) {
            // A chunk reused from the pool still has the scale of 0 that its last shrink left, so
            // it is restored first.
            node.setLocalScale(1);
            return tweenScale(node, 0, 0.3f).ease(Ease::InBack);
        };
    });
}

}  // namespace

EfektNaRozwalanie& addEffect(Node& node, Fx kind) {
    const Recipe recipe = recipeOf(kind);
    auto& effect = node.add<EfektNaRozwalanie>();
    for (const Particles burst : recipe.particles) effect.PartsToSpam.push_back(particles(burst));
    if (recipe.sound) effect.AudioToPlay = sound(*recipe.sound);
    effect.AudiVolume = recipe.volume;
    effect.KtoryAudioSource = recipe.soundPool;
    effect.ShakeEfekt = recipe.shake;
    // The presence of a smoke colour is what switches the smoke on.
    effect.SpamSoftDym = recipe.smoke.has_value();
    if (recipe.splash) effect.PartikleToSpamIKolorowania = particles(Particles::Splash);
    // Smoke comes first, then splash, then white. `WoodBreak` takes its smoke colour, `TarSplash`
    // has no smoke and takes its splash colour, and `WoodHit` has neither and gets white.
    effect.KolorPartikli = recipe.smoke.value_or(recipe.splash.value_or(Color::white()));
    effect.Wibracje = recipe.haptic != HapticPreset::None;
    effect.HapticTypeT = recipe.haptic;
    // Without a debris part these launch settings keep the component's own defaults.
    if (recipe.debris) {
        effect.SpamObiekt = effect.RandomDirection = true;
        effect.ObiektToSpam = debris(recipe.debris);
        effect.ForceOdrzut = {2.5f, 4};
        effect.RandAngle = {30, 150};
        effect.RotRandVelocity = {-3, 3};
    }
    return effect;
}

// The light and its `MyLight` sit on one new child node and are linked here. The alpha is lowered
// to 0.6 while the other colour channels keep their defaults; the caller can adjust them through
// the returned light.
Light& addLight(Node& parent, Vec2 position, float radius) {
    Node& node = parent.addChild("Light", position);
    auto& light = node.add<Light>();
    light.radius = radius;
    light.color.a = 0.6f;
    node.add<MyLight>().MyLight2D = light;
    return light;
}

}  // namespace oakhallow
