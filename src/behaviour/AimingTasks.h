#pragma once

#include "behaviour/TaskSupport.h"

namespace oakhallow {

/// Swings an aim bone smoothly to an angle, and is inactive once it is there.
struct RotAimBone {
    float Angle = 0;
    SharedNode AimBone;
    float SpeedAim = 0.2f;  ///< The smoothing time.
    float AngleSmoth = 0;   ///< The angle now.
    float VSmoth = 0;

    void start(BehaviourTree& tree);
    Status tick(BehaviourTree& tree);
};

/// Swings an aim bone to the direction in which a lobbed shot at the target sets off.
struct RotAimBoneProjectile {
    RotAimBone swing;
    SharedNode Target = vars::Target;
    Shared<int> Kierunek = vars::Kierunek;
    float speed = 10;                    ///< The shot's horizontal speed.
    Shared<float> arcHeightToSet = 1.f;  ///< The height of its arc, unless the target is near.
    float arcHeight = 1;
    Vec2 startPos{0};
    Vec2 nextPos{0};  ///< Where the shot is after one frame.

    void start(BehaviourTree& tree);
    Status tick(BehaviourTree& tree);
};

}  // namespace oakhallow
