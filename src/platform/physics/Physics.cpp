#include "platform/physics/Physics.h"

#include <algorithm>
#include <optional>

#include "platform/physics/PhysicsWorld.h"

namespace oakhallow::Physics {

namespace {

const b2Transform worldFrame(b2Vec2(0, 0), b2Rot(0));
constexpr float longestRay = 1000;

Vec2 rayEnd(Vec2 origin, Vec2 direction, float length) {
    return origin + normalized(direction) * std::clamp(length, 0.0f, longestRay);
}

/// False when the ray passes clear of the box; with a margin, against rounding.
bool mayMeet(const b2AABB& box, const b2RayCastInput& ray) {
    constexpr float margin = 1e-3f;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float from = axis == 0 ? ray.p1.x : ray.p1.y;
        const float way = (axis == 0 ? ray.p2.x : ray.p2.y) - from;
        const float low = (axis == 0 ? box.lowerBound.x : box.lowerBound.y) - margin - from;
        const float high = (axis == 0 ? box.upperBound.x : box.upperBound.y) + margin - from;
        if (way == 0) {
            if (low > 0 || high < 0) return false;
            continue;
        }
        const float a = low / way;
        const float b = high / way;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

/// Where the ray meets the collider first, as a fraction of its length, just as a cast would find it.
std::optional<float> meetingOf(const ColliderRecord& record, const b2RayCastInput& ray) {
    if (!record.collider || !record.native->IsEnabled() || !mayMeet(record.bounds, ray)) return std::nullopt;
    std::optional<float> nearest;
    for (const b2Fixture* fixture : record.fixtures) {
        b2RayCastOutput hit{{0, 0}, 0};
        if (!fixture->TestPoint(ray.p1) && !fixture->RayCast(&hit, ray, 0)) continue;
        nearest = std::min(hit.fraction, nearest.value_or(hit.fraction));
    }
    return nearest;
}

struct Meeting {
    const ColliderRecord* record = nullptr;
    float fraction = 2;  ///< Beyond the ray when nothing was met.
};

/// The nearest of `records` on the ray.
template <std::size_t size>
Meeting nearestOf(const std::array<const ColliderRecord*, size>& records, const b2RayCastInput& ray) {
    Meeting nearest;
    for (const ColliderRecord* record : records) {
        if (!record) continue;
        if (const std::optional<float> fraction = meetingOf(*record, ray); fraction && *fraction < nearest.fraction) {
            nearest = {record, *fraction};
        }
    }
    return nearest;
}

/// Which the ray meets first. The answer names what it met of that kind, unless it knew it beforehand.
struct FirstMet {
    bool ofNear = false;
    const ColliderRecord* record = nullptr;
};

/// Something on the `far` layers lies on the ray at `bound`, above 0. Tells whether the ray meets the `near` layers
/// before it, or nothing on a tie, which only a whole cast can settle.
std::optional<FirstMet> firstMet(b2RayCastInput ray, float bound, LayerMask near, LayerMask far) {
    PhysicsWorld& world = PhysicsWorld::get();
    ray.maxFraction = bound;
    const ColliderRecord* nearest = world.nearestAlong(ray, near);
    if (!nearest) return FirstMet{false, nullptr};
    const float nearAt = ray.maxFraction;
    if (nearAt <= 0) return std::nullopt;
    if (const ColliderRecord* farther = world.nearestAlong(ray, far)) {
        if (ray.maxFraction < nearAt) return FirstMet{false, farther};
        return std::nullopt;
    }
    return FirstMet{true, nearest};
}

/// Gathers the colliders that overlap a collider's shape when it is placed in the world by `placement`.
std::vector<Ref<Collider>> overlapping(const Collider& probe, const Affine& placement, const ContactFilter& filter,
                                       std::size_t limit) {
    std::vector<const ColliderRecord*> records;
    const ShapeSet shapes(probe, placement);
    for (int i = 0; i < shapes.count(); ++i) {
        PhysicsWorld::get().overlap(shapes[i], worldFrame, filter.layerMask, [&](const ColliderRecord& record) {
            if (record.collider != &probe && (filter.useTriggers || !record.form.isTrigger)) records.push_back(&record);
        });
    }
    std::ranges::sort(records, {}, &ColliderRecord::serial);
    records.erase(std::unique(records.begin(), records.end()), records.end());

    std::vector<Ref<Collider>> found;
    for (std::size_t i = 0; i < std::min(records.size(), limit); ++i) found.emplace_back(records[i]->collider);
    return found;
}

}  // namespace

void setLayerMatrix(std::initializer_list<LayerRule> rules) { PhysicsWorld::get().setLayerMatrix(rules); }

void syncTransforms() { PhysicsWorld::get().syncAll(); }

RayHit raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    const Vec2 end = rayEnd(origin, direction, length);
    return isFinite(end) ? PhysicsWorld::get().firstHit(origin, end, mask) : RayHit{};
}

SightLines::SightLines(Vec2 eye, LayerMask mask, LayerMask targets)
    : eye_(eye), mask_(mask), targets_(mask & targets), blockers_(mask & ~targets) {}

void SightLines::Met::keep(const ColliderRecord* record) {
    if (!record) return;
    const auto last = std::ranges::find(records, record);
    std::shift_right(records.begin(), last == records.end() ? last : last + 1, 1);
    records.front() = record;
}

float SightLines::targetsClear() {
    // Farther than this the square is seldom clear in a crowd, and looking for it would cost more than it spares.
    constexpr float lookedAround = 1;
    // Kept from the colliders' bounds, against rounding.
    constexpr float margin = 1e-3f;
    if (targetsClear_ >= 0) return targetsClear_;
    float clear = lookedAround;
    const b2Vec2 eye = toBox2d(eye_);
    const b2AABB around{eye - b2Vec2(lookedAround, lookedAround), eye + b2Vec2(lookedAround, lookedAround)};
    PhysicsWorld::get().query(around, targets_, [&](const b2Fixture&, const ColliderRecord& record) {
        const b2AABB& bounds = record.bounds;
        const float apart = std::max({bounds.lowerBound.x - eye.x, eye.x - bounds.upperBound.x,
                                      bounds.lowerBound.y - eye.y, eye.y - bounds.upperBound.y});
        clear = std::min(clear, apart);
    });
    return targetsClear_ = std::max(0.f, clear - margin);
}

bool SightLines::reachTarget(Vec2 direction, float length) {
    const Vec2 end = rayEnd(eye_, direction, length);
    if (!isFinite(end)) return false;
    PhysicsWorld::get().syncStale();
    const b2RayCastInput ray{toBox2d(eye_), toBox2d(end), 1};
    if ((ray.p2 - ray.p1).LengthSquared() <= 0) return castWhole(end);

    // Something that blocks the sight within the square around the eye where no target is comes first.
    const b2Vec2 along = ray.p2 - ray.p1;
    for (const ColliderRecord* record : blockersMet_.records) {
        if (!record) break;
        const std::optional<float> fraction = meetingOf(*record, ray);
        if (!fraction) continue;
        const float clear = targetsClear();
        if (std::abs(along.x * *fraction) < clear && std::abs(along.y * *fraction) < clear) {
            blockersMet_.keep(record);
            return false;
        }
    }

    // A remembered collider on the ray bounds how far the other kind needs looking for; the nearer bounds it more.
    const Meeting blocker = nearestOf(blockersMet_.records, ray);
    const Meeting target = nearestOf(targetsMet_.records, ray);
    if (blocker.record && blocker.fraction > 0 && blocker.fraction <= target.fraction) {
        if (const std::optional<FirstMet> met = firstMet(ray, blocker.fraction, targets_, blockers_)) {
            (met->ofNear ? targetsMet_ : blockersMet_).keep(met->record);
            return met->ofNear;
        }
    } else if (target.record && target.fraction > 0) {
        if (const std::optional<FirstMet> met = firstMet(ray, target.fraction, blockers_, targets_)) {
            (met->ofNear ? blockersMet_ : targetsMet_).keep(met->record);
            return !met->ofNear;
        }
    }
    return castWhole(end);
}

bool SightLines::castWhole(Vec2 end) {
    b2RayCastInput ray{toBox2d(eye_), toBox2d(end), 1};
    const ColliderRecord* hit = PhysicsWorld::get().nearestAlong(ray, mask_);
    if (!hit) return false;
    const bool onTarget = maskHas(targets_, hit->collider->node().layer());
    (onTarget ? targetsMet_ : blockersMet_).keep(hit);
    return onTarget;
}

std::vector<Ref<Collider>> overlapBox(Vec2 centre, Vec2 size, LayerMask mask, std::size_t limit) {
    // Box2D gives every box a skin; without it a probe of one cell does not reach into the next.
    return overlapping(Collider().box(size - 2 * b2_polygonRadius, centre), {}, {mask}, limit);
}

std::vector<Ref<Collider>> overlapCircle(Vec2 centre, float radius, LayerMask mask, std::size_t limit) {
    return overlapping(Collider().circle(radius, centre), {}, {mask}, limit);
}

std::vector<Ref<Collider>> overlapCollider(const Collider& collider, const ContactFilter& filter, std::size_t limit) {
    return overlapping(collider, collider.node().worldTransform(), filter, limit);
}

Ref<Collider> overlapPoint(Vec2 point, LayerMask mask) {
    const std::vector<Ref<Collider>> found = overlapCircle(point, 0, mask, 1);
    return found.empty() ? Ref<Collider>{} : found.front();
}

}  // namespace oakhallow::Physics
