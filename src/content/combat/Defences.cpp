// The blocks that fight: windows, spikes, towers and guns. All art is drawn facing left.

#include "behaviour/AimingTasks.h"
#include "behaviour/FacingTasks.h"
#include "behaviour/SensingTasks.h"
#include "behaviour/UtilityTasks.h"
#include "castle/PlacingAddOns.h"
#include "castle/RemovalAddOns.h"
#include "castle/RotationAddOns.h"
#include "combat/AimToTarget.h"
#include "combat/Life_.h"
#include "combat/LongDeath.h"
#include "combat/Rycerz.h"
#include "combat/SetParamFromStoreItems.h"
#include "combat/Shooters.h"
#include "combat/Windows.h"
#include "content/castle/Blocks.h"
#include "content/combat/CombatBlocks.h"
#include "content/combat/Parts.h"
#include "content/combat/Weapons.h"
#include "content/sounds/Sounds.h"
#include "content/units/Trees.h"
#include "effects/ParticleHooks.h"
#include "flow/LevelSwitches.h"
#include "platform/ai/Composites.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

using enum ItemsName;
using enum Channel;

// From the centre of a box to its edge. addSpikes() uses it sideways too.
constexpr float boxTop = Site::cell / 2;
// The order matters: mounts go on the last box, which is the right one of sideBySide and the upper
// one of stacked.
const std::vector<CellOffset> oneBox{{0, 0}}, sideBySide{{0, 0}, {1, 0}}, stacked{{0, 0}, {0, 1}};

// Drawing orders among the figures, which stand at 0.
constexpr int behindCrew = -2;
constexpr int beforeCrew = 2;

// The tasks are handed the addresses of these masks, so the masks must outlive the trees; at
// namespace scope they do.
const LayerMask_Var foes{Mask::Enemies};
const LayerMask_Var foesOnFoot{Mask::GroundEnemies};
// Terrain counts as seen, so that a wall hides the foe behind it.
const LayerMask_Var foesAndTerrain{Mask::Enemies | Mask::Terrain};

/// An idle state, and an attack that leads back to it.
AnimationSet attackAnimation(float seconds, std::vector<Track> tracks, std::vector<ClipEvent> events) {
    // Times in tracks and events are fractions of the clip, not seconds: an event at 0.55 in a
    // clip of 0.5 seconds comes after 0.275 seconds.
    return {.clips = {{.name = "Idle", .loop = true},
                      {.name = "Atak", .seconds = seconds, .next = "Idle", .tracks = tracks, .events = events}},
            .transitions = {{"Idle", "Atak", "Atak"}}};
}

// Only starts the clip. The moment of the shot is set by the clip's "Fire" events, so a clip with
// three of them fires three times for one attack.
Behaviour attack() { return CrossFade_RandomAnim{.stateNames = {"Atak"}}; }

/// Masonry that stays upright. What is mounted on its last box goes when that box does.
Klocek& addBase(Node& root, ItemsName item, const std::vector<CellOffset>& cells, bool roofed = false) {
    // Only a flat pair moves as a whole. The roof flag is for towers, on which nothing may be
    // built.
    return addBlock(
        root, {.cells = cells, .item = item, .rotates = false, .movesWhole = cells == sideBySide, .roof = roofed});
}

/// A tall tower whose foot gives way falls as one piece, and breaks where it lands.
void toppleAsOne(const Klocek& block) {
    for (const Ref<Box>& box : block.Boxes) box->RozsypJakoGrupaRig = true;
}

// The mount is a child of the box, so it goes wherever the box goes, and its position counts from
// the box's centre.
Node& addMount(Box& box, const std::string& name, Vec2 at) {
    Node& mount = box.node().addChild(name, at);
    mount.setLayer(Layer::Resident);
    return mount;
}

/// The middle of the base's top edge, seen from its last box.
Vec2 topOf(const std::vector<CellOffset>& cells) { return {cells == sideBySide ? -boxTop : 0, boxTop}; }

