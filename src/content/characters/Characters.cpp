/*
 * Builds node trees for the living figures, their corpses and their icons from rows of a design
 * table, and the guide beside them. A request finds the figure's row; `addParts` then puts
 * skeleton, animator and colour control on one scaled node and hangs the aim and muzzle nodes
 * below it. Rigs are built on first use and shared, one per figure and face. The clips answer
 * through named events that are bound here to faces and step sounds, so the names must match those
 * in the clips.
 */
#include "content/characters/Characters.h"

#include <map>

#include "audio/SoundHooks.h"
#include "content/characters/Clips.h"
#include "content/characters/Rigs.h"
#include "content/hud/Icons.h"
#include "content/sounds/Sounds.h"
#include "effects/MySetColor.h"
#include "flow/LevelSwitches.h"
#include "inhabitants/LosujSkinSkel.h"
#include "inhabitants/ObjectHooks.h"
#include "inhabitants/ZwlokiAnim.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

/// What figures on the same rig share. Lengths are pixels of their drawings, y up.
struct Build {
    Rig (*rig)(const std::vector<Skin>&, rigs::Face);
    Vec2 size;
    Vec2 muzzle;          ///< From the joint of the bone "aim".
    float lyingLift = 0;  ///< Keeps a broad corpse out of the ground.
    Sfx thud = Sfx::Punch;
    std::optional<Sfx> step;  ///< Only the big ones are heard moving; a crowd's steps would drown the fight.
};

// A build is recognised by its address, as in `&design.build == &person`, so a design must refer
// to one of these objects. A copy with equal values would lose the head steering, the changing
// faces and its place in the drawing order.
constexpr Build person{.rig = rigs::person, .size = {100, 204}, .muzzle = {-80, 0}};
constexpr Build brute{.rig = rigs::brute,
                      .size = {160, 288},
                      .muzzle = {-120, 0},
                      .lyingLift = 30,
                      .thud = Sfx::Impact,
                      .step = Sfx::HeavyStep};
constexpr Build dragon{
    .rig = rigs::dragon, .size = {300, 140}, .muzzle = {-100, -12}, .thud = Sfx::Impact, .step = Sfx::WingBeat};
constexpr Build cannon{.rig = rigs::cannon, .size = {310, 150}, .muzzle = {-126, 0}, .thud = Sfx::MetalHit};
constexpr Build catapult{.rig = rigs::catapult, .size = {360, 200}, .muzzle = {0, 170}, .thud = Sfx::WoodHit};
constexpr Build wagon{.rig = rigs::wagon, .size = {544, 300}, .muzzle = {-96, 0}, .thud = Sfx::WoodHit};

// Build and clips combine freely: the champion has a person's bones and the smasher's moves.
// `clips` is a function, so a set is made when a figure first asks for it.
struct Design {
    Figure figure;
    const char* art;  ///< Its file in assets/art/characters, and the name of its skin.
    const Build& build;
    const AnimationSet& (*clips)();
    const char* faces = nullptr;  ///< The file of its faces, if they are not in its own.
    float scale = LosujSkinSkel::usualScale;
};

// The order of rows is free, since `designOf` searches by figure, but it throws for a figure
// without a row. The dragons write nullptr for the faces only to reach the scale. The princess
// names no faces because `skinsOf` takes her files from `royalSkins`.
const Design designs[] = {
    {Figure::Archer, "archer", person, clips::shooter, "faces-foe"},
    {Figure::Knight, "knight", person, clips::slasher, "faces-visor"},
    {Figure::Spearman, "spearman", person, clips::thruster, "faces-foe"},
    {Figure::Thief, "thief", person, clips::slasher, "faces-visor", 0.29f},
    {Figure::LadderCarrier, "ladder-carrier", person, clips::slasher, "faces-foe"},
    {Figure::MaceKnight, "mace-knight", brute, clips::smasher, "faces-brute"},
    {Figure::AxeKnight, "axe-knight", brute, clips::smasher, "faces-brute"},
    {Figure::BlackKnight, "black-knight", brute, clips::smasher, "faces-warlord", 0.47f},
    {Figure::GreenDragon, "green-dragon", dragon, clips::dragon, nullptr, 0.35f},
    {Figure::RedDragon, "red-dragon", dragon, clips::dragon, nullptr, 0.52f},
    {Figure::Cannon, "cannon", cannon, clips::cannon},
    {Figure::Catapult, "catapult", catapult, clips::catapult},
    {Figure::WarWagon, "war-wagon", wagon, clips::wagon},
    {Figure::Swordsman, "swordsman", person, clips::slasher, "faces"},
    {Figure::Bowman, "bowman", person, clips::shooter, "faces"},
    {Figure::Champion, "champion", person, clips::smasher, "faces", 0.51f},
    {Figure::Builder, "builder", person, clips::slasher, "faces"},
    {Figure::BarracksKeeper, "barracks-keeper", person, clips::caster, "faces"},
    {Figure::Wizard, "wizard", person, clips::caster, "faces"},
    {Figure::FrozenGiant, "frozen-giant", brute, clips::smasher, "faces-giant"},
    {Figure::King, "king", person, clips::caster, "faces"},
    {Figure::Princess, "princess-rose", person, clips::slasher},
};

