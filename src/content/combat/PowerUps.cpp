// The special blocks. Each hovers where it appears until the player takes hold of it, and none harms the castle.

#include "combat/Balls.h"
#include "combat/Bomba.h"
#include "combat/HitTriggers.h"
#include "combat/SetParamFromStoreItems.h"
#include "combat/SpecialBlocks.h"
#include "content/castle/Blocks.h"
#include "content/combat/CombatBlocks.h"
#include "content/combat/Parts.h"
#include "content/sounds/Sounds.h"
#include "effects/ParticleHooks.h"
#include "platform/animation/Animator.h"
#include "platform/render/Lines.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

using enum ItemsName;

// Both references point into the node tree that is being built, so this is for use within a
// builder and not for keeping.
struct Hovering {
    Klocek& block;
    Node& load;  ///< Carries the picture and the weapon.
};

// Sets up what the power-ups have in common: a block without gravity on the root, and below it a
// load with the swinging picture. The caller then adds the weapon to the load and says what
// happens on touch or release.
Hovering addHovering(Node& root, ItemsName item, const std::string& art) {
    // Key times are fractions of the length, so the picture swings from -4 to 4 degrees in 0.6
    // seconds and back in another 0.6. It ends on the angle it began with, which keeps the loop
    // from jumping.
    static const AnimationSet hover{{{.name = "Hover",
                                      .seconds = 1.2f,
                                      .loop = true,
                                      .tracks = {{"Picture", Channel::Angle, {{0, -4}, {0.5f, 4}, {1, -4}}}}}}};
    Klocek& block = addBlock(root, {.kind = BlockKind::Consumable, .rotates = false});
    block.NieWykrywajWrogowNaOsadzenie = true;
    // Zero gravity is what makes the block hover. Bombs get a new gravity scale for their first
    // touch in buildBomb.
    root.get<Body>()->gravityScale = 0;

    Node& load = root.addChild("Load");
    load.setLayer(Layer::PlayerShot);
    addPicture(load, "Picture", "powerups/" + art, {0, 0}, 1, SortingLayer::Foreground);
    load.add<Animator>(hover);
    // The stats are given the load node rather than a component, so the weapon can be added to
    // that node afterwards. A weapon put on another node would not be in the list.
    addItemStats(root, item, {load});
    return {block, load};
}

// Bombs fall when they are let go.

struct Blast {
    const char* name;
    DamageKind kind;
    Color colour;
    Fx effect;
    float radius;
};

// Built with a trigger of radius 1 whatever the design says. The design's own radius is handed to
// the spawner as SizeBomba in buildBomb, so change the size there or in the Blast constants.
Ref<Node> blastTemplate(const Blast& design) {
    return makeTemplate(design.name, [&](Node& root) {
        addShotBody(root, Team::Castle, 1);
        auto& blast = root.add<Bomba>();
        blast.MyId = Team::Castle;
        blast.WarstwyKtoreWidzi = Mask::Enemies;
        blast.RodzajOBrazenia = design.kind;
        blast.ForceToOdrzut = {3, 5};
        blast.StartColor = design.colour;
        blast.SpriteR = addSprite(root, "combat/blast", SortingLayer::Effects, -1);
        // Unlit, so the flash keeps its own colour whatever the light around it.
        blast.SpriteR->look.lit = false;
        addChildEffect(root, design.effect).OnEnableRozwal = true;
    });
}

// The block supplies the fall and the load supplies the fuse: its trigger, 0.3 in radius, looks
// out for terrain and enemies, and the blast is a separate template that the fuse holds.
void buildBomb(Node& root, ItemsName item, const std::string& art, const Blast& blast) {
    const auto [block, load] = addHovering(root, item, art);
    block.ZmienGrawitacjeOnFirstTouch = true;
    // Replaces the zero set by addHovering.
    block.NewGravityScale = 1.5f;
    load.add<Collider>().circle(0.3f).asTrigger();
    auto& fuse = load.add<BombaSpamer>();
    fuse.WarstwaZKtoraKoliduje = Mask::Terrain | Mask::Enemies;
    fuse.BombaDoZesp = blastTemplate(blast);
    fuse.KlocekMatka = block;
    fuse.SizeBomba = blast.radius;
    fuse.TimeBomba = 0.45f;
}