/// Makes the mount fall apart when its box breaks.
NaRozwalenieBoxa& collapseWithBox(Node& mount, Box& box) {
    // Handed back so that addSentry() can add its archer to what the collapse takes along.
    auto& collapse = mount.add<NaRozwalenieBoxa>();
    collapse.boxes = {box};
    collapse.EfektyNaR = {addChildEffect(mount, Fx::MachineBreak)};
    return collapse;
}

/// Makes the mount fall apart when a block is placed where it stands.
void breakWhenBuiltOver(Node& mount, Box& box) {
    auto& cover = mount.add<UsunJesliKlocekOsadzony>();
    cover.MojBox = box;
    // The cell on top of the box, which is where the gun stands. Roofed towers have no need of
    // this.
    cover.KierunekToCheck = {0, 1};
    cover.EfektNaRozwalanieSkr = {addChildEffect(mount, Fx::MachineBreak)};
}

/// Lets the tree run from the placing of the block to the end of the level.
void runOncePlaced(BehaviourTree& tree, Klocek& block) {
    // Switched off first, or the weapon would already act while the block is still being placed.
    tree.setEnabled(false);
    auto& starter = tree.node().add<OnOsadzonyWlaczBH>();
    starter.KlocekSkr = block;
    starter.Bh = {tree};
    tree.node().add<WylaczBehNaKoniecGamePlay>().BhDoWyl = {tree};
}

/// A weapon without a crew. It looks out from its tree's node.
struct Machine {
    // Borrowed from the mount's nodes, which own them; a Machine is only for use while the block
    // is being put together.
    BehaviourTree& tree;
    Node& container;
    Animator& animator;
};

// The tree and the eye belong to the mount, while pictures and animator go into a container below
// it. Turning the container therefore turns the weapon and leaves the lookout point in place. The
// direction starts at -1, left, as the art is drawn.
Machine addMachine(Node& mount, const AnimationSet& animation, float sight) {
    Node& container = mount.addChild("Container");
    auto& tree = mount.add<BehaviourTree>();
    tree[vars::Kierunek] = -1;
    tree[vars::Kontener] = tree[vars::Figura] = container;
    tree[vars::Oko] = mount;
    tree[vars::JakDalekoWidzi] = sight;
    return {tree, container, container.add<Animator>(animation)};
}

Behaviour spotFoe() { return FindEnemy{.ToCoWidze = &foesAndTerrain, .MaskaWrogow = &foes, .CoIleSzukac = 0.25f}; }

// Takes speed and arc from the shot, so pass the same one that the muzzle fires; otherwise the
// barrel is raised for another missile's path.
Behaviour aimAlong(Node& bone, Shot shot) {
    const Flight flight = flightOf(shot);
    return RotAimBoneProjectile{.swing = {.AimBone = Ref<Node>(bone), .SpeedAim = 0.06f},
                                .speed = flight.speed,
                                .arcHeightToSet = flight.arcHeight};
}

// The tip lies one unit to the left of the muzzle and so gives the direction of fire. Both hang
// from the parent and turn with it.
Node& addMuzzle(Node& parent, Vec2 at, const Machine& machine, Shot shot) {
    Node& muzzle = parent.addChild("Muzzle", at);
    return addLauncher(muzzle, muzzle.addChild("Tip", {-1, 0}), machine.animator, machine.tree, {.shot = shot});
}

// Guns and throwers

/// Has the bow track the tree's target until it has shot.
struct TrackTarget {
    Ref<AimToTarget> aim;

    void start(BehaviourTree& tree) const { aim->target = tree[vars::Target]; }
    // Never finishes by itself, so it has to run in a race with something that does. When the race
    // is over, end() clears the target and the bow stops following it.
    Status tick(BehaviourTree&) const { return Status::Running; }
    void end(BehaviourTree&) const { aim->target = nullptr; }
};

// The table in guns() fills this by position, so a new or moved member means changing every row.
struct Gun {
    ItemsName item;
    std::vector<CellOffset> base;
    std::string stand, barrel;  ///< Their art.
    float pivotHeight;          ///< Of the barrel, above the base.
    Vec2 standAt;               ///< From that pivot.
    Vec2 barrelAt;
    // Also from the pivot, since the muzzle hangs from the aim node.
    Vec2 muzzleAt;
    Shot shot;
    float pause;  ///< Seconds between two shots, besides the aiming.
    AnimationSet animation;
};

