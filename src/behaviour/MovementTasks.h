#pragma once

#include "behaviour/TaskSupport.h"

/// The tasks that walk, drive and fly a unit the way it faces.
namespace oakhallow {

/// Walks on. A unit that queues pushes itself along, and fails behind a unit going the same way or under a wall.
struct Patrol2d {
    bool ZawracajPoDanymDyst = false;  ///< Turn back towards `StartPoz`...
    float PoJakimDystZawracac = 0;     ///< ...beyond this distance.
    Shared<Vec2> StartPoz = vars::StartPoz;
    SharedNode ObjWithAnim = vars::Figura;
    SharedNode ObiektZRig;
    Shared<int> Kierunek = vars::Kierunek;
    SharedNode Konterner = vars::Kontener;
    Shared_LayerMask_Var Sciany;                            ///< What the upper rays hit.
    std::string SetAnimParamBool = "Walk";                  ///< The animator's flag that is on meanwhile.
    std::vector<Ref<Node>> PivotCheckNaGorzeCoPrzedemna{};  ///< The upper rays.
    float DystRayNaGorze = 0.2f;
    std::vector<Ref<Node>> PivotCheckCoPrzedemna{};  ///< The front rays.
    Shared_LayerMask_Var MaskaTegoCoPrzemna;         ///< What they hit.
    float DystRay = 0.2f;
    Shared<bool> SprawdzajCzyKtosStoiPrzedemna = false;  ///< It queues.
    float ForceWalkFloat = 2;                            ///< How hard a queueing unit pushes.
    Shared<float> SpeedShared = vars::WalkSpeed;
    Ref<Animator> Anim{};
    Ref<Body> Rig{};

    void wake(BehaviourTree& tree);
    void start(BehaviourTree& tree);
    Status tick(BehaviourTree& tree);
    void end(BehaviourTree& tree) const;
    bool blocked(BehaviourTree& tree);
};

/// Walks on, turning at walls. Fails at a drop, and when it is boxed in.
struct Patrol_Wall_Przepasc {
    bool ZawracajPoDanymDyst = false;  ///< Turn back towards `StartPoz`...
    float PoJakimDystZawracac = 0;     ///< ...beyond this distance.
    Shared<Vec2> StartPoz = vars::StartPoz;
    SharedNode ObjWithAnim = vars::Figura;
    SharedNode ObiektZRig;
    Shared<int> Kierunek = vars::Kierunek;
    bool ZmienKierKiedySciana = true;             ///< Turn at a wall, instead of failing.
    std::vector<Ref<Node>> CheckWalls{};          ///< Look for a wall along their -x axes.
    std::vector<Ref<Node>> WyrkywaczPrzepasci{};  ///< Look for the floor along their -y axes.
    SharedNode Konterner = vars::Kontener;
    Shared_LayerMask_Var Sciany;  ///< Walls and floors.
    float Dystans = 0.5f;         ///< The length of the wall rays.
    float DystansCzyPrzep = 1;    ///< The length of the floor rays.
    Shared<float> Speed = vars::WalkSpeed;
    std::string SetAnimParamBool = "Walk";  ///< The animator's flag that is on meanwhile.
    float SpeedSmoth = 0;
    float VelS = 0;
    float timeWidziSciane = 0;  ///< Seconds since the last turn at a wall.
    Ref<Animator> Anim{};
    Ref<Body> Rig{};

    void wake(BehaviourTree& tree);
    void start(BehaviourTree& tree);
    Status tick(BehaviourTree& tree);
    void end(BehaviourTree& tree) const;
};

/// Flies on along a wave that is fixed in the world.
struct SinMovment {
    SharedNode ObiektZRig;
    Shared<int> Kierunek = vars::Kierunek;
    float amplitude = 1;
    float frequency = 1;
    Shared<float> SpeedMoveX = vars::WalkSpeed;
    float SpeedY = 2;
    bool MoveByChangeVelocity = true;  ///< Otherwise it moves the body step by step.
    Ref<Body> Rig{};

    void wake(BehaviourTree& tree) { Rig = nodeOrUnit(tree, ObiektZRig).get<Body>(); }
    Status tick(BehaviourTree& tree);
    void end(BehaviourTree& tree) const;
};

/// Keeps a flyer's nose pointing the way it moves.
struct ObracajWKierLotu {
    SharedNode ObiektZRig;
    SharedNode ObiektKonener = vars::Kontener;
    Shared<int> Kierunek = vars::Kierunek;
    Ref<Body> Rig{};

    void wake(BehaviourTree& tree) { Rig = nodeOrUnit(tree, ObiektZRig).get<Body>(); }
    Status tick(BehaviourTree& tree);
};

/// Drives a vehicle on.
struct MovePojazd {
    SharedNode ObiektZRig;
    Shared<int> Kierunek = vars::Kierunek;
    Shared<float> SpeedShared = vars::WalkSpeed;
    Ref<Body> Rig{};

    void wake(BehaviourTree& tree) { Rig = nodeOrUnit(tree, ObiektZRig).get<Body>(); }
    Status tick(BehaviourTree& tree);
};

}  // namespace oakhallow
