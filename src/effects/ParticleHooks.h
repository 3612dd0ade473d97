#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Pool.h"

namespace oakhallow {

class Body;
class LineRenderer;
class ParticleSystem;
class TrailRenderer;

/// A tail of particles and trails that follows a projectile, and winds down after the projectile is gone.
class PartOgon : public Component {
public:
    float timeToWylacz = 1;  ///< Game seconds of winding down.
    PooledRef Target;
    Ref<ParticleSystem> Part;
    std::vector<Ref<ParticleSystem>> PartikleZesaw;  ///< Further systems, which it only ever clears.
    Ref<TrailRenderer> Trail;
    Ref<TrailRenderer> Smoke_Trail;
    bool NieZpooli = false;  ///< Stays in the scene instead of returning to its pool.
    bool Wylaczam = false;   ///< It is winding down.

private:
    void onEnable() override;
    void onFrame() override;
    Routine restart();
    Routine windDown();
    void setEmitting(bool emitting);
};

/// Gives its node a tail whenever a pool hands it out.
class SpamOgon : public Component {
public:
    Ref<Node> PrefabToSpam;  ///< A template with a `PartOgon`.
    std::string PoolName = "Part";
    bool OnEnableSpam = false;  ///< Also when it is enabled, for nodes that come from no pool.

private:
    void onEnable() override;
    void onSpawn() override;
};

/// Particles that ride on a pooled projectile and run out after it has gone.
class PartiklePocisk : public Component {
public:
    std::vector<Ref<Node>> Partikle;
    std::vector<Ref<ParticleSystem>> Zespamowane;

private:
    void onCreate() override;
    void onSpawn() override;
    void onDespawn() override;
    Routine playNextFrame();
};

/// Kicks the node's body whenever it is enabled.
class ForceImplusOnEnable : public Component {
public:
    Vec2 ForceToAdd{0.5f, 2};
    bool RandomForce = false;  ///< Draws the impulse between `ForceToAdd` and `ForceToAddMax`.
    Vec2 ForceToAddMax{1, 3};
    bool Lokalne = false;  ///< Pushes by the x alone, along the node's own x axis.

private:
    void onCreate() override;
    void onEnable() override;

    Ref<Body> Rig;
};

/// Draws a line from the node to the first thing that a ray hits.
class RayCastWithLineRender : public Component {
public:
    Vec2 DirOfRay{0, -1};
    float RayLength = 0;
    oakhallow::LayerMask LayerMask = 0;
    Ref<class LineRenderer> LineRenderer;

private:
    void onFrame() override;
};

/// Sets where a smoke trail is drawn.
class TrailSmokeTrail_SetOrder : public Component {
public:
    Ref<TrailRenderer> SmokeTrailSkr;
    std::string Layer = "Default";  ///< The name of a sorting layer.
    int id = 0;                     ///< The order in it.

private:
    void onStart() override;
};

/// Marks a node that particles hit to no effect.
class PartikleCollision : public Component {};

/// Lists the particle systems that make up an effect.
class Partikle : public Component {
public:
    std::vector<Ref<ParticleSystem>> PartikleZesaw;
};

}  // namespace oakhallow