// The barrel points left, so a positive distance drives it backwards. In this clip of 0.7 seconds
// the shot falls at 0.07, the barrel is furthest back at 0.14, and it is home again at the end.
// The tracks find their node by the name "Barrel", which buildGun() gives to the picture.
AnimationSet recoil(float distance) {
    return attackAnimation(0.7f,
                           {{"Barrel", X, {{0, 0}, {0.1f, 0}, {0.2f, distance}, {1, 0}}},
                            {"Barrel", ScaleY, {{0, 1}, {0.1f, 1.18f}, {0.25f, 0.95f}, {0.5f, 1}}}},
                           {{0.1f, "Fire"}});
}

// Built on the first call and kept, so references to its rows stay valid.
const std::vector<Gun>& guns() {
    // clang-format off
    static const std::vector<Gun> table{
        {Armata1, oneBox, "cannon#carriage", "cannon#barrel", 0.3f, {-0.03f, -0.3f}, {0, 0}, {-0.46f, 0},
         Shot::CannonBall, 2.8f, recoil(0.14f)},
        {Armata2, sideBySide, "heavy-cannon#carriage", "heavy-cannon#barrel", 0.42f, {-0.03f, -0.42f}, {0, 0}, {-0.7f, 0},
         Shot::HeavyBall, 4, recoil(0.2f)},
        {CastleDefence4, stacked, "ballista#stand", "ballista#bow", 0.48f, {0, -0.48f}, {0, 0}, {-0.5f, 0},
         Shot::Bolt, 2.8f, recoil(0.08f)},
        {Miotacz1, oneBox, "flame-thrower#furnace", "flame-thrower#head", 0.22f, {0, 0}, {-0.2f, 0}, {-0.68f, 0},
         Shot::Flame, 1.8f,
         attackAnimation(0.8f, {{"Barrel", Scale, {{0, 1}, {0.15f, 1.15f}, {0.8f, 1.1f}, {1, 1}}}},
                         {{0.15f, "Fire"}, {0.4f, "Fire"}, {0.65f, "Fire"}})},
        {MiotBlota1, sideBySide, "mud-thrower#frame", "mud-thrower#arm", 0.17f, {0, -0.17f}, {-0.11f, 0}, {0, 0.55f},
         Shot::MudBall, 2.5f,
         attackAnimation(1, {{"Barrel", Angle, {{0, 0}, {0.2f, -12}, {0.3f, 50}, {0.5f, 44}, {1, 0}}}}, {{0.28f, "Fire"}})},
    };
    // clang-format on
    return table;
}

// Picks one of three ways to fire: the mud thrower lobs without aiming, the ballista follows its
// target until the shot, and the others aim once and then shoot. All begin with a search, and the
// rest of the sequence waits on its success.
Behaviour gunTree(const Gun& gun, const Machine& machine, Node& aim) {
    using namespace ai;
    if (gun.shot == Shot::MudBall) {  // It throws over walls, so it needs neither sight nor aim.
        // With no terrain in the mask, walls do not hide a foe. Enemies that are not on the ground
        // are passed over.
        const FindEnemy search{.ToCoWidze = &foesOnFoot, .MaskaWrogow = &foesOnFoot, .CoIleSzukac = 0.25f};
        return sequence({search, SetKierunekToTarget{}, attack(), wait(gun.pause)});
    }
    if (gun.shot == Shot::Bolt) {
        // Added for the ballista alone. It is given the container as well as the bone, and this
        // branch has no separate step to turn the gun round.
        auto& tracker = machine.tree.node().add<AimToTarget>();
        tracker.AimBone = aim;
        tracker.Konterner = machine.container;
        tracker.SpeedAim = 0.06f;
        tracker.Offset = 0;
        // The race lasts as long as its inner sequence: half a second to take aim, the attack, and
        // a tenth more, so that the bow still follows while the bolt leaves.
        return sequence(
            {spotFoe(), race({TrackTarget{tracker}, sequence({wait(0.5f), attack(), wait(0.1f)})}), wait(gun.pause)});
    }
    // Turning comes before aiming, because the barrel is raised within a container that must
    // already face the foe.
    return sequence({spotFoe(), SetKierunekToTarget{}, aimAlong(aim, gun.shot), attack(), wait(gun.pause)});
}

