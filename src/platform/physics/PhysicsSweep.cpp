// The swept move behind `Body::movePosition`: short strides, each pushed back out of whatever it entered.

#include "platform/physics/PhysicsWorld.h"

namespace oakhallow {

namespace {

constexpr float stride = 0.04f;  ///< Well below the size of anything solid, so that nothing is jumped.
constexpr int mostStrides = 1000;
constexpr int mostPushes = 8;
constexpr float restingOverlap = b2_linearSlop / 2;  ///< Left in place, so that the next step finds the contact.
constexpr float negligible = 1e-5f;

/// The shortest move that takes a shape out of an obstacle; zero if they are apart.
Vec2 wayOut(const b2Shape& shape, const b2Transform& pose, const b2Shape& obstacle, const b2Transform& obstaclePose) {
    const bool shapeIsRound = shape.GetType() == b2Shape::e_circle;
    const bool obstacleIsRound = obstacle.GetType() == b2Shape::e_circle;
    if (obstacleIsRound && !shapeIsRound) return -wayOut(obstacle, obstaclePose, shape, pose);

    b2Manifold manifold;
    if (obstacleIsRound) {
        b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(&obstacle), obstaclePose,
                         static_cast<const b2CircleShape*>(&shape), pose);
    } else if (shapeIsRound) {
        b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(&obstacle), obstaclePose,
                                  static_cast<const b2CircleShape*>(&shape), pose);
    } else {
        b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(&obstacle), obstaclePose,
                          static_cast<const b2PolygonShape*>(&shape), pose);
    }
    if (manifold.pointCount == 0) return Vec2{0};

    b2WorldManifold world;
    world.Initialize(&manifold, obstaclePose, obstacle.m_radius, pose, shape.m_radius);
    const float depth = -*std::min_element(world.separations, world.separations + manifold.pointCount);
    return fromBox2d(world.normal) * std::max(depth - restingOverlap, 0.0f);
}

}  // namespace

Vec2 PhysicsWorld::pushedOut(BodyRecord& record, Vec2 position) {
    for (int push = 0; push < mostPushes; ++push) {
        // Deepest first: the seams between tiled boxes then never get a say.
        Vec2 deepest{0};
        const b2Transform pose(toBox2d(position), record.native->GetTransform().q);
        for (b2Fixture* own = record.native->GetFixtureList(); own; own = own->GetNext()) {
            if (own->IsSensor()) continue;
            b2AABB area;
            own->GetShape()->ComputeAABB(&area, pose, 0);
            query(area, layersMeeting(ColliderRecord::of(*own).layer), [&](b2Fixture& other, ColliderRecord&) {
                if (other.IsSensor() || other.GetBody() == record.native) return;
                const Vec2 out = wayOut(*own->GetShape(), pose, *other.GetShape(), other.GetBody()->GetTransform());
                if (glm::length(out) > glm::length(deepest)) deepest = out;
            });
        }
        if (glm::length(deepest) < negligible) break;
        position += deepest;
    }
    return position;
}

Vec2 PhysicsWorld::sweep(BodyRecord& record, Vec2 target) {
    const auto remaining = [&](Vec2 from) { return glm::distance(from, target); };
    Vec2 position = pushedOut(record, fromBox2d(record.native->GetPosition()));
    for (int i = 0; i < mostStrides && position != target; ++i) {
        const Vec2 wanted = moveTowards(position, target, stride);
        Vec2 next = pushedOut(record, wanted);
        if (next != wanted) {
            const Vec2 normal = normalized(next - wanted);
            const Vec2 alongSurface = target - normal * glm::dot(target - next, normal);
            const Vec2 slid = pushedOut(record, moveTowards(next, alongSurface, stride));
            if (remaining(slid) < remaining(next)) next = slid;
            if (remaining(next) > remaining(position) - negligible) break;
        }
        position = next;
    }
    return position;
}

}  // namespace oakhallow
