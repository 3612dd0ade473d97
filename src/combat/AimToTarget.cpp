/*
 * Turns the target's bearing into a wanted angle for the side now faced, and damps the bone
 * towards it frame by frame. When the facing flips, the wanted angle follows the new side only
 * from the next frame on.
 */
#include "combat/AimToTarget.h"

#include "shared/ExtensionMethods.h"

namespace oakhallow {

void AimToTarget::SetKierunekT(int facing) {
    Kierunek = facing;
    Konterner->setYaw(facing == -1 ? 0 : 180);
}

void AimToTarget::onFrame() {
    if (!target || !target->isActive()) return;
    const float bearing = ExtensionMethods::AngleTo(target->position(), AimBone->position());
    if (Kierunek == -1) {
        aimLeft(bearing);
    } else {
        aimRight(bearing);
    }
    logInfo("AngleDoPlyera{}", AngleDoPlyera);
    // Goes the short way round: from 170 to a wanted -170 the goal is 190.
    const float goal = AngleSmoth + deltaAngle(AngleSmoth, AngleDoPlyera);
    AngleSmoth = smoothDamp(AngleSmoth, goal, VSmoth, SpeedAim, infinity, Time::delta());
    AngleSmoth = deltaAngle(0, AngleSmoth);  // The turning rule reads it, so it must not wind up.
    AimBone->setLocalRotation(AngleSmoth);
}

void AimToTarget::aimLeft(float bearing) {
    AngleDoPlyera = bearing;
    if (bearing > 90 && bearing < 250 && swungFarEnough()) SetKierunekT(1);
    if (bearing > 310) AngleDoPlyera -= Offset;
}

void AimToTarget::aimRight(float bearing) {
    // Mirrored for the right side: a bearing of 200 gives -20, and an Offset of 20 makes it -40.
    AngleDoPlyera = 180 - bearing;
    if (std::abs(AngleDoPlyera) > 90 && swungFarEnough()) SetKierunekT(-1);
    if (AngleDoPlyera > -30 && AngleDoPlyera < 0) AngleDoPlyera -= Offset;
}

}  // namespace oakhallow
