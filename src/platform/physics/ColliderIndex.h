#pragma once

// Internal to the physics facility: only its own sources include this.

#include <array>
#include <bit>

#include <box2d/box2d.h>

#include "platform/core/Math.h"

namespace oakhallow {

struct ColliderRecord;

/// Finds colliders by place. Unlike Box2D's own index it has a tree for each layer, so that a unit that looks for
/// walls does not wade through the crowd around it.
class ColliderIndex {
public:
    /// Call it when the collider has moved, or has changed its fixtures or its layer.
    void update(ColliderRecord& record);
    void remove(ColliderRecord& record);

    /// Calls `visit(record)` for the colliders on the mask's layers that may meet `area`.
    template <class Visit>
    void inArea(const b2AABB& area, LayerMask mask, Visit visit) const {
        forEachTree(mask, visit, [&](auto& search) { search.tree.Query(&search, area); });
    }

    /// The same for those that may meet the ray. `visit` may shorten the ray, which spares the colliders beyond.
    template <class Visit>
    void alongRay(const b2RayCastInput& ray, LayerMask mask, Visit visit) const {
        const auto visitAndClip = [&](ColliderRecord& record) {
            visit(record);
            return ray.maxFraction;
        };
        forEachTree(mask, visitAndClip, [&](auto& search) {
            if (ray.maxFraction > 0) search.tree.RayCast(&search, ray);
        });
    }

private:
    /// The callbacks that a tree asks for.
    template <class Visit>
    struct Search {
        const b2DynamicTree& tree;
        Visit& visit;

        bool QueryCallback(int proxy) {
            visit(recordOf(proxy));
            return true;
        }
        float RayCastCallback(const b2RayCastInput&, int proxy) { return visit(recordOf(proxy)); }
        ColliderRecord& recordOf(int proxy) const { return *static_cast<ColliderRecord*>(tree.GetUserData(proxy)); }
    };

    template <class Visit, class Run>
    void forEachTree(LayerMask mask, Visit& visit, Run run) const {
        for (std::uint32_t layers = mask; layers != 0; layers &= layers - 1) {
            Search<Visit> search{trees_[static_cast<std::size_t>(std::countr_zero(layers))], visit};
            run(search);
        }
    }

    std::array<b2DynamicTree, 32> trees_;
};

}  // namespace oakhallow