// Weights hang from a balloon until they are let go.

Ref<Node> fallingAnvil() {
    return makeTemplate("FallingAnvil", [](Node& root) {
        const Ball anvil{.art = "powerups/anvil",
                         .team = Team::Castle,
                         .radius = 0.25f,
                         .gravity = 1.6f,
                         .shatter = Fx::HeavyImpact,
                         .lifetime = 2};
        // Kept upright, so that the wide hit box set below stays level as the anvil falls.
        addBall(root, anvil).fixedRotation = true;
        root.add<ForceImplusOnEnable>().ForceToAdd = {0, -1};
        // Has to follow addBall, which creates the trigger and fills in Triger. That trigger
        // starts as a circle of radius 0.34 (0.25 plus the margin) and is given a box of 1.3 by
        // 0.7 here, while the solid collider keeps its radius of 0.25.
        root.get<KulaArmatnia>()->Triger->get<Collider>()->box({1.3f, 0.7f});
    });
}

// Unlike the anvil it may rotate, and it lives for six seconds instead of two so that it has time
// to roll.
Ref<Node> rollingBoulder() {
    return makeTemplate("RollingBoulder", [](Node& root) {
        addBall(root, {.art = "powerups/boulder",
                       .team = Team::Castle,
                       .radius = 0.37f,
                       .gravity = 3,
                       .shatter = Fx::HeavyImpact,
                       .lifetime = 6});
        root.add<RollOutwards>().speed = 3.4f;
        // KulaArmatnia is added by addBall, so this line must come after it.
        root.get<KulaArmatnia>()->MinVelTOKill = 1;
    });
}

// The block never turns into the weight. The load holds `weight` as a template to spawn, so the
// falling object has its own body, lifetime and hit trigger.
void buildWeight(Node& root, ItemsName item, const std::string& art, float height, Ref<Node> weight) {
    const auto [block, load] = addHovering(root, item, art);
    block.EventNaPierwszyTouchUp = true;
    block.NieOsadzalny = true;
    // A child of the picture and not of the load, so that it swings along with the weight. It sits
    // at half the given height, 0.225 for the anvil and 0.35 for the boulder, and its order of 0
    // puts it behind the picture's 1.
    Node& balloon =
        addPicture(*load.find("Picture"), "Balloon", "powerups/balloon", {0, height / 2}, 0, SortingLayer::Foreground);
    balloon.setLocalScale(0.55f);
    auto& release = load.add<SpamOnFirstUp>();
    release.KloceSkr = block;
    release.ObiektToSpam = weight;
    release.EfektNaSpam = addChildEffect(root, Fx::BlockWhoosh);
    release.PrzekazDamage = true;
}

// Guns shoot straight down while they are dragged over the attackers.

struct Volley {
    const char* art;  ///< Of a shot.
    // Half of this becomes the radius of the shot's trigger, so the gun's 0.3 gives 0.15 and the
    // cloud's 0.8 gives 0.4.
    float width;
    Fx impact;
    Sfx sound;
    // Shots times interval is how long a volley lasts: 30 shots at 0.16 seconds take about 4.8
    // seconds for the gun, and 22 at 0.45 about 9.9 for the cloud.
    int shots;
    float interval;
};

// The art doubles as the template's name, so two volleys with different settings need different
// art.
Ref<Node> downwardShot(const Volley& volley) {
    return makeTemplate(volley.art, [&](Node& root) {
        addShotBody(root, Team::Castle, volley.width / 2);
        // The body is kinematic, so gravity does not speed it up. At 14 units a second and one
        // second of life, a shot that meets nothing covers about 14 units.
        root.get<Body>()->velocity = {0, -14};
        addSprite(root, volley.art, SortingLayer::Foreground).look.lit = false;
        addBurst(root, Mask::Enemies | Mask::Ground, volley.impact);
        expireAfter(root, 1);
    });
}

