/*
 * Moves a unit's body the way it faces, where the shared facing of -1 or 1 gives the speed or
 * force its sign. The tasks look up their body in wake and apply the motion afresh in each tick.
 * The two patrols also turn the unit back when it strays too far from its start, and answer
 * Failure when the way is closed, so that the tree can choose something else.
 */
#include "behaviour/MovementTasks.h"

#include "platform/animation/Animator.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

// The tag shows other walkers which way this one goes; blocked compares tags to recognise a queue.
void tagWalkingDirection(Node& unit, int facing) { unit.tag = facing == -1 ? Tag::WalksLeft : Tag::WalksRight; }

int facingBackTo(Vec2 post, const Body& body) { return body.position().x > post.x ? -1 : 1; }

/// Whether a ray from any pivot, running against one of its axes, hits something.
bool anyHitAgainst(Vec2 (Node::*axis)() const, const std::vector<Ref<Node>>& pivots, float length, LayerMask mask) {
    return std::ranges::any_of(pivots, [&](const Ref<Node>& pivot) {
        return static_cast<bool>(Physics::raycast(pivot->position(), -(*pivot.*axis)(), length, mask));
    });
}

}  // namespace

void Patrol2d::wake(BehaviourTree& tree) {
    Anim = nodeOrUnit(tree, ObjWithAnim).get<Animator>();
    Rig = nodeOrUnit(tree, ObiektZRig).get<Body>();
}

void Patrol2d::start(BehaviourTree& tree) {
    if (Anim) Anim->setBool(SetAnimParamBool, true);
    tagWalkingDirection(tree.node(), tree[Kierunek]);
}

Status Patrol2d::tick(BehaviourTree& tree) {
    constexpr float stepsPerSecond = Time::physicsStepsPerSecond, coasting = 0.98f;

    if (ZawracajPoDanymDyst && glm::distance(tree[StartPoz], tree[Konterner]->position()) > PoJakimDystZawracac) {
        // The facing comes from the position and is not flipped, so repeating this on each tick
        // beyond the limit keeps the unit heading home. With the post at x = 2 and the body at x =
        // 7 it is -1.
        face(tree, Kierunek, Konterner, facingBackTo(tree[StartPoz], *Rig));
        tagWalkingDirection(tree.node(), tree[Kierunek]);
    }

    const auto facing = static_cast<float>(tree[Kierunek]);
    if (!tree[SprawdzajCzyKtosStoiPrzedemna]) {
        Rig->velocity.x = tree[SpeedShared] * facing;
    } else if (blocked(tree)) {
        return Status::Failure;
    } else if (std::abs(Rig->velocity.x) < tree[SpeedShared]) {
        // The push stops once the wanted speed is reached; from there each tick trims 2 percent,
        // so 3 becomes 2.94, until the speed drops below the limit again.
        Rig->addForce({ForceWalkFloat * Time::delta() * stepsPerSecond * facing, 0});
    } else {
        Rig->velocity.x *= coasting;
    }
    return Status::Running;
}

bool Patrol2d::blocked(BehaviourTree& tree) {
    for (const Ref<Node>& pivot : PivotCheckCoPrzedemna) {
        const RayHit hit = lookAlong(*pivot, DystRay, tree[MaskaTegoCoPrzemna]->Value);
        // The first front ray that hits decides alone. A unit with the other walking tag does not
        // block, and the upper rays are then not asked.
        if (hit) return hit.collider->node().tag == tree.node().tag;
    }
    return std::ranges::any_of(PivotCheckNaGorzeCoPrzedemna, [&](const Ref<Node>& pivot) {
        return static_cast<bool>(lookAlong(*pivot, DystRayNaGorze, tree[Sciany]->Value));
    });
}

void Patrol2d::end(BehaviourTree&) const {
    if (Anim) Anim->setBool(SetAnimParamBool, false);
}

void Patrol_Wall_Przepasc::wake(BehaviourTree& tree) {
    Anim = nodeOrUnit(tree, ObjWithAnim).get<Animator>();
    Rig = nodeOrUnit(tree, ObiektZRig).get<Body>();
}

void Patrol_Wall_Przepasc::start(BehaviourTree&) {
    timeWidziSciane = 10;  // Long ago, so that the first turn is allowed.
    SpeedSmoth = VelS = 0;
    if (Anim) Anim->setBool(SetAnimParamBool, true);
}

Status Patrol_Wall_Przepasc::tick(BehaviourTree& tree) {
    constexpr float smoothingTime = 0.1f, leastTimeBetweenWalls = 0.5f;

    if (ZawracajPoDanymDyst && std::abs(Rig->position().x - tree[StartPoz].x) > PoJakimDystZawracac) {
        face(tree, Kierunek, Konterner, facingBackTo(tree[StartPoz], *Rig));
    }
    const float wanted = tree[Speed] * static_cast<float>(tree[Kierunek]);
    SpeedSmoth = smoothDamp(SpeedSmoth, wanted, VelS, smoothingTime, infinity, Time::delta());
    Rig->velocity.x = SpeedSmoth;

    timeWidziSciane += Time::delta();
    const LayerMask solid = tree[Sciany]->Value;
    if (anyHitAgainst(&Node::right, CheckWalls, Dystans, solid)) {
        if (!ZmienKierKiedySciana) return Status::Failure;
        face(tree, Kierunek, Konterner, tree[Kierunek] == -1 ? 1 : -1);
        // A wall met again too soon means walls on both sides: 0.3 seconds after the last allowed
        // turn, the unit is turned but the task fails. The timer is not reset then, so it still
        // counts from that allowed turn.
        if (!Time::reached(timeWidziSciane, leastTimeBetweenWalls)) return Status::Failure;
        timeWidziSciane = 0;
    }
    // With no floor pivots nothing is hit, which counts as a drop.
    return anyHitAgainst(&Node::up, WyrkywaczPrzepasci, DystansCzyPrzep, solid) ? Status::Running : Status::Failure;
}

void Patrol_Wall_Przepasc::end(BehaviourTree&) const {
    if (Anim) Anim->setBool(SetAnimParamBool, false);
    if (Rig) Rig->velocity.x = 0;
}

Status SinMovment::tick(BehaviourTree& tree) {
    const auto facing = static_cast<float>(tree[Kierunek]);
    // The facing inside the sine cancels the one in the horizontal speed, so the slope at a given
    // x is the same both ways and a returning flyer follows the same curve.
    const float wave = std::sin(frequency * Rig->position().x * facing);
    const Vec2 velocity{tree[SpeedMoveX] * facing, amplitude * wave * SpeedY};
    if (MoveByChangeVelocity) {
        Rig->velocity = velocity;
    } else {
        Rig->movePosition(Rig->position() + velocity * Time::delta());
    }
    return Status::Running;
}

void SinMovment::end(BehaviourTree&) const {
    if (Rig && MoveByChangeVelocity) Rig->velocity = {0, 0};
}

Status ObracajWKierLotu::tick(BehaviourTree& tree) {
    const float heading = angleOf(Rig->velocity);
    const bool left = tree[Kierunek] == -1;
    tree[ObiektKonener]->setYaw(left ? 0 : 180);
    // Flying straight left, a heading of 180 gives 360, which is no tilt. Flying right at 30 gives
    // -30, because the half turn of yaw reverses the sense of the rotation.
    tree[ObiektKonener]->setLocalRotation(left ? heading + 180 : -heading);
    return Status::Running;
}

Status MovePojazd::tick(BehaviourTree& tree) {
    Rig->velocity.x = tree[SpeedShared] * static_cast<float>(tree[Kierunek]);
    return Status::Running;
}

}  // namespace oakhallow