// Puts the gun together from the outside in: base, mount at the pivot, container, aim node,
// muzzle. The tree comes after these because its tasks refer to them. The gun can be lost in two
// ways, when its box breaks or when something is built on top.
void buildGun(Node& root, const Gun& gun) {
    constexpr float flameReach = 3;
    Klocek& block = addBase(root, gun.item, gun.base);
    Box& box = *block.Boxes.back();
    Node& mount = addMount(box, "Gun", topOf(gun.base) + Vec2{0, gun.pivotHeight});
    const Machine machine = addMachine(mount, gun.animation, flameReach);  // The others see as far as their item says.
    addPicture(machine.container, "Stand", "defences/" + gun.stand, gun.standAt, behindCrew);
    Node& aim = machine.container.addChild("Aim");
    // The barrel is drawn at -3, behind its carriage at -2, but the ballista's bow at -1, in front
    // of its stand. All stay behind the figures at 0.
    addPicture(aim, "Barrel", "defences/" + gun.barrel, gun.barrelAt, gun.shot == Shot::Bolt ? -1 : behindCrew - 1);
    if (gun.item == Armata1 || gun.item == Armata2) mount.add<Armata>();

    addItemStats(mount, gun.item, {addMuzzle(aim, gun.muzzleAt, machine, gun.shot)}).Bh = machine.tree;
    machine.tree.root = gunTree(gun, machine, aim);
    runOncePlaced(machine.tree, block);
    collapseWithBox(mount, box);
    breakWhenBuiltOver(mount, box);
}

// Walls that fight back

void buildArcherWindow(Node& root) {
    // The arrow leaves at 0.55, between the bow's furthest pull at 0.5 and its jerk forward at
    // 0.6.
    static const AnimationSet draw = attackAnimation(0.5f,
                                                     {{"Bow", X, {{0, 0}, {0.5f, 0.05f}, {0.6f, -0.04f}, {1, 0}}},
                                                      {"Archer", Angle, {{0, 0}, {0.5f, -10}, {0.65f, 5}, {1, 0}}}},
                                                     {{0.55f, "Fire"}});
    constexpr float sill = 0.36f;  // The archer looks and shoots from just outside his own box.

    // Made without addBase(), so it keeps addBlock()'s own settings for turning, moving and roof.
    Klocek& block = addBlock(root, {.cells = sideBySide, .item = CastleDefence1});
    Box& box = *block.Boxes.back();
    Node& window = addMount(box, "Window", {0, 0});
    const Machine archer = addMachine(window.addChild("Lookout", {sill, 0}), draw, 0);
    // The half turn makes the left-facing art look right, out of the wall, and flips x inside the
    // container. The pictures at x = 0.36 thus land back on the box's centre, since the lookout
    // itself stands 0.36 to the right of it.
    archer.container.setYaw(180);
    addPicture(archer.container, "Opening", "defences/archer-window#opening", {sill, 0}, 5, SortingLayer::Default);
    addPicture(archer.container, "Archer", "defences/archer-window#archer", {sill, -0.17f}, 6, SortingLayer::Default);
    addPicture(archer.container, "Hood", "defences/archer-window#hood", {sill, 0}, 7, SortingLayer::Default);
    Node& aim = archer.container.addChild("Aim", {sill - 0.06f, -0.08f});
    addPicture(aim, "Bow", "defences/archer-window#bow", {0, 0}, 8, SortingLayer::Default);

    Node& muzzle = addMuzzle(archer.container, {-0.03f, -0.05f}, archer, Shot::Arrow);
    addItemStats(window, CastleDefence1, {muzzle}).Bh = archer.tree;
    archer.tree.root = ai::sequence({spotFoe(), aimAlong(aim, Shot::Arrow), attack(), ai::wait(0.9f)});
    // There is no runOncePlaced() here: the tree is handed to the OknoLucznik below, and only the
    // stop at the end of the level is shared with the other weapons.
    window.add<WylaczBehNaKoniecGamePlay>().BhDoWyl = {archer.tree};

    auto& watch = window.add<OknoLucznik>();
    watch.KloceSkr = block;
    watch.Bh = archer.tree;
    watch.IkonNieAktywny = addPicture(window, "NoView", "defences/no-view", {0.3f, 0}, 0, SortingLayer::Overlay);
    watch.IkonNieAktywny->add<RotOnObracanie>();
    // Hidden to begin with; the watch holds the icon and the tree together.
    watch.IkonNieAktywny->setActive(false);
}

