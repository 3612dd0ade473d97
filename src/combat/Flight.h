#pragma once

#include "platform/scene/Scene.h"

/// The ways in which a projectile moves. Those that aim read the helper asset's `PozTarget` when they are enabled.
namespace oakhallow {

class Body;

/// Flies straight along its x axis.
class Pocisk_Speed : public Component {
public:
    float Speed = 1;

private:
    void onFrame() override;
};

/// Launches its body along its x axis, about as hard as it takes to reach the aim point.
class PociskSpeedRig : public Component {
public:
    Vec2 target{};

    /// The launch velocity for an elevation in degrees. Exact only for a target at the launch height.
    Vec2 CalculateShot(float angle) const;

private:
    void onEnable() override;
};

/// Follows a parabola to the aim point, flies on for a moment and despawns.
class Projectile : public Component {
public:
    Vec2 targetPos{};
    float speed = 10;          ///< Sideways, in units a second.
    float arcHeight = 1;       ///< Of this flight.
    float arcHeightToSet = 1;  ///< Of any flight that is not short.
    Vec2 startPos{};
    Vec2 nextPos{};
    float TimeToDespawn = 0.2f;  ///< Seconds that it flies on.
    float TimeToDespawnTimer = 0;

    /// The rotation that points along `forward`.
    static float LookAt2D(Vec2 forward) { return angleOf(forward); }

private:
    void onEnable() override;
    void onFrame() override;

    Vec2 nextPoint() const;
    void Arrived();
};

/// Turns its body the way it flies.
class ArrowFly : public Component {
public:
    float rotateOffset = 0;

private:
    void onStart() override;
    void onFrame() override;

    Ref<Body> Rig;
};

}  // namespace oakhallow
