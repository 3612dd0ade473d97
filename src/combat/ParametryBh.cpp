#include "combat/ParametryBh.h"

#include "behaviour/TreeVariables.h"
#include "platform/animation/Animator.h"

namespace oakhallow {

void ParametryBh::UpdateParametry() {
    if (BT) {
        (*BT)[vars::WalkSpeed] = WalkSpeed / SpowolnienieDziellnik / SpowolDzielnikWoda;
        (*BT)[vars::RunSpeed] = RunSpeed / SpowolnienieDziellnik / SpowolDzielnikWoda;
    }
    writePaces();
}

void ParametryBh::ResetSpeedAnim() {
    Anim_Speed_Walk = StartSpeedWalkAnim;
    Anim_Speed_Run = StartSpeedRunAnim;
    writePaces();
}

void ParametryBh::slowBy(float divider) {
    ResetSpeedAnim();
    Anim_Speed_Walk /= divider;
    Anim_Speed_Run /= divider;
    SpowolnienieDziellnik = divider;
    UpdateParametry();
}

// Read at creation, so that a hit in the unit's very first frame cannot pass a slowed pace off as its own.
void ParametryBh::onCreate() {
    if (!Anim) return;
    Anim_Speed_Walk = StartSpeedWalkAnim = Anim->getFloat("WalkSpeed");
    Anim_Speed_Run = StartSpeedRunAnim = Anim->getFloat("RunSpeed");
}

void ParametryBh::writePaces() {
    if (!Anim) return;
    Anim->setFloat("WalkSpeed", Anim_Speed_Walk);
    Anim->setFloat("RunSpeed", Anim_Speed_Run);
}

}  // namespace oakhallow
