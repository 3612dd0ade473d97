// Everything that is shot or thrown, and what launches it.

#include "combat/Flight.h"
#include "combat/HitTriggers.h"
#include "combat/Shooters.h"
#include "content/combat/Parts.h"
#include "content/combat/Weapons.h"
#include "content/sounds/Sounds.h"
#include "effects/ParticleHooks.h"
#include "platform/ai/BehaviourTree.h"
#include "platform/animation/Animator.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

// One row of the table in designOf. The fields are read in different places: shotTemplate uses
// build, scale and tail, addShooter uses the sound, and addLauncher the arc height and the smoke.
// A builder may ignore fields it has no use for, so a change in a row does not always show.
struct ShotDesign {
    Shot shot;
    const char* name;
    const char* art;
    int team;
    // An arc height of exactly 0 marks a straight shot, which also decides in addLauncher what
    // kind of shooter fires it.
    Flight flight;
    void (*build)(Node& root, const ShotDesign& design);
    Sfx sound;
    Fx impact = Fx::ArrowHitUnit;
    // Left empty, no tail is added, as for both flames.
    std::optional<Tail> tail = {};
    bool smoke = false;  ///< At the muzzle.
    float scale = 1;
};

// The child's name matters: the flame's animation finds it as "Picture".
Node& addShotPicture(Node& root, const std::string& art) {
    return addPicture(root, "Picture", art, {0, 0}, 0, SortingLayer::Foreground);
}

void addArc(Node& root, Flight flight) {
    auto& arc = root.add<Projectile>();
    arc.arcHeightToSet = flight.arcHeight;
    arc.speed = flight.speed;
}

// Speed times seconds is the range. A bolt gets 13 x 1.5 = 19.5 units, the castle's flame 5.5 x
// 0.5 = 2.75 and the dragon's 3.2 x 0.5 = 1.6.
void addStraightFlight(Node& root, Flight flight, float seconds) {
    root.add<Pocisk_Speed>().Speed = flight.speed;
    expireAfter(root, seconds);
}

// What an arrow leaves behind where it hits. The art is part of the name, so red arrows, plain
// arrows and bolts each get a template of their own.
Ref<Node> stuck(const std::string& art) {
    return makeTemplate("Stuck " + art, [&](Node& root) {
        // Not looped: the arrow swings 12, -8 and 5 degrees and comes to rest at 0 after 0.4
        // seconds.
        static const AnimationSet quiver{
            {{.name = "Quiver",
              .seconds = 0.4f,
              .tracks = {{"Picture", Channel::Angle, {{0, 12}, {0.25f, -8}, {0.5f, 5}, {1, 0}}}}}}};
        root.setLayer(Layer::Effects);
        addPicture(root, "Picture", art, {0.05f, 0}, -1, SortingLayer::Default);
        root.add<Animator>(quiver);
        expireAfter(root, 4);
    });
}

// The part that arrows and bolts share. It does not move by itself; the caller adds an arc or a
// straight flight.
void addArrowHead(Node& root, const ShotDesign& design) {
    addShotBody(root, design.team, 0.06f);
    addShotPicture(root, design.art);
    const bool friendly = design.team == Team::Castle;
    auto& head = root.add<ArrowTrigger>();
    head.MyId = design.team;
    head.Wrogowie = foesOf(design.team);
    // The two sides are stopped by different scenery: the castle's arrows by all of Mask::Terrain,
    // the attackers' by the ground, as the castle itself is already among their foes.
    head.GroundAndSciany = friendly ? Mask::Terrain : Mask::Ground;
    head.HitGround = head.HitEnemy = sound(Sfx::ArrowHit);
    head.PrefabArrowAnim = stuck(design.art);
    head.Odrzut = {1.2f, 2};
    head.UseImpaktFizzSkrpt = friendly;
}

void buildArrow(Node& root, const ShotDesign& design) {
    addArrowHead(root, design);
    addArc(root, design.flight);
}

void buildBolt(Node& root, const ShotDesign& design) {
    addArrowHead(root, design);
    // Overrides the weaker knockback from addArrowHead, and so must come after it.
    root.get<ArrowTrigger>()->Odrzut = {4, 2.5f};
    addStraightFlight(root, design.flight, 1.5f);
}

