/*
 * Composes the attackers' behaviour trees from small tasks and the branches in Moves. The
 * recurring pattern is a race between a movement and the conditions that end it, followed in a
 * sequence by blows or shots at whatever stopped the unit. Melee units on foot are built up from
 * `advance` and `hack`, while most shooters go through `shoot`. The steps pass the target and the
 * ladder state along through shared tree variables, so a step that finds a target has to come
 * before the one that aims at it.
 */
#include "content/units/AttackerTrees.h"

#include "behaviour/Drabina.h"
#include "behaviour/FacingTasks.h"
#include "behaviour/FallowTarget_A.h"
#include "behaviour/MovementTasks.h"
#include "behaviour/Pojazd.h"
#include "behaviour/SensingTasks.h"
#include "behaviour/UtilityTasks.h"
#include "content/sounds/Sounds.h"
#include "content/units/Moves.h"
#include "platform/ai/Composites.h"
#include "platform/animation/Skeleton.h"

namespace oakhallow {
namespace {

using namespace ai;
using namespace moves;

/// How long a soldier keeps his direction. It takes him past a king overhead, to the walls that hold him up.
constexpr float marchSeconds = 9;
// Worn only on a ladder, to draw the climber in front of it; `withLadders` sets the skeleton's own
// order again when it starts over.
constexpr int climberOrder = 10;

// Keeps running while `flag` differs from `value`, which makes it the stop condition of a race:
// `until(vars::NaDrabinie, true)` cuts the walking short once the unit is on a ladder.
Behaviour until(Variable<bool> flag, bool value) {
    return BoolComariRuningWhenTrue{.bool1 = flag, .bool2 = value, .JesliTakieSameTrueJesliNieRuning = true};
}

/// Does `onTheGround` again and again until the unit gets on a ladder, then climbs, and hacks at what is at the top.
Behaviour withLadders(const Actor& actor, Behaviour onTheGround) {
    // The climbing flag is held until `NaDrabinieAtakuj` turns true. Only then can the strikes
    // that follow `climb` begin.
    const Behaviour climb = race({until(vars::NaDrabinieAtakuj, true), HoldAnimatorFlag{"Climb"}});
    return sequence({
        SetSortingOrderCR{.OrderInLayer = actor.figure.skeleton.sortingOrder},
        race({until(vars::NaDrabinie, true), repeat(std::move(onTheGround))}),
        SetSortingOrderCR{.OrderInLayer = climberOrder},
        race({until(vars::NaDrabinie, false), sequence({climb, repeat(sequence({strike(actor), wait(0.4f)}))})}),
    });
}

/// Strikes until nothing of the castle is within reach.
Behaviour hack(const Actor& actor, float reach) {
    const ImpaktOdMiecza lunge{.WPrzeciwnymKierunku = false, .Moc = {0.3f, 0.6f}};
    // `isAhead` is the way out of the loop. It looks again before each blow, so a wall that has
    // just fallen gets no further lunge.
    return untilFailure(sequence({isAhead(actor, masks::castle, reach), lunge, strike(actor), wait(0.4f, 0.9f)}));
}

/// Goes the way the unit faces, by `stride`, and breaks the first thing of the castle in its way.
Behaviour advance(const Actor& actor, float reach, Behaviour stride) {
    // If the time runs out with nothing ahead, `hack` fails its first look and ends without a
    // blow.
    return sequence(
        {race({untilAhead(actor, masks::castle, reach), wait(marchSeconds), std::move(stride)}), hack(actor, reach)});
}

Behaviour assault(const Actor& actor, float reach, Behaviour stride) {
    // The direction is taken once, before the march, and not corrected on the way. The edge check
    // is added here and not in `advance`, so a fleeing thief, who uses `advance` directly, is not
    // stopped by it.
    return sequence({KierunekDoTargetu{}, advance(actor, reach, race({JesliDoszedlDoKrawedzi{}, std::move(stride)}))});
}

/// Succeeds at once if a defender is in sight, and fails otherwise.
FindEnemy defenderInSight() {
    // Terrain is in the mask that is looked through but not in the mask of enemies, so it can hide
    // a defender without being chosen itself.
    return {.ZwrocFalseJesliNicNieMa = true,
            .SzukajPlayerTargets = true,
            .ToCoWidze = &masks::defendersAndTerrain,
            .MaskaWrogow = &masks::defenders,
            .CoIleSzukac = 0.f};
}

/// Targets a defender in sight, or else a box in range.
Behaviour chooseVictim() {
    // The order is the priority: boxes are searched for only when no defender is seen, and for 0.3
    // seconds at most. If both fail, a caller without a further fallback does not get as far as
    // its shot.
    return selector({defenderInSight(), timeOut(0.3f, FindKlockiToShoot{.CoIleSzukac = 0.2f})});
}

Behaviour shoot(const Actor& actor, float arcHeight) {
    // Needs a shared target that an earlier step has set. The unit turns before it aims, since the
    // aim is raised on the side he faces.
    return sequence({KierunekDoSharedTarget{}, takeAim(actor, arcHeight), strike(actor)});
}

Behaviour fly(float amplitude, float frequency) {
    // Each use races this against a wait or the edge check, which decides when the flight ends.
    return parallel({SinMovment{.amplitude = amplitude, .frequency = frequency, .SpeedY = 1}, ObracajWKierLotu{}});
}

Behaviour roar(int oneTimeIn) {
    return Play_AudioEvent{.AudioEvent = sound(Sfx::DragonRoar), .PropabilitySpace = oneTimeIn};
}

}  // namespace

Behaviour footSoldierTree(const Actor& actor, float reach) {
    // Each repeat of the assault takes the direction to the target afresh, so a soldier who has
    // marched past turns round on the next one.
    return withLadders(actor, assault(actor, reach, Patrol2d{}));
}

Behaviour thiefTree(const Actor& actor, float reach) {
    const CzyDotykamSkarbu grab{.Pivots = {addPivot(actor, "Hand", 0, -0.1f)}, .WarstwaSkarbu = &masks::treasure};
    // Three times in ten he picks an exit and faces it. Otherwise, or if that fails, the second
    // choice sets his direction.
    const Behaviour exit =
        selector({sequence({chance(0.3f), WbierzTargetExit{}, KierunekDoSharedTarget{}}), SetKiedOdSrodEkranu{}});
    // The assault repeats without end, so the grab is what finishes the search, and `flee` starts
    // only after it.
    const Behaviour search = race({every(0.1f, untilSuccess(grab)), repeat(assault(actor, reach, run()))});
    const Behaviour flee =
        sequence({Play_AudioEvent{.AudioEvent = sound(Sfx::Coin)}, exit, repeat(advance(actor, reach, run()))});
    return sequence({search, flee});
}

Behaviour ladderCarrierTree(const Actor& actor, float reach) {
    constexpr float unfoldingSeconds = 3;
    const FallowTarget_A follow{.nextWaypointDistance = 0.4f, .Drabiniarz = true, .CoJestZiemia = &masks::terrain};
    // While dropping he may turn back to the wall that he has crossed: only what stays ahead is in his way.
    const Behaviour obstacle = isAhead(actor, masks::castle, reach);
    // Two looks 0.6 seconds apart must both see the wall. One that is ahead now but gone at the
    // second look fails the sequence, and the watch starts over.
    const Behaviour blocked = untilSuccess(sequence({obstacle, wait(0.6f), obstacle}));
    // Being blocked or walking for 18 seconds (twice `marchSeconds`) ends the race in success, so
    // `plant` is passed over and `advance` deals with the wall. A ladder is planted when this
    // branch fails.
    const Behaviour seekWay =
        sequence({race({follow, blocked, wait(2 * marchSeconds), Patrol2d{}}), KierunekDoSharedTarget{}});
    // He stands still for the three seconds after creating the ladder, so that it can unfold
    // before he walks on.
    const Behaviour plant =
        sequence({CreateDrabina{}, Play_AudioEvent{.AudioEvent = sound(Sfx::Hammer)}, wait(unfoldingSeconds)});
    // `attempt` keeps a failed search or planting from ending the sequence, so he still advances.
    return withLadders(actor, sequence({WybierzTarget{}, KierunekDoSharedTarget{}, KierunekFromSeeker{},
                                        attempt(selector({seekWay, plant})), advance(actor, reach, Patrol2d{})}));
}

Behaviour archerTree(const Actor& actor, float pause, float arcHeight) {
    constexpr float wallDistance = 2;
    const Behaviour approach = race(
        {every(0.5f, untilSuccess(defenderInSight())), untilAhead(actor, masks::castle, wallDistance), Patrol2d{}});
    // Lowering the aim runs beside the rest and does not lengthen it: a pause of 1.8 gives 1.8 to
    // 2.52 seconds between shots.
    const Behaviour volley = sequence({KierunekDoTargetu{}, timeOut(marchSeconds, approach), shoot(actor, arcHeight),
                                       parallel({lowerAim(actor), wait(pause, pause * 1.4f)})});
    return sequence({SetKierDoSrodkaEkranu{},
                     race({untilAhead(actor, masks::castle, wallDistance), wait(2, 3.5f), Patrol2d{}}),
                     repeat(volley)});
}

Behaviour siegeEngineTree(const Actor& actor, float pause, float arcHeight) {
    constexpr float wallDistance = 2;
    // Puts the pivots just beyond the engine's own front, so that it does not see itself: a figure
    // 1.2 wide gets 0.65.
    const float nose = figureSize(actor.kind).x / 2 + 0.05f;
    const Patrol2d roll{.Sciany = &masks::blocks,
                        .PivotCheckNaGorzeCoPrzedemna = {addPivot(actor, "Brow", nose, 0.2f)},
                        .PivotCheckCoPrzedemna = {addPivot(actor, "Nose", nose)},
                        .MaskaTegoCoPrzemna = &masks::groundEnemies,
                        .SprawdzajCzyKtosStoiPrzedemna = true,
                        .ForceWalkFloat = 8};
    // Captures locals by reference, so call it only while the tree is being built and do not store
    // it in a task.
    const auto rollFor = [&](float seconds) {
        return race({untilAhead(actor, masks::castle, wallDistance), wait(seconds), roll});
    };
    const Behaviour fire = sequence({chooseVictim(), shoot(actor, arcHeight), ImpaktOdMiecza{.Moc = {0.8f, 0.6f}},
                                     parallel({lowerAim(actor), wait(pause, pause * 1.3f)})});
    // Both rolls are wrapped in `attempt`, so an engine that cannot roll still gets to fire.
    return sequence({SetKierDoSrodkaEkranu{}, attempt(rollFor(3)),
                     repeat(sequence({KierunekDoTargetu{}, attempt(rollFor(2)), fire}))});
}

Behaviour wagonTree(const Actor& actor, float reach) {
    // The wagon is mirrored as a whole, so reversing must not turn its container.
    const Behaviour drive = parallel({MovePojazd{}, HoldAnimatorFlag{"Walk"}});
    const Behaviour deliver = race({GdyDotykaKlockowAktywujArmie{.ContactFilter = {.layerMask = Mask::Blocks}},
                                    untilAhead(actor, masks::defenders, reach), drive});
    // Fails at `isSet` until `AktwujArmie` is true, and the selector below then falls through to
    // `deliver`.
    const Behaviour charge =
        sequence({isSet(vars::AktwujArmie), race({untilAhead(actor, masks::castle, reach), drive})});
    // The first step restores the starting direction, which the last step of the previous round
    // reversed for the 0.8 seconds of backing off.
    return sequence({KierunekToStartKierunek{.Kontener = {}}, selector({charge, deliver}), strike(actor),
                     KierunekOppositeToStartKierunek{.Kontener = {}}, race({wait(0.8f), drive})});
}

Behaviour hoveringDragonTree(const Actor& actor, float pause, float arcHeight) {
    const Behaviour flit = sequence({KierunekDoTargetu{}, race({fly(0.4f, 2), wait(pause, pause * 1.5f)})});
    // `WybierzTarget` is the last resort, for when neither a defender nor a box is found.
    const Behaviour spit =
        sequence({selector({chooseVictim(), WybierzTarget{}}), shoot(actor, arcHeight), lowerAim(actor)});
    return sequence(
        {SetKierDoSrodkaEkranu{}, roar(2), race({fly(0.4f, 2), wait(1.5f)}), repeat(sequence({flit, spit}))});
}

Behaviour swoopingDragonTree(const Actor& actor, float pause, float arcHeight) {
    const Behaviour pass = sequence(
        {race({fly(0.7f, 0.8f), JesliDoszedlDoKrawedzi{.IleOdKrawecziDajeSukces = 0.12f}}), ZmienKierunek{}, roar(3)});
    // Does without `shoot`, because that would turn the dragon towards its victim while `pass`,
    // running in parallel, steers it from edge to edge.
    const Behaviour spit = sequence({wait(pause, pause * 1.5f), selector({chooseVictim(), WybierzTarget{}}),
                                     takeAim(actor, arcHeight), strike(actor), lowerAim(actor)});
    return sequence({SetKierDoSrodkaEkranu{}, roar(1), parallel({repeat(pass), repeat(spit)})});
}

}  // namespace oakhallow
