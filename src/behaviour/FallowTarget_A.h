#pragma once

#include "behaviour/TaskSupport.h"
#include "platform/ai/PointGraph.h"

namespace oakhallow {

/// Steers a unit along a path to its goal; another task beside it does the walking. It succeeds near the goal, or when
/// the goal is gone. It fails only for a ladder carrier who needs a ladder here, leaving its two ends in the tree.
struct FallowTarget_A {
    /// The direction of one leg of a path.
    enum class NextPath { RightGora, RightDol, LeftGora, LeftDol, Prosto };

    float SukcesGryDytOdTargetu = 1;  ///< How near to the goal is near enough.
    SharedNode targetPoz = vars::Target;
    Shared<int> Kierunek = vars::Kierunek;
    SharedNode Kontener = vars::Kontener;
    float pathUpdateSeconds = 1.5f;
    float OffestXPrzedWejsciemNaDrabine = 0.3f;  ///< The run-up before a rising leg.
    float nextWaypointDistance = 3;              ///< How near to a waypoint is near enough.
    Ref<Node> NextWapTemp{};                     ///< An optional marker, kept on the current waypoint.
    bool Drabiniarz = false;                     ///< The unit plants ladders.
    Shared<Vec2> DraniaPozDol = vars::DraniaPozDol;
    Shared<Vec2> DraniaPozGora = vars::DraniaPozGora;
    Shared<Vec2> DirNextPath;           ///< The direction of the leg after the current waypoint.
    float DeletyZmianaKier = 0.1f;      ///< The least time between two turns.
    Shared_LayerMask_Var CoJestZiemia;  ///< What a ladder may stand on.

    Path path{};
    int currentWaypoint = 0;
    NextPath MyFirstPath = NextPath::Prosto;  ///< The leg from the unit to the current waypoint.
    NextPath MyNextPath = NextPath::Prosto;   ///< The leg after it.
    int Kier = -1;                            ///< The side that the current waypoint is on.
    float DeletyZmianaKierT = 0;
    float secondsToNextRequest = 0;
    bool Aktywny = false;      ///< It is running, and so asks for paths.
    bool ReturnFaile = false;  ///< A ladder is needed.
    Ref<Seeker> seeker{};
    Ref<Collider> Kol{};

    void wake(BehaviourTree& tree);
    void start(BehaviourTree& tree);
    Status tick(BehaviourTree& tree);
    void end(BehaviourTree& tree);

    /// Takes the seeker's answer, unless it is an error.
    void OnPathComplete(Path answer);
    void requestPathWhenDue(BehaviourTree& tree);
    void follow(BehaviourTree& tree);
    void turnToWaypoint(BehaviourTree& tree, Vec2 waypoint);
    void passWaypoint(BehaviourTree& tree);
    bool nextLegRisesAhead(BehaviourTree& tree);
    bool standsOnGround(BehaviourTree& tree);
};

}  // namespace oakhallow