void buildLobbed(Node& root, const ShotDesign& design) {
    addShotBody(root, design.team, 0.12f);
    addShotPicture(root, design.art);
    addArc(root, design.flight);
    // The ground is in the mask too, so a lobbed shot that misses still bursts when it lands.
    addBurst(root, foesOf(design.team) | Mask::Ground, design.impact);
}

void buildMudBall(Node& root, const ShotDesign& design) {
    buildLobbed(root, design);
    // SpamOnTriger comes from buildLobbed, so that call must stay first. The burst leaves a puddle
    // at rest and throws two lumps up and apart, at -1.5 and 1.5.
    root.get<SpamOnTriger>()->PrefabToSpam = {stickyLump("combat/mud-puddle"), stickyLump(design.art, {-1.5f, 2.5f}),
                                              stickyLump(design.art, {1.5f, 2.5f})};
}

// Takes only art and team from the design and leaves the rest at Ball's defaults, such as a radius
// of 0.11 and a life of three seconds. The arc height and speed in its row are read by flightOf
// and addLauncher, not here.
void buildSiegeBall(Node& root, const ShotDesign& design) {
    addBall(root, {.art = design.art, .team = design.team});
    root.add<PociskSpeedRig>();
    root.add<ArrowFly>();
}

/// Flies flat and fast; one that falls short bounces on into the ranks.
void buildCastleBall(Node& root, const ShotDesign& design) {
    addBall(root, {.art = design.art, .team = design.team, .gravity = 0.5f, .shatter = design.impact, .lifetime = 2});
    auto& charge = root.add<ForceImplusOnEnable>();
    // The impulse is given along the ball's own x axis, so the way the ball is turned at launch
    // decides where it goes.
    charge.Lokalne = true;
    charge.ForceToAdd = {design.flight.speed, 0};
}

void buildFlame(Node& root, const ShotDesign& design) {
    // Shared by the animation and the lifetime, so the flame is gone just as it has shrunk. It is
    // largest, at 1.5, after 0.75 x 0.5 = 0.375 seconds.
    constexpr float seconds = 0.5f;
    static const AnimationSet flare{{{.name = "Flare",
                                      .seconds = seconds,
                                      .tracks = {{"Picture", Channel::Scale, {{0, 0.5f}, {0.75f, 1.5f}, {1, 0.3f}}}}}}};
    addShotBody(root, design.team, 0.2f);
    addShotPicture(root, design.art).get<Drawable>()->look.lit = false;
    root.add<Animator>(flare);
    addStraightFlight(root, design.flight, seconds);
    auto& fire = root.add<PociskOnTriger>();
    // Splits the foes into two masks without overlap, blocks in Walls and everything else here, so
    // that one layer never counts as both.
    fire.Wrogowie = foesOf(design.team) & ~Mask::Blocks;
    fire.Walls = foesOf(design.team) & Mask::Blocks;
    fire.EfektNaEnemyHit = fire.EfektNaWallHit = addChildEffect(root, design.impact);
    fire.JakieObrazenie = DamageKind::Spalenie;
    fire.ForceToOdrzut = {0.8f, 1.5f};
}

