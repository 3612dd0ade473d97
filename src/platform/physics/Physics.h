#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace oakhallow {

struct ColliderRecord;

/// The nearest thing on a ray; tests false after a miss.
struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
    Node& node() const { return collider->node(); }
};

/// The physics world's settings and queries. Queries see triggers too, ignore the layer matrix, and find each
/// collider where the last step left it, or where it was enabled since. Lists come in the order of enabling.
namespace Physics {

inline constexpr Vec2 gravity{0, -9.81f};
inline constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

struct LayerRule {
    int layer;
    LayerMask meets;
};
/// From now on only the listed pairs of layers collide and set off each other's triggers. Until then all do.
void setLayerMatrix(std::initializer_list<LayerRule> rules);

/// A ray that starts inside a collider hits it at distance 0. `direction` need not have unit length.
RayHit raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask);

/// Answers for many rays from one eye what `raycast(eye, direction, length, mask)` would tell of each: whether the
/// first thing that it meets is on a layer of `targets`. It remembers what the last rays met: when one of those lies
/// on the next ray too, that ray is cast only as far as it, through fewer colliders, and not at all when nothing of
/// the targets comes as near the eye. Use it at once and let it go: nothing may be enabled, disabled or moved while it
/// lives.
class SightLines {
public:
    SightLines(Vec2 eye, LayerMask mask, LayerMask targets);

    bool reachTarget(Vec2 direction, float length);

private:
    /// The last few colliders met, the latest first.
    struct Met {
        static constexpr std::size_t kept = 4;
        std::array<const ColliderRecord*, kept> records{};

        void keep(const ColliderRecord* record);
    };

    bool castWhole(Vec2 end);
    /// How far around the eye, along either axis, nothing of the targets reaches.
    float targetsClear();

    Vec2 eye_;
    LayerMask mask_;
    LayerMask targets_;   ///< Those of the mask's layers.
    LayerMask blockers_;  ///< The mask's other layers.
    Met targetsMet_;
    Met blockersMet_;
    float targetsClear_ = -1;  ///< Below 0 until it is needed.
};

std::vector<Ref<Collider>> overlapBox(Vec2 centre, Vec2 size, LayerMask mask, std::size_t limit = unlimited);
std::vector<Ref<Collider>> overlapCircle(Vec2 centre, float radius, LayerMask mask, std::size_t limit = unlimited);
std::vector<Ref<Collider>> overlapCollider(const Collider& collider, const ContactFilter& filter,
                                           std::size_t limit = unlimited);
/// The first collider that holds the point, or none.
Ref<Collider> overlapPoint(Vec2 point, LayerMask mask);

/// Makes queries see nodes that were moved since the last step.
void syncTransforms();

}  // namespace Physics

}  // namespace oakhallow
