#include "content/units/Trees.h"

#include "behaviour/FacingTasks.h"
#include "behaviour/MovementTasks.h"
#include "behaviour/SensingTasks.h"
#include "behaviour/UtilityTasks.h"
#include "content/units/Moves.h"
#include "platform/ai/Composites.h"

namespace oakhallow {
namespace {

using namespace ai;
using namespace moves;

/// Idles and ambles by turns, for ever, within `range` of the post.
Behaviour amble(const Actor& actor, float range) {
    constexpr float toe = 0.15f, wallDistance = 0.28f;
    const Patrol_Wall_Przepasc walk{.ZawracajPoDanymDyst = true,
                                    .PoJakimDystZawracac = range,
                                    .CheckWalls = {actor.container},
                                    .WyrkywaczPrzepasci = {actor.container.addChild("Toe", {-toe, 0})},
                                    .Sciany = &masks::terrain,
                                    .Dystans = wallDistance,
                                    .DystansCzyPrzep = hipHeight + Site::cell / 2};
    return repeat(sequence({wait(1.5f, 4), RandomKierunek{}, race({walk, wait(1, 2.5f)})}));
}

FindEnemy attackerInSight(float interval) {
    return {.ToCoWidze = &masks::enemiesAndTerrain, .MaskaWrogow = &masks::enemies, .CoIleSzukac = interval};
}

/// Shoots at the attacker that `search` finds, after `turn`, for as long as it stays in sight.
Behaviour shooterTree(const Actor& actor, const FindEnemy& search, Behaviour turn, float pause, float arcHeight) {
    const CzyTargetNadalWidoczny stillInSight{.Oko = search.Oko, .ToCoWidze = search.ToCoWidze};
    // The first shot is taken on trust: the search also finds a target that stands behind another attacker.
    const Behaviour shot = sequence({turn, takeAim(actor, arcHeight), strike(actor), wait(pause), stillInSight});
    constexpr float longestOnOneTarget = 6;  // Then a nearer one gets its turn.
    return sequence({parallel({search, lowerAim(actor)}), race({untilFailure(shot), wait(longestOnOneTarget)})});
}

}  // namespace

Behaviour strollerTree(const Actor& actor, float range) {
    constexpr float frighteningDistance = 1.5f;
    FindEnemy danger = attackerInSight(0.5f);
    danger.JakDalekoWidzi = frighteningDistance;
    const Behaviour cower = sequence({SetKierunekToTarget{}, race({HoldAnimatorFlag{"Scared"}, wait(2)})});
    return sequence({TakePost{}, repeat(sequence({race({danger, amble(actor, range)}), cower}))});
}

Behaviour guardTree(const Actor& actor, float reach) {
    constexpr float patrolRange = 1.2f;
    const FindEnemy spot{
        .ToCoWidze = &masks::groundEnemiesAndTerrain, .MaskaWrogow = &masks::groundEnemies, .CoIleSzukac = 0.3f};
    FindEnemy spotNow = spot;
    spotNow.ZwrocFalseJesliNicNieMa = true;
    spotNow.CoIleSzukac = 0.f;

    const Behaviour fight = sequence({isAhead(actor, masks::groundEnemies, reach), strike(actor), wait(0.1f, 0.3f)});
    const Behaviour chase = sequence(
        {spotNow, SetKierunekToTarget{}, race({untilAhead(actor, masks::groundEnemies, reach), wait(0.6f), run()})});
    const Behaviour patrol =
        race({spot, amble(actor, patrolRange), repeat(ZawrocJesliBliskoKrawedziEkr{.SprawzajCoIle = 0.5f})});
    return sequence({TakePost{}, repeat(selector({fight, chase, patrol}))});
}

Behaviour sentryTree(const Actor& actor, float pause, float arcHeight) {
    // From head height one sees further over the edge of the wall underfoot.
    FindEnemy search = attackerInSight(0.3f);
    search.Oko = Ref(addPivot(actor, "Lookout", 0, 0.2f));
    return shooterTree(actor, search, SetKierunekToTarget{}, pause, arcHeight);
}

Behaviour windowTree(const Actor& actor, float pause, float arcHeight) {
    // The eye is just outside the window, whose own box hides whatever is behind it.
    FindEnemy search = attackerInSight(0.3f);
    search.Oko = Ref(addPivot(actor, "Sill", 0.3f));
    return shooterTree(actor, search, {}, pause, arcHeight);
}

Behaviour wizardTree(const Actor& actor, float pause) {
    // He senses attackers through walls. The pause comes first, as a cast starts the tree from the top.
    const FindEnemy sense{.ToCoWidze = &masks::enemies, .MaskaWrogow = &masks::enemies};
    return sequence(
        {TakePost{}, race({sequence({wait(pause), sense}), amble(actor, 0.3f)}), SetKierunekToTarget{}, strike(actor)});
}

}  // namespace oakhallow
