/*
 * Eases an aim bone's local rotation towards an angle. The projectile task works that angle out
 * once, in start, from the first frame of a lobbed flight, and leaves the motion to its inner
 * swing.
 */
#include "behaviour/AimingTasks.h"

namespace oakhallow {

void RotAimBone::start(BehaviourTree& tree) { AngleSmoth = tree[AimBone]->localRotation(); }

Status RotAimBone::tick(BehaviourTree& tree) {
    constexpr float nearEnough = 0.1f;
    // The goal is unwrapped, so the bone takes the short way round: from 350 to 10 the difference
    // is 20 and the goal 370.
    const float goal = AngleSmoth + deltaAngle(AngleSmoth, Angle);
    AngleSmoth = smoothDamp(AngleSmoth, goal, VSmoth, SpeedAim, infinity, Time::delta());
    tree[AimBone]->setLocalRotation(AngleSmoth);
    return std::abs(goal - AngleSmoth) < nearEnough ? Status::Inactive : Status::Running;
}

void RotAimBoneProjectile::start(BehaviourTree& tree) {
    constexpr float nearTarget = 2, flatArc = 0.1f;
    if (!present(tree[Target])) return;
    swing.start(tree);

    const Vec2 target = tree[Target]->position();
    startPos = tree.node().position();
    arcHeight = glm::distance(startPos, target) < nearTarget ? flatArc : tree[arcHeightToSet];
    if (target.x == startPos.x) {
        nextPos = target;
    } else {
        const float x = moveTowards(startPos.x, target.x, speed * Time::realDelta);
        const float t = fractionBetween(startPos.x, target.x, x);
        // The arc term is 0 at both ends and peaks halfway: t = 0.5 gives 4 * 0.5 * 0.5 = 1, the
        // full arcHeight.
        nextPos = {x, mix(startPos.y, target.y, t) + arcHeight * 4 * t * (1 - t)};
    }

    const float direction = angleOf(nextPos - startPos);
    swing.Angle = deltaAngle(0, tree[Kierunek] == -1 ? direction - 180 : -direction);
}

Status RotAimBoneProjectile::tick(BehaviourTree& tree) {
    return present(tree[Target]) ? swing.tick(tree) : Status::Inactive;
}

}  // namespace oakhallow
