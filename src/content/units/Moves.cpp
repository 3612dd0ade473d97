/*
 * Supplies the branches that the trees share: playing an attack, running, looking ahead and
 * aiming. Looking comes in two forms, a repeated watch that ends a race and a single test that can
 * fail a sequence.
 */
#include "content/units/Moves.h"

#include "behaviour/AimingTasks.h"
#include "behaviour/MovementTasks.h"
#include "behaviour/SensingTasks.h"
#include "behaviour/UtilityTasks.h"
#include "platform/ai/Composites.h"

namespace oakhallow::moves {
namespace {

using namespace ai;

constexpr float aimSmoothing = 0.08f;
constexpr float longestAim = 0.35f;

/// One pivot for each row of cells that the actor takes up.
std::vector<Ref<Node>> eyesOf(const Actor& actor) {
    if (rowsOf(actor.kind) == 1) return {actor.eye};
    // These branches are built several times for one actor, so the upper pivot is looked up first
    // and added only once.
    const Ref<Node> upper = actor.container.find("UpperEye");
    return {actor.eye, upper ? *upper : addPivot(actor, "UpperEye", 0, Site::cell)};
}

}  // namespace

Behaviour play(const std::vector<std::string>& states) {
    return CrossFade_RandomAnim{.stateNames = states, .transitionDuration = 0.1f};
}

// The wait lasts as long as the attack, so the next step does not cut it off.
Behaviour strike(const Actor& actor) { return sequence({play({"Atak"}), wait(attackSeconds(actor.kind))}); }

Behaviour run() { return Patrol2d{.SetAnimParamBool = "Run", .SpeedShared = vars::RunSpeed}; }

Behaviour untilAhead(const Actor& actor, const LayerMask_Var& foes, float reach) {
    // At a speed of 1.3 a unit covers about 0.13 between two looks, so it may stop that much
    // inside `reach`.
    return every(
        0.1f, CzyWidzeWroga{.Pivots = eyesOf(actor), .CoWidzi = &foes, .MaskaWroga = &foes, .JakDalekoWidze = reach});
}

Behaviour isAhead(const Actor& actor, const LayerMask_Var& foes, float reach) {
    return RayCast{.Pivots = eyesOf(actor),
                   .WarstwaWrogow = &foes,
                   .CoWidzi = &foes,
                   .JakDalekoWidze = reach,
                   .JesliNieWidzeFaile = true};
}

Behaviour takeAim(const Actor& actor, float arcHeight) {
    const RotAimBone swing{.AimBone = Ref(actor.figure.aim), .SpeedAim = aimSmoothing};
    // The wait caps the aiming at 0.35 seconds, so a shot is not held up by a bone that is still
    // turning.
    return race({RotAimBoneProjectile{.swing = swing, .arcHeightToSet = arcHeight}, wait(longestAim)});
}

Behaviour lowerAim(const Actor& actor) {
    return race({RotAimBone{.AimBone = Ref(actor.figure.aim), .SpeedAim = aimSmoothing}, wait(longestAim)});
}

}  // namespace oakhallow::moves