const Design& designOf(Figure figure) {
    const Design* found = std::ranges::find(designs, figure, &Design::figure);
    if (found == std::end(designs)) throw std::invalid_argument("this figure has no design");
    return *found;
}

std::string artFile(const std::string& name) { return "characters/" + name; }

/// The skins that a door may send out. Their names are stored in saves.
std::vector<Skin> royalSkins() {
    const auto lady = [](const std::string& name, const std::string& art) {
        return Skin{name, {artFile(art), artFile("faces-lady"), artFile("hair-lady")}};
    };
    return {lady("Ksiezniczka_nowa1", "princess-rose"),
            lady("Ksiezniczka_nowa2", "princess-sky"),
            lady("Ksiezniczka_nowa3", "princess-meadow"),
            lady("Ksiezniczka_nowa4", "princess-sun"),
            {"Ksiaze", {artFile("prince"), artFile("faces"), artFile("hair-prince")}}};
}

// Never empty, which `skinOf` relies on when it takes the front. The princess has six skins: the
// five of `royalSkins` and, behind them, a second name for the files of the first. The others have
// one, named like their art.
std::vector<Skin> skinsOf(const Design& design) {
    if (design.figure == Figure::Princess) {
        std::vector<Skin> skins = royalSkins();
        skins.push_back({"Ksiezniczka1", skins.front().files});  // What a stored record without a skin reads as.
        return skins;
    }
    Skin skin{design.art, {artFile(design.art)}};
    if (design.faces) skin.files.push_back(artFile(design.faces));
    return {skin};
}

// Builds a rig on the first request for this figure and face and returns the same one afterwards.
// A std::map leaves its elements in place when others are inserted, so references handed out
// earlier stay valid.
const Rig& rigOf(const Design& design, rigs::Face face) {
    static std::map<std::pair<Figure, rigs::Face>, Rig> made;
    auto found = made.find({design.figure, face});
    if (found == made.end())
        found = made.insert({{design.figure, face}, design.build.rig(skinsOf(design), face)}).first;
    return found->second;
}

Vec2 inWorldUnits(const Design& design, Vec2 pixels) { return pixels * design.scale / artPixelsPerUnit; }

/// Siege engines stand behind their passengers, and the dead behind the living.
int sortingOrderOf(const Design& design, rigs::Face face) {
    // Tested first, so a wrecked wagon gets -3 and not the -2 of a whole one.
    if (face == rigs::Face::KnockedOut) return -3;
    if (&design.build == &person) return 0;
    return &design.build == &brute ? -1 : -2;
}

void followClipsWithFace(Animator& animator, Ref<Skeleton> skeleton) {
    // Each name is both an event that `withFace` puts into people's clips and an attachment of the
    // face slot, so the spelling must agree. The lambda can keep the bare pointer because string
    // literals live as long as the program.
    for (const char* face : {"Normalna", "Przestraszona", "Zla", "VeryHappy"}) {
        animator.event(face).bind([skeleton, face] { skeleton->setAttachment(LosujSkinSkel::faceSlot, face); });
    }
}

FigureParts addParts(Node& parent, const Design& design, rigs::Face face) {
    Node& node = parent.addChild("Figure");
    node.setLocalScale(design.scale);
    auto& skeleton = node.add<Skeleton>(rigOf(design, face));
    skeleton.sortingLayer = SortingLayer::Characters;
    skeleton.sortingOrder = sortingOrderOf(design, face);

    auto& animator = node.add<Animator>(design.clips());
    animator.setFloat("WalkSpeed", 1);
    animator.setFloat("RunSpeed", 1);
    auto& colour = node.add<MySetColor>();
    colour.Skel = {skeleton};

    Node& aim = node.addChild("Aim", skeleton.boneTransform("aim").origin);
    // Undoes the parent's scale: for the thief 0.29 * (1 / 0.29) = 1. Otherwise the muzzle's
    // offset, which `inWorldUnits` has already scaled, would be scaled twice.
    aim.setLocalScale(1 / design.scale);  // What hangs on it is laid out in world units.
    skeleton.steer("aim", aim);
    if (&design.build == &person) skeleton.steer("head", aim, 0.3f);
    Node& muzzle = aim.addChild("Muzzle", inWorldUnits(design, design.build.muzzle));
    return {node, skeleton, animator, colour, aim, muzzle, muzzle.addChild("Muzzle tip", {-0.25f, 0})};
}

