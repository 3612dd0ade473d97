#pragma once

#include "platform/scene/Component.h"

namespace oakhallow {

class Animator;
class BehaviourTree;

/// Hands a unit's walking and running speeds, slowed by whatever ails it, to its tree and its animator.
class ParametryBh : public Component {
public:
    Ref<BehaviourTree> BT;                                ///< Optional.
    Ref<Animator> Anim;                                   ///< Optional.
    float StartSpeedWalkAnim = 1, StartSpeedRunAnim = 1;  ///< The animator's own paces.
    float Anim_Speed_Walk = 1, Anim_Speed_Run = 1;        ///< The paces in force.
    float WalkSpeed = 0.5f;
    float RunSpeed = 1;
    float SpowolnienieDziellnik = 1;  ///< The status effects' divider of the speeds.
    float SpowolDzielnikWoda = 1;     ///< A second divider, for water.

    /// Writes the speeds and paces in force.
    void UpdateParametry();
    /// Gives the animator its own paces back.
    void ResetSpeedAnim();
    /// Divides speeds and paces by `divider`; 1 restores them.
    void slowBy(float divider);

private:
    void onCreate() override;
    void onStart() override { UpdateParametry(); }

    void writePaces();
};

}  // namespace oakhallow
