/*
 * Builds units out of a bare node in layers. addActor adds the turning container, the figure, the
 * eye and a behaviour tree whose variables are set but which has no root yet. addWalker first
 * gives the node a body and a capsule, then calls addActor and adds speeds, hit points and live
 * lists. The figure's size decides the capsule, the bar's height and the blow, while the role
 * decides layer, team and lists.
 */
#include "content/units/Walker.h"

#include "behaviour/TreeVariables.h"
#include "combat/LiveLists.h"
#include "combat/LongDeath.h"
#include "combat/ParametryBh.h"
#include "combat/Rycerz.h"
#include "content/combat/Weapons.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "effects/EfektNaRozwalanie.h"
#include "flow/LevelSwitches.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

bool attacks(Role role) { return role == Role::Attacker || role == Role::Flyer || role == Role::Vehicle; }

bool isMachine(Figure figure) {
    return figure == Figure::Cannon || figure == Figure::Catapult || figure == Figure::WarWagon;
}

bool isDragon(Figure figure) { return figure == Figure::GreenDragon || figure == Figure::RedDragon; }

/// Where the figure's origin is, seen from the root. A dragon's root is in the middle of its body.
Vec2 figureOrigin(Figure figure) { return {0, isDragon(figure) ? -figureSize(figure).y / 2 : -hipHeight}; }

int layerOf(Role role) {
    switch (role) {
        case Role::Attacker: return Layer::Enemy;
        case Role::Flyer: return Layer::FlyingEnemy;
        case Role::Vehicle: return Layer::Vehicle;
        case Role::Soldier: return Layer::Soldier;
        default: return Layer::Resident;
    }
}

// Only a vehicle may rotate; the other roles stay upright whatever pushes them. A flyer's damping
// makes it slow down once nothing drives it.
Body& addBody(Node& root, Role role) {
    Body& body = root.add<Body>();
    body.fixedRotation = role != Role::Vehicle;
    if (role == Role::Flyer) {
        body.gravityScale = 0;
        body.linearDamping = 2;
    }
    return body;
}

/// A capsule that is a little lower than the figure's rows, so that it fits through a gap of that height.
Collider& addShape(Node& root, Figure figure) {
    constexpr float headroom = 0.04f, widestPerson = 0.42f;
    Vec2 size = figureSize(figure);
    if (!isDragon(figure)) {
        size.y = static_cast<float>(rowsOf(figure)) * Site::cell - headroom;
        if (!isMachine(figure)) size.x = std::min(size.x, widestPerson);
    }
    // The centre is half the height above the figure's origin, so trimming the height lowers the
    // top and leaves the bottom at the feet. For a dragon the two terms cancel out and the capsule
    // is centred on the root.
    return root.add<Collider>().capsule(size, figureOrigin(figure) + Vec2{0, size.y / 2});
}

void addPaces(const Actor& actor, const WalkerDesign& design) {
    auto& paces = actor.root.add<ParametryBh>();
    paces.BT = actor.tree;
    paces.Anim = actor.figure.animator;
    // Each speed goes to the component and to the tree's variable alike, so both start out equal.
    paces.WalkSpeed = actor.tree[vars::WalkSpeed] = design.walkSpeed;
    paces.RunSpeed = actor.tree[vars::RunSpeed] = design.runSpeed;
}

void giveFittingDeath(Rycerz& unit, Figure figure) {
    if (isDragon(figure)) {
        unit.EfektNaDeathT = addEffect(unit.node().addChild("Downfall"), Fx::DragonDeath);
    } else if (rowsOf(figure) == 2 && !isMachine(figure)) {
        unit.AudioDeath = sound(Sfx::BigDeath);
    }
}

void joinLiveLists(Node& root, Role role) {
    if (attacks(role)) {
        root.add<OnEnableAddToEnemyList>();
        root.add<SmiercOdStarosci>();
    } else {
        root.add<OnEnableAddToPlayerTargets>();
    }
    // A monarch has also passed through the branch above, so it is in both lists.
    if (role == Role::Monarch) root.add<OnEnableAddToTargets>();
}

}  // namespace

int rowsOf(Figure figure) {
    constexpr float tallestInOneRow = 0.8f;
    // A height of exactly 0.8 is still one row. A dragon counts as one however tall it is, which
    // also keeps its blow to one row.
    return !isDragon(figure) && figureSize(figure).y > tallestInOneRow ? 2 : 1;
}

Actor addActor(Node& root, Figure figure, float sight) {
    Node& container = root.addChild("Kontener");
    const FigureParts parts = addFigure(container, figure);
    parts.node.setLocalPosition(figureOrigin(figure));
    Node& eye = container.addChild("Oko");
    eye.setYaw(180);

    auto& tree = root.add<BehaviourTree>();
    // Minus one is left, the way the container is laid out.
    tree[vars::Kierunek] = -1;
    tree[vars::Kontener] = container;
    tree[vars::Figura] = parts.node;
    tree[vars::Oko] = eye;
    tree[vars::Target] = nullptr;
    tree[vars::JakDalekoWidzi] = sight;
    root.add<WylaczBehNaKoniecGamePlay>().BhDoWyl = {tree};
    return {root, container, eye, parts, tree, figure};
}

Walker addWalker(Node& root, const WalkerDesign& design) {
    constexpr float barAboveHead = 0.15f;
    root.setLayer(layerOf(design.role));
    Body& body = addBody(root, design.role);
    Collider& collider = addShape(root, design.figure);
    const Actor actor = addActor(root, design.figure, design.sight);
    addPaces(actor, design);

    // The bar's height is measured from the root: a person 0.7 tall has his feet at -0.25 and his
    // head at 0.45, so the bar is at 0.6.
    const HittableParts hittable =
        addHittable(root, &actor.figure.colour,
                    {.team = attacks(design.role) ? Team::Attackers : Team::Castle,
                     .life = design.life,
                     .barHeight = figureOrigin(design.figure).y + figureSize(design.figure).y + barAboveHead,
                     .coins = design.coins,
                     .corpse = corpse(design.figure),
                     .machine = isMachine(design.figure)});
    hittable.unit.SkinName = skinOf(design.figure);
    hittable.unit.SpamPozZwloki =
        root.addChild("Middle", figureOrigin(design.figure) + Vec2{0, figureSize(design.figure).y / 2});
    // This needs the unit that addHittable has returned, so it cannot come earlier.
    giveFittingDeath(hittable.unit, design.figure);
    joinLiveLists(root, design.role);
    return {actor, design.role, body, collider, hittable.life, hittable.unit};
}

Node& addPivot(const Actor& actor, const std::string& name, float ahead, float above) {
    // The container faces left, so ahead is negative x: 0.3 ahead becomes -0.3. The half turn then
    // points the pivot's own x axis the same way.
    Node& pivot = actor.container.addChild(name, {-ahead, above});
    pivot.setYaw(180);
    return pivot;
}

Node& addBlow(const Actor& actor, int team, float reach, int damage) {
    constexpr float followThrough = 0.15f;  // A blow lands a little further than its striker looks.
    constexpr float clearance = 0.1f;       // Spares the floor and the ceiling.
    const auto rows = static_cast<float>(rowsOf(actor.kind));
    // The root is at the centre of the lowest row. One row therefore needs no shift, and two rows
    // put the middle half a cell up, on the border between them.
    Node& middle = actor.container.addChild("Blow", {0, (rows - 1) * Site::cell / 2});
    return addMelee(
        middle, actor.figure.animator,
        {.team = team, .reach = reach + followThrough, .height = rows * Site::cell - clearance, .damage = damage});
}

}  // namespace oakhallow