void addSteps(const FigureParts& parts, Sfx step) {
    auto& steps = parts.node.add<Tupanie>();
    steps.TupanieSound = sound(step);
    steps.Source = 3;
    steps.Vel = 0.35f;
    parts.animator.on("Step", steps, &Tupanie::Tup);
}

}  // namespace

FigureParts addFigure(Node& parent, Figure figure) {
    const Design& design = designOf(figure);
    const FigureParts parts = addParts(parent, design, rigs::Face::Awake);
    parts.node.add<SetAnimRandom>().Anim = parts.animator;
    // Brutes play the smasher's clips too, which send the same face events, but for them the
    // events stay unbound.
    if (&design.build == &person) followClipsWithFace(parts.animator, parts.skeleton);
    if (design.build.step) addSteps(parts, *design.build.step);
    return parts;
}

Node& addWeaponTip(const FigureParts& parts) {
    constexpr Vec2 fromGrip{-37, 129};
    Node& grip = parts.node.addChild("Grip");
    auto& follower = grip.add<BoneFollower>();
    follower.skeleton = parts.skeleton;
    follower.bone = "weapon";
    // Divided by `artPixelsPerUnit` alone, unlike the muzzle: the grip hangs directly below the
    // scaled figure node, so the design's scale is applied there.
    return grip.addChild("Weapon tip", fromGrip / artPixelsPerUnit);
}

Vec2 figureSize(Figure figure) { return inWorldUnits(designOf(figure), designOf(figure).build.size); }

// `find` gives null for a clip that the set lacks, so a set named in `designs` must contain
// "Atak". The knight's takes 0.6 s, the catapult's 1.5 s.
float attackSeconds(Figure figure) { return designOf(figure).clips().find("Atak")->seconds; }

LosujSkinSkel& addLooks(Node& root, const FigureParts& parts, Figure figure) {
    auto& looks = root.add<LosujSkinSkel>();
    looks.SkeletonMecanimSkr = parts.skeleton;
    if (figure != Figure::Princess) return looks;

    // Takes the five names of `royalSkins`, not the six of `skinsOf`, which would list one look
    // twice.
    for (const Skin& skin : royalSkins()) looks.Skins.push_back(skin.name);
    for (const auto& [front, back] : rigs::hairstyles) {
        looks.WlosyZestaw.emplace_back(front);
        looks.WlosyTylZestaw.emplace_back(back);
    }
    return looks;
}

std::string skinOf(Figure figure) { return skinsOf(designOf(figure)).front().name; }

Ref<Node> corpse(Figure figure) {
    const Design& design = designOf(figure);
    return makeTemplate(std::string("Corpse of ") + design.art, [&](Node& root) {
        constexpr float radius = 0.12f;
        constexpr float longestFall = 1.7f;
        root.setLayer(Layer::Debris);
        const FigureParts parts = addParts(root, design, rigs::Face::KnockedOut);
        // The origin is the middle of the circle, so the figure goes down by the radius to lie
        // where the circle touches the ground. The black knight's lift adds 30 * 0.47 = 14.1
        // scaled pixels before the conversion to units.
        parts.node.setLocalPosition(inWorldUnits(design, {0, design.build.lyingLift}) - Vec2{0, radius});

        auto& body = root.add<Body>();
        // The clips tumble the figure through the bone "spin"; a rolling circle would turn it as
        // well.
        body.fixedRotation = true;
        auto& collider = root.add<Collider>().circle(radius);
        collider.material = {.friction = 0.9f, .bounciness = 0.1f};

        auto& remains = root.add<ZwlokiAnim>();
        remains.SoundHitGr = sound(design.build.thud);
        remains.rb = body;
        remains.Anim = parts.animator;
        remains.SkelAnim = parts.skeleton;
        remains.MySetKolorSkr = parts.colour;
        remains.GroundLayer = Mask::Terrain;
        remains.RayDyst = 0.07f;
        remains.MyKol = collider;
        // 1.7 s of falling and 2.8 s for the whole "HitGround" clip make 4.5 s. With less, a
        // corpse that falls for long would vanish before it has shrunk.
        root.add<UsunZPooliPoCzasie>().TimeToDespawen = longestFall + clips::lingerSeconds;
    });
}

Ref<Node> figureIcon(Figure figure) {
    return makeTemplate(std::string("Icon of ") + designOf(figure).art, [figure](Node& root) {
        addFigure(root, figure);
        fitForIcons(root);
        standOnIconFloor(root);
    });
}

Skeleton& addGuide(Node& parent) {
    static const Rig rig = rigs::guide();
    Node& node = parent.addChild("Guide");
    // Cancels the division by `artPixelsPerUnit`, so that one pixel of the drawing becomes one
    // canvas unit.
    node.setLocalScale(artPixelsPerUnit);
    node.setYaw(180);
    node.add<Animator>(clips::guide());
    return node.add<Skeleton>(rig);
}

}  // namespace oakhallow
