#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

/// Swings a bone after its target, and turns about when the target has got behind it. Rests without a target.
class AimToTarget : public Component {
public:
    Ref<Node> target;
    int Kierunek = -1;        ///< Facing: -1 left, +1 right.
    float AngleDoPlyera = 0;  ///< The wanted angle.
    Ref<Node> AimBone;        ///< Points left at angle 0.
    float AngleSmoth = 0;     ///< The bone's angle.
    Ref<Node> Konterner;      ///< Turns with the facing.
    float VSmoth = 0;
    float SpeedAim = 0.1f;  ///< The smoothing time.
    float Offset = 20;      ///< Degrees by which it aims over a target just above it.

    int KierunekT() const { return Kierunek; }
    /// Sets the facing and turns the container.
    void SetKierunekT(int facing);

private:
    void onFrame() override;

    void aimLeft(float bearing);
    void aimRight(float bearing);
    bool swungFarEnough() const { return AngleSmoth < -80 || AngleSmoth > 90; }
};

}  // namespace oakhallow