// The table is static, so the returned reference stays valid for good. The search result is used
// unchecked: every Shot needs a row, and a new one must be added here before it is used.
const ShotDesign& designOf(Shot shot) {
    using enum Shot;
    constexpr int foe = Team::Attackers;
    constexpr int friendly = Team::Castle;
    // clang-format off
    static const ShotDesign designs[] = {
        {EnemyArrow, "EnemyArrow", "combat/arrow-red", foe, {0.7f, 7}, buildArrow, Sfx::BowShot, Fx::ArrowHitUnit, Tail::Arrow},
        {EnemyCannonBall, "EnemyCannonBall", "combat/cannon-ball", foe, {1.2f, 6}, buildSiegeBall, Sfx::CannonShot, Fx::CannonballHit, Tail::Smoke, true},
        {CatapultStone, "CatapultStone", "combat/stone", foe, {2.2f, 4.5f}, buildLobbed, Sfx::CatapultShot, Fx::RockHit, Tail::Smoke},
        {Fireball, "Fireball", "combat/fireball", foe, {0.2f, 4}, buildLobbed, Sfx::Fire, Fx::FireHit, Tail::Fire},
        {Arrow, "Arrow", "combat/arrow", friendly, {0.4f, 9}, buildArrow, Sfx::BowShot, Fx::ArrowHitUnit, Tail::Arrow},
        {CannonBall, "CannonBall", "combat/cannon-ball", friendly, {0.07f, 13}, buildCastleBall, Sfx::CannonShot, Fx::CannonballHit, Tail::Smoke, true},
        {HeavyBall, "HeavyBall", "combat/cannon-ball", friendly, {0.07f, 13}, buildCastleBall, Sfx::CannonShot, Fx::Explosion, Tail::Fire, true, 1.5f},
        {MudBall, "MudBall", "combat/mud-blob", friendly, {1.5f, 5}, buildMudBall, Sfx::CatapultShot, Fx::MudSplash, Tail::Mud},
        {DragonFlame, "DragonFlame", "combat/flame", foe, {0, 3.2f}, buildFlame, Sfx::Fire, Fx::FireHit},
        {Flame, "Flame", "combat/flame", friendly, {0, 5.5f}, buildFlame, Sfx::Fire, Fx::FireHit},
        {Bolt, "Bolt", "combat/bolt", friendly, {0, 13}, buildBolt, Sfx::CatapultShot, Fx::ArrowHitUnit, Tail::Arrow},
    };
    // clang-format on
    return *std::ranges::find(designs, shot, &ShotDesign::shot);
}

// A template, because the two shooter classes are set up through the same field names. Kind must
// also have a Fire method, which is bound to the animation's "Fire" event. The muzzle is where the
// shot starts and the tip gives the direction.
template <class Kind>
Kind& addShooter(Node& muzzle, Node& tip, Animator& animator, const Launcher& launcher) {
    Kind& shooter = muzzle.add<Kind>();
    shooter.SoundFire = sound(designOf(launcher.shot).sound);
    shooter.Lufa = muzzle;
    shooter.CelKier = tip;
    shooter.Pocisk = shotTemplate(launcher.shot);
    shooter.SetDamage = true;
    shooter.Damage = launcher.damage;
    animator.on("Fire", shooter, &Kind::Fire);
    return shooter;
}

}  // namespace

Flight flightOf(Shot shot) { return designOf(shot).flight; }

Ref<Node> shotTemplate(Shot shot) {
    const ShotDesign& design = designOf(shot);
    return makeTemplate(design.name, [&](Node& root) {
        // Set on the root, so the picture grows with it: the heavy ball is the cannon ball's art
        // at 1.5.
        root.setLocalScale(design.scale);
        design.build(root, design);
        if (design.tail) addTail(root, *design.tail);
    });
}

// Straight shots are done after the common setup. Arcing ones also get the behaviour tree, scatter
// and perhaps smoke, so a smoke flag on a design with no arc has no effect.
Node& addLauncher(Node& muzzle, Node& tip, Animator& animator, BehaviourTree& tree, const Launcher& launcher) {
    const ShotDesign& design = designOf(launcher.shot);
    if (design.flight.arcHeight == 0) {
        addShooter<FireBulletFromAnim>(muzzle, tip, animator, launcher);
        return muzzle;
    }

    auto& shooter = addShooter<FireArrowFromAnim>(muzzle, tip, animator, launcher);
    shooter.Bh = tree;
    shooter.Volume = 0.7f;
    // Symmetrical about the target: a scatter of 0.5 gives a range from -0.5 to 0.5.
    shooter.RandAddToCel = {-launcher.scatter, launcher.scatter};
    if (design.smoke) {
        // The smoke jets along its x axis, and figures point left.
        Node& mouth = muzzle.addChild("Mouth");
        // Turned by where the tip lies as seen from the muzzle. A tip at x = -0.3 gives 180
        // degrees, and one at 0 or to the right gives 0.
        mouth.setLocalRotation(muzzle.toLocal(tip.position()).x < 0 ? 180 : 0);
        shooter.MuzzleFefect = addParticles(mouth, Particles::Muzzle);
    }
    return muzzle;
}

}  // namespace oakhallow
