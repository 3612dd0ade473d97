#pragma once

#include "effects/EfektNaRozwalanie.h"
#include "platform/render/ParticleSystem.h"

namespace oakhallow {

class Klocek;
class Light;
struct GameScene;

/// Ready-made effects, each with its particles, sound, shake, debris and haptic pulse.
enum class Fx {
    // Boxes, by family of material.
    WoodHit,
    StoneHit,
    BrickHit,
    MetalHit,
    WoodBreak,
    StoneBreak,
    BrickBreak,
    MetalBreak,
    // Building.
    BlockLand,
    BlockWhoosh,
    BoxSlide,
    BoxSettle,
    RoofLand,
    DecorBreak,
    GlassBreak,
    GrassBreak,
    // Weapons.
    SwordHit,
    ArrowHitWall,
    ArrowHitUnit,
    CannonballHit,
    RockHit,
    HeavyImpact,
    Explosion,
    FireHit,
    TarSplash,
    MudSplash,
    IceBurst,
    MagicCast,
    MagicHit,
    LightningStrike,
    // Units.
    UnitHurt,
    UnitDeath,
    DragonDeath,
    MachineHit,
    MachineBreak,
    LadderBreak,
    // Good news.
    Appear,
    PickUp,
    Hearts,
};

/// Adds the effect to `node`; change its fields afterwards as you like.
EfektNaRozwalanie& addEffect(Node& node, Fx effect);

/// Particle effects. In the world they are about a cell or two across.
enum class Particles {
    // Bursts.
    SoftSmoke,
    Dust,
    DustRing,
    Splinters,
    StoneChips,
    BrickChips,
    MetalShards,
    Sparks,
    Pow,
    Stars,
    Leaves,
    Explosion,
    Muzzle,
    FireBurst,
    Splash,
    IceShards,
    Magic,
    Zap,
    Sparkles,
    Hearts,
    Confetti,
    // Sparks that emit for a moment wherever their node is moved.
    Welding,
    // These loop until they are stopped.
    Frost,
    Smoke,
    Twinkle,
    Drizzle,
    // Pours along the node's x axis for half a second.
    TarPour,
};

/// The template of an effect, to be spawned from the pool "Part". Its root carries the `ParticleSystem`.
Ref<Node> particles(Particles kind);

/// Builds the effect as a child of `parent`. A looping one plays whenever it is shown; any other waits for `play`,
/// unless `playOnEnable` is set. On the canvas a `scale` of about 200 suits a card.
ParticleSystem& addParticles(Node& parent, Particles kind, float scale = 1);

enum class Tail { Arrow, Smoke, Fire, Magic, Mud };

/// The template of a tail, for `SpamOgon`.
Ref<Node> tail(Tail kind);

/// Gives a pooled projectile a tail.
void addTail(Node& projectile, Tail kind);

/// A warm light whose intensity follows the colour theme.
Light& addLight(Node& parent, Vec2 position = {0, 0}, float radius = 1.2f);

/// Lets grass, moss and ivy grow on the block's boxes. Call it once the block has all its boxes.
void addVegetation(Klocek& block);

/// Makes sparks run along the block's seams when it is placed. Call it once the block has all its boxes.
void addWelding(Klocek& block);

/// The sky, the weather, the landscape, the edge ripple, and the helper asset's particles.
void addScenery(GameScene& scene);

}  // namespace oakhallow