// Works without a behaviour tree. SmolaOkno plays the clip, the clip's "Pour" event calls back its
// Atak, and the particles carry the tar down to where ParColis_Smola deals with the landing.
void buildTarWindow(Node& root) {
    // The tar starts at 0.39 seconds, while the cauldron is still tipping over: it leans back
    // until 0.195 and reaches 62 degrees at 0.455.
    static const AnimationSet pour = attackAnimation(
        1.3f, {{"Cauldron", Angle, {{0, 0}, {0.15f, -10}, {0.35f, 62}, {0.7f, 70}, {1, 0}}}}, {{0.3f, "Pour"}});

    Klocek& block = addBase(root, CastleDefence2, stacked);
    Node& window = addMount(*block.Boxes.back(), "Window", {0, 0});
    addPicture(window, "Wall", "defences/tar-window#wall", {0, 0}, 5, SortingLayer::Default);
    // The base does not rotate; the window node is mirrored instead. Whatever must change sides
    // has to hang from it, as the wall picture and the hoist do.
    auto& mirror = root.add<OdbiajObiektNaRotacjaKlocka>();
    mirror.OdbijajObietkNa = window;
    mirror.AudioNaOdbijanie = sound(Sfx::Whip);

    Node& hoist = window.addChild("Hoist", {-0.47f, 0.06f});
    addPicture(hoist, "Cauldron", "defences/tar-window#cauldron", {0, 0}, 6, SortingLayer::Default);
    // The hoist juts out to the side of the box. If that place is built over, the cauldron and
    // spout go, while the wall picture stays.
    hoist.add<UsunMnieJesliKtosOsadzilTu>().EfektNaRozwalanieSkr = {addChildEffect(hoist, Fx::TarSplash)};

    Node& spout = hoist.addChild("Spout", {-0.1f, -0.2f});
    spout.setLocalRotation(-95);
    ParticleSystem& tar = addParticles(spout, Particles::TarPour);
    tar.settings.lifetime = {2};
    // Drops pass through foes that are not on the ground, and those that hit nothing vanish after
    // two seconds.
    tar.settings.collidesWith = Mask::Terrain | Mask::GroundEnemies;
    auto& landing = tar.node().add<ParColis_Smola>();
    landing.PrefabBombaSmola = stickyLump("combat/tar-puddle");
    landing.SmolaNaBoki = {stickyLump("combat/tar-blob", {-1.6f, 2}), stickyLump("combat/tar-blob", {1.6f, 2})};

    auto& pourer = hoist.add<SmolaOkno>();
    pourer.KlocekSkr = block;
    pourer.Anim = hoist.add<Animator>(pour);
    // Needs Anim from the line before, and the same event name as in the clip.
    pourer.Anim->on("Pour", pourer, &SmolaOkno::Atak);
    pourer.SoundStart = sound(Sfx::Splat);
    pourer.Part = tar;
    pourer.ParColis_SmolaSkr = landing;
    addItemStats(window, CastleDefence2, {tar.node()});
}

