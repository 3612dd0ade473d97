#pragma once

#include "behaviour/TaskSupport.h"
#include "platform/render/Drawable.h"

/// Small tasks: flags, animations, sounds and pushes.
namespace oakhallow {

/// Compares two flags. By default it runs while they are equal and fails once they differ.
struct BoolComariRuningWhenTrue {
    Shared<bool> bool1;
    Shared<bool> bool2;
    bool JesliTakieSameFaileAjesliNieRun = false;   ///< Instead: fail when equal, else run.
    bool JesliTakieSameTrueJesliNieRuning = false;  ///< Instead: succeed when equal, else run.

    Status tick(BehaviourTree& tree);
    void reset() { bool1 = bool2 = false; }
};

/// Cross-fades the animator to one of several states.
struct CrossFade_RandomAnim {
    SharedNode targetGameObject = vars::Figura;
    SharedStringList stateNames;
    Shared<float> transitionDuration;  ///< As a fraction of the state's length.
    float normalizedTime = 0;          ///< Where in the state to begin.
    Ref<Animator> animator{};
    Ref<Node> prevGameObject{};
    std::string stateName{};

    void start(BehaviourTree& tree);
    Status tick(BehaviourTree& tree);
    void reset() { *this = {.targetGameObject = {}}; }
};

/// Holds one of the animator's flags on for as long as it runs, which is for ever.
struct HoldAnimatorFlag {
    std::string flag;
    SharedNode ObjWithAnim = vars::Figura;

    void start(BehaviourTree& tree) { set(tree, true); }
    Status tick(BehaviourTree&) const { return Status::Running; }
    void end(BehaviourTree& tree) { set(tree, false); }
    void set(BehaviourTree& tree, bool on);
};

/// Plays a sound, `PropabilityFactor` times in `PropabilitySpace`.
struct Play_AudioEvent {
    bool PlayInPoz = true;  ///< At the unit's position.
    Shared_AudioEvent AudioEvent;
    int SourceID = 1;
    float Volume = 1;
    int PropabilityFactor = 1;
    int PropabilitySpace = 1;

    Status tick(BehaviourTree& tree);
};

/// Moves the figure to another place in the drawing order.
struct SetSortingOrderCR {
    SharedNode ObjWithAnim = vars::Figura;
    SortingLayer SLayer = SortingLayer::Characters;
    int OrderInLayer = 0;
    Ref<Drawable> RendM{};

    void wake(BehaviourTree& tree) { RendM = nodeOrUnit(tree, ObjWithAnim).get<Drawable>(); }
    Status tick(BehaviourTree& tree) const;
};

/// Gives the unit a push, such as the recoil of its blow.
struct ImpaktOdMiecza {
    SharedNode ObiektZRig;
    Shared<int> Kierunek = vars::Kierunek;
    bool WPrzeciwnymKierunku = true;  ///< Backwards.
    Vec2 Moc{0};                      ///< The impulse.
    Ref<Body> rb{};

    void wake(BehaviourTree& tree) { rb = nodeOrUnit(tree, ObiektZRig).get<Body>(); }
    Status tick(BehaviourTree& tree);
};

/// Makes the place where the unit stands the post that it patrols around.
struct TakePost {
    Shared<Vec2> StartPoz = vars::StartPoz;

    Status tick(BehaviourTree& tree);
};

}  // namespace oakhallow
