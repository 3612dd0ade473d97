#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class BehaviourTree;
class Body;
class Life_;

/// A ladder that an enemy carries. Where it meets a wall, a copy of it stays leaning there as a free body, and lifts
/// one soldier at a time. It is a unit itself, and dies when it falls over or when its carrier dies first.
class Drabina_New : public Component {
public:
    Ref<Life_> RycerzLifeCoMnieNiesie;  ///< The carrier's life.
    bool Wchodzi = false;               ///< Someone is climbing.
    bool JestemNiesionB = true;         ///< It is being carried.
    Ref<Collider> EnterTriger;          ///< The trigger at its foot.
    Ref<Collider> MyKolider;            ///< Its solid shape.
    Ref<Body> MyRig;                    ///< Added when it is planted.
    Ref<Node> StartPoz;                 ///< Its foot.
    Ref<Node> EndPoz;                   ///< Its top.
    LayerMask MaskaKlockow{};           ///< The layers of blocks.
    Ref<BehaviourTree> BT;              ///< The climber's tree.
    Ref<Body> rb;                       ///< The climber's body.
    int Kier = 0;                       ///< The climber's facing at the top.
    Vec2 lokalDir{0};                   ///< From foot to top, when it was planted.

    /// Takes the unit whose tree is in `BT` up the ladder.
    void Transport();
    /// Kills the ladder.
    void Zabij();
    /// Lets the climber go and switches the ladder off.
    void OnZabita();
    /// Takes the ladder out of the physics world, for carrying.
    void JestemNiesiona();

private:
    void onEnable() override;
    void onDisable() override;
    Routine carry();
    /// Leaves a copy against the wall.
    void CreateDrbina();
    /// Stands the copy up as a free body.
    void Stawiaj();
    Routine watchForTipping();
    void reachTop();
    Routine watchWall();
    bool blockAhead(float size) const;
    /// Lets the climber hop off.
    void NaKoniec();
    void tellCarrier(bool carrying) const;

    class Tween Tween;
    RoutineHandle wallWatch_;
};

/// The foot of a planted ladder: hands it the soldiers that walk in.
class EnterDrabinaTriger : public Component {
public:
    Ref<Drabina_New> DrabinaSkr;
    LayerMask CoWidze{};  ///< The layers of units that may climb.

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace oakhallow