// One side of one box, complete with its own tree, so each set of spikes strikes and is lost
// independently of the others.
void addSpikes(Klocek& block, Box& box, float side) {
    static const AnimationSet thrust =
        attackAnimation(0.45f, {{"Spikes", ScaleX, {{0, 1}, {0.3f, 0.6f}, {0.45f, 1.7f}, {1, 1}}}}, {{0.4f, "Fire"}});
    constexpr float reach = 0.6f;
    // The feeler therefore starts 0.1 from the wall and is 0.5 long, which ends it at the full
    // reach of 0.6.
    constexpr float gap = 0.1f;  // The mount lies in the next cell, to notice when that is built over.

    Node& mount = addMount(box, "SpikeMount", {side * (boxTop + gap), 0});
    mount.setYaw(side > 0 ? 180 : 0);
    const Machine machine = addMachine(mount, thrust, reach);
    // Here x runs back towards the wall: 0.12 from a mount 0.1 away sets the roots of the spikes
    // 0.02 inside the box.
    addPicture(machine.container, "Spikes", "defences/spikes", {gap + 0.02f, 0}, 5, SortingLayer::Default);
    Node& feeler = machine.container.addChild("Feeler");
    // Turned round to point left like the art; the mount's yaw then makes it point outwards on
    // either side.
    feeler.setLocalRotation(180);
    const CzyWidzeWroga feel{.Pivots = {feeler}, .CoWidzi = &foes, .MaskaWroga = &foes, .JakDalekoWidze = reach - gap};
    machine.tree.root = ai::sequence({feel, attack(), ai::wait(1)});
    addItemStats(mount, CastleDefence3,
                 {addMelee(machine.container, machine.animator, {.team = Team::Castle, .reach = reach})});
    runOncePlaced(machine.tree, block);
    mount.add<UsunMnieJesliKtosOsadzilTu>().EfektNaRozwalanieSkr = {addChildEffect(mount, Fx::MetalHit)};
}

void buildSpikedWall(Node& root) {
    Klocek& block = addBase(root, CastleDefence3, stacked);
    for (const Ref<Box>& box : block.Boxes) {
        for (float side : {-1.f, 1.f}) addSpikes(block, *box, side);
    }
}

// Towers. Nothing can be built on top of one.

Ref<Node> droppedStone() {
    // One stone for both chutes. The push is given along the stone's own axes, not the world's, so
    // it does not favour one side.
    return makeTemplate("DroppedStone", [](Node& root) {
        addBall(
            root,
            {.art = "combat/stone", .team = Team::Castle, .radius = 0.14f, .shatter = Fx::RockHit, .lifetime = 2.2f});
        auto& push = root.add<ForceImplusOnEnable>();
        push.Lokalne = true;
        push.ForceToAdd = {0.25f, 0};
    });
}

void buildStoneTower(Node& root) {
    constexpr float period = 3;
    Klocek& block = addBase(root, WiezaKamienie, stacked, true);
    toppleAsOne(block);
    Box& box = *block.Boxes.back();
    Node& tower = addMount(box, "Hoarding", topOf(stacked));
    addPicture(tower, "Picture", "defences/stone-tower#hoarding", {0, -0.06f}, behindCrew);

    // Holds both chutes, so that switching this one node starts them on placing and stops them at
    // the end of the level.
    Node& works = tower.addChild("Works");
    works.setActive(false);
    root.add<OnOsadzonyWlacz>().ObiektyDoWylaczenia = {works};
    root.add<WylaczBehNaKoniecGamePlay>().ObiektyDoWyl = {works};
    auto& stats = addItemStats(tower, WiezaKamienie, {});
    for (float side : {-1.f, 1.f}) {
        Node& chute = works.addChild("Chute", {side * 0.6f, 0.3f});
        auto& dropper = chute.add<SpamPociskCoJakisCzas>();
        dropper.CoIleStrzal = period;
        // The left chute starts after 1 second and the right after 2.5. With a period of 3 they
        // alternate at 1, 2.5, 4 and 5.5, a stone every second and a half.
        dropper.StartDeley = side < 0 ? 1 : 1 + period / 2;
        dropper.SoundFire = sound(Sfx::StoneSmall);
        dropper.VolumeSound = 0.3f;
        dropper.Lufa = chute;
        dropper.CelKier = chute.addChild("Tip", {side, 0});
        dropper.Pocisk = droppedStone();
        dropper.SetDamage = true;
        // The waiting stone hangs from the tower and not from the works, so it shows even while
        // those are switched off. The works lie at the tower's origin, so the chute's local
        // position fits both.
        dropper.ObiektyDoWylaczeniaPoStrzale = {
            addPicture(tower, "Stone", "combat/stone", chute.localPosition(), behindCrew - 1)};
        // The stats start with an empty list, as the chutes that take their damage from it are
        // only made in this loop.
        stats.ObjWithISetDamage.emplace_back(chute);
    }
    collapseWithBox(tower, box);
}

