/*
 * Leads a unit along a path to its target by choosing its facing; the moving itself is not done
 * here. Each tick asks for a new path when one is due, classifies the legs to and from the present
 * waypoint, turns the unit if that is allowed, and passes the waypoint when it is near. With
 * Drabiniarz set, a climb where a ladder can be built makes the task fail, with foot and top left
 * in the tree's variables. Paths arrive through OnPathComplete, which drops them once the task has
 * ended.
 */
#include "behaviour/FallowTarget_A.h"

#include "behaviour/Drabina.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

using enum FallowTarget_A::NextPath;

/// A leg that rises or falls by no more than `deadBand`, or has no side, is level.
FallowTarget_A::NextPath kindOfLeg(Vec2 direction, float deadBand) {
    if (direction.x == 0 || std::abs(direction.y) <= deadBand) return Prosto;
    if (direction.x > 0) return direction.y > 0 ? RightGora : RightDol;
    return direction.y > 0 ? LeftGora : LeftDol;
}

bool rises(FallowTarget_A::NextPath leg) { return leg == RightGora || leg == LeftGora; }

}  // namespace

void FallowTarget_A::wake(BehaviourTree& tree) {
    seeker = tree.node().get<Seeker>();
    Kol = tree.node().get<Collider>();
}

void FallowTarget_A::start(BehaviourTree&) {
    Aktywny = true;
    ReturnFaile = false;
    MyFirstPath = MyNextPath = Prosto;
    path = {};  // The unit may have climbed, fallen or been reused since.
    secondsToNextRequest = 0;
}

void FallowTarget_A::end(BehaviourTree&) {
    Aktywny = false;
    if (seeker) seeker->cancel();
}

Status FallowTarget_A::tick(BehaviourTree& tree) {
    if (!present(tree[targetPoz])) return Status::Success;
    requestPathWhenDue(tree);
    if (currentWaypoint < countOf(path.points)) follow(tree);
    if (ReturnFaile) return Status::Failure;

    if (!Time::runOut(DeletyZmianaKierT)) DeletyZmianaKierT -= Time::delta();
    const bool arrived = glm::distance(tree.node().position(), tree[targetPoz]->position()) < SukcesGryDytOdTargetu;
    return arrived ? Status::Success : Status::Running;
}

void FallowTarget_A::requestPathWhenDue(BehaviourTree& tree) {
    secondsToNextRequest -= Time::delta();
    // The timer runs on while the seeker is busy, so an overdue request goes out as soon as it is
    // idle. start sets the timer to zero, which makes the first tick ask at once.
    if (!Time::runOut(secondsToNextRequest) || !seeker->isIdle()) return;
    secondsToNextRequest = pathUpdateSeconds;
    seeker->requestPath(tree.node().position(), tree[targetPoz]->position(),
                        [this](Path answer) { OnPathComplete(std::move(answer)); });
}

void FallowTarget_A::OnPathComplete(Path answer) {
    if (!Aktywny || answer.error()) return;
    // A failed answer never gets this far, so the former path stays in use.
    path = std::move(answer);
    currentWaypoint = 0;
}

void FallowTarget_A::follow(BehaviourTree& tree) {
    constexpr float firstLegDeadBand = 0.1f;
    const Vec2 position = tree.node().position();
    const Vec2 waypoint = path.points[currentWaypoint];

    const Vec2 toWaypoint = normalized(waypoint - position);
    MyFirstPath = kindOfLeg(toWaypoint, firstLegDeadBand);
    if (toWaypoint.x != 0) Kier = toWaypoint.x > 0 ? 1 : -1;

    Vec2 onward{0};
    if (currentWaypoint + 1 < countOf(path.points)) {
        tree[DirNextPath] = onward = normalized(path.points[currentWaypoint + 1] - waypoint);
    }
    const bool vertical = onward.x == 0 && onward.y != 0;
    // A vertical leg has no side, so the former kind is kept instead of reading as level. After
    // the last waypoint onward is zero, which does read as level.
    if (!vertical) MyNextPath = kindOfLeg(onward, 0);

    if (!rises(MyFirstPath)) turnToWaypoint(tree, waypoint);
    logInfo("directionNextWaypoint ({:.2f}, {:.2f})", onward.x, onward.y);

    const bool near = glm::distance(position, waypoint) < nextWaypointDistance;
    // A rising leg is entered only while facing it; until then the waypoint stays current, and
    // turnToWaypoint gets its chance.
    if (near && (!rises(MyNextPath) || nextLegRisesAhead(tree))) passWaypoint(tree);
    if (NextWapTemp) NextWapTemp->setPosition(path.points[currentWaypoint]);
}

void FallowTarget_A::turnToWaypoint(BehaviourTree& tree, Vec2 waypoint) {
    // A unit with its back to the coming climb first walks past the waypoint, for a run-up.
    const float beyond = (tree.node().position().x - waypoint.x) * static_cast<float>(tree[Kierunek]);
    const bool hasRunUp = rises(MyNextPath) && beyond > OffestXPrzedWejsciemNaDrabine;
    const bool mayTurn = MyNextPath == Prosto || nextLegRisesAhead(tree) || hasRunUp;
    if (!mayTurn || path.points.size() <= 2 || !Time::runOut(DeletyZmianaKierT)) return;
    face(tree, Kierunek, Kontener, Kier);
    DeletyZmianaKierT = DeletyZmianaKier;
}

void FallowTarget_A::passWaypoint(BehaviourTree& tree) {
    const int last = countOf(path.points) - 1;
    if (Drabiniarz && currentWaypoint < last && nextLegRisesAhead(tree) && standsOnGround(tree)) {
        const Vec2 foot = path.points[currentWaypoint], top = path.points[currentWaypoint + 1];
        if (helper().CzyMoznaBudowacDrabine(foot, top) && Drabina::canHook(top)) {
            ReturnFaile = true;
            tree[DraniaPozDol] = foot;
            tree[DraniaPozGora] = top;
            return;
        }
    }
    // With five points, last is 4: a Drabiniarz goes on to index 4, others stop at 3. The index
    // stays within the path, so follow can read it afterwards.
    if (currentWaypoint < (Drabiniarz ? last : last - 1)) ++currentWaypoint;
}

bool FallowTarget_A::nextLegRisesAhead(BehaviourTree& tree) {
    return MyNextPath == (tree[Kierunek] == -1 ? LeftGora : RightGora);
}

bool FallowTarget_A::standsOnGround(BehaviourTree& tree) {
    constexpr float probeLength = 0.3f;
    const Rect bounds = Kol->bounds();
    // The ray starts at the middle of the collider's lower edge, so a unit whose middle hangs over
    // a drop does not count as standing.
    const Vec2 soles{bounds.centre().x, bounds.min.y};
    return static_cast<bool>(Physics::raycast(soles, {0, -1}, probeLength, tree[CoJestZiemia]->Value));
}

}  // namespace oakhallow