// Ties block, load and shot template together. What differs between gun and cloud comes from the
// Volley or is set on the returned trigger.
OnTouchSpam& addVolley(const Hovering& carrier, const Volley& volley) {
    carrier.block.NieOsadzalny = true;
    auto& trigger = carrier.load.add<OnTouchSpam>();
    trigger.KlocekMatka = carrier.block;
    trigger.PrefaBToSpam = downwardShot(volley);
    trigger.IlePociskow = volley.shots;
    trigger.FireRate = volley.interval;
    trigger.EfektNaKoniec = addChildEffect(carrier.load, Fx::Appear);
    // This effect is added bare, without addEffect, because it only has to play the shot's sound
    // at half volume.
    trigger.EfektNaSpam = carrier.load.addChild("Report").add<EfektNaRozwalanie>();
    trigger.EfektNaSpam->AudioToPlay = sound(volley.sound);
    trigger.EfektNaSpam->AudiVolume = 0.5f;
    return trigger;
}

void buildGun(Node& root) {
    static const AnimationSet flap{{{.name = "Flap",
                                     .seconds = 0.3f,
                                     .loop = true,
                                     .tracks = {{"", Channel::ScaleY, {{0, 1}, {0.5f, 0.35f}, {1, 1}}}}}}};
    const Hovering gun = addHovering(root, PowerUps3, "gun#gun");
    // The wings have an animator of their own, since they beat every 0.3 seconds while the load's
    // animator swings the picture every 1.2. Order 0 places them behind the gun.
    addPicture(gun.load, "Wings", "powerups/gun#wings", {0, 0.03f}, 0, SortingLayer::Foreground).add<Animator>(flap);
    addVolley(gun, {"combat/bullet", 0.3f, Fx::ArrowHitWall, Sfx::BowShot, 30, 0.16f});

    auto& sight = gun.load.add<RayCastWithLineRender>();
    sight.RayLength = 12;
    // The same mask as the bullet's burst, so the sight line stops at what a bullet would hit.
    sight.LayerMask = Mask::Enemies | Mask::Ground;
    sight.LineRenderer = gun.load.add<LineRenderer>();
    sight.LineRenderer->sortingLayer = SortingLayer::Characters;
    sight.LineRenderer->width = 0.03f;
    sight.LineRenderer->look.tint = Color::hex(0xff6b57, 0.6f);
}

void buildCloud(Node& root) {
    const Hovering cloud = addHovering(root, PowerUps5_Chmura, "cloud");
    addParticles(cloud.load.addChild("Underside", {0, -0.3f}), Particles::Drizzle);
    addVolley(cloud, {"combat/lightning", 0.8f, Fx::LightningStrike, Sfx::Zap, 22, 0.45f})
        .SamoStrzelaniePoPierwszymDotyku = true;
}

}  // namespace

// Picks the builder for the item. An item that is not a power-up throws from inside the template's
// builder.
Ref<Node> powerUpBlock(ItemsName item) {
    // Static constants, so the lambda below can use them without capturing them.
    static constexpr Blast fire{"BombBlast", DamageKind::ImpaktBomba, Color::hex(0xffb02e), Fx::Explosion, 1.7f};
    static constexpr Blast ice{"IceBlast", DamageKind::Ice, Color::hex(0x9fe0ff), Fx::IceBurst, 2.8f};
    return makeTemplate(toString(item), [item](Node& root) {
        switch (item) {
            case PowerUps1: return buildBomb(root, item, "bomb", fire);
            case PowerUps2: return buildWeight(root, item, "anvil", 0.45f, fallingAnvil());
            case PowerUps3: return buildGun(root);
            case PowerUps4: return buildBomb(root, item, "ice", ice);
            case PowerUps5_Chmura: return buildCloud(root);
            case PowerUps6: return buildWeight(root, item, "boulder", 0.7f, rollingBoulder());
            default: throw std::invalid_argument(toString(item) + " is not a power-up");
        }
    });
}

}  // namespace oakhallow