/// A bowman who stands on a box, and falls with it.
void addSentry(Klocek& block, Box& box, ItemsName item, float floor, float pause) {
    // A figure's node is at its hips, so hipHeight is added to bring the feet down onto the floor.
    Node& post = addMount(box, "Sentry", {0, boxTop + floor + hipHeight});
    const Actor archer = addActor(post, Figure::Bowman, 0);
    const FigureParts& figure = archer.figure;
    archer.tree.root = sentryTree(archer, pause, flightOf(Shot::Arrow).arcHeight);
    Node& bow = addLauncher(figure.muzzle, figure.muzzleTip, figure.animator, archer.tree, {.shot = Shot::Arrow});
    addItemStats(post, item, {bow}).Bh = archer.tree;
    runOncePlaced(archer.tree, block);

    // He can be hit in his own right, apart from the box beneath him.
    Rycerz& unit = addHittable(post, &figure.colour, {.barHeight = 0, .corpse = corpse(Figure::Bowman)}).unit;
    unit.SkinName = skinOf(Figure::Bowman);
    collapseWithBox(post, box).Rycerze = {unit};
    auto& struck = post.add<OnDeath_TurnOfRyc>();
    // The life of the box, not of the archer. Together with the collapse above and the detaching
    // below, it ties his fate to the box.
    struck.life = box.node().get<Life_>();
    struck.Rycerze = {unit};
    auto& fall = post.add<UsunRycNaOdczepeniBoxOdZamku>();
    fall.BoxSkr = box;
    fall.RycerzSkr = unit;
}

void buildArcherTower(Node& root) {
    Klocek& block = addBase(root, Wieza1, stacked, true);
    toppleAsOne(block);
    Box& box = *block.Boxes.back();
    Node& top = addMount(box, "Battlement", topOf(stacked) - Vec2{0, 0.06f});
    addPicture(top, "Banner", "defences/archer-tower#banner", {0.04f, 0.12f}, behindCrew);
    // Drawn at 2 with the banner at -2, so the archer at 0 stands between them.
    addPicture(top, "Picture", "defences/archer-tower#battlement", {0, 0}, beforeCrew);
    addSentry(block, box, Wieza1, 0.1f, 0.9f);
}

void buildWatchtower(Node& root) {
    Klocek& block = addBase(root, WiezaWartownicza1, sideBySide, true);
    Node& top = addMount(*block.Boxes.back(), "Lookout", topOf(sideBySide));
    addPicture(top, "Picture", "defences/watchtower#lookout", {0, 0}, behindCrew);
    addPicture(top, "Railing", "defences/watchtower#railing", {0, 0}, beforeCrew);
    // Each box has its own archer, so losing one leaves the other at his post.
    for (const Ref<Box>& box : block.Boxes) {
        addSentry(block, *box, WiezaWartownicza1, 0.04f, 1.6f);
        // Starts in the cell right below its box and builds downwards from there, in single boxes.
        auto& stilt = box->node().addChild("Stilt", {0, -Site::cell}).add<OnOsadzonyBudujWDol>();
        stilt.KloceOne = singleBox();
        stilt.KlocekSkrMatka = block;
    }
}

}  // namespace

Ref<Node> defenceBlock(ItemsName item) {
    // The item is captured by value, so the builder does not depend on this call's parameter still
    // being there.
    return makeTemplate(toString(item) + " block", [item](Node& root) {
        switch (item) {
            case CastleDefence1: return buildArcherWindow(root);
            case CastleDefence2: return buildTarWindow(root);
            case CastleDefence3: return buildSpikedWall(root);
            case WiezaKamienie: return buildStoneTower(root);
            case Wieza1: return buildArcherTower(root);
            case WiezaWartownicza1: return buildWatchtower(root);
            default: break;
        }
        const auto gun = std::ranges::find(guns(), item, &Gun::item);
        // Reached by any item that is neither in the switch nor in the table, so a wrong item
        // fails loudly instead of giving an empty block.
        if (gun == guns().end()) throw std::invalid_argument(toString(item) + " is not a defence");
        buildGun(root, *gun);
    });
}

}  // namespace oakhallow
