#pragma once

// Internal to the physics facility: only its own sources include this.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/ColliderIndex.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"

namespace oakhallow {

inline b2Vec2 toBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromBox2d(b2Vec2 v) { return {v.x, v.y}; }

/// The one to three Box2D shapes that make up a collider, in some frame of reference.
class ShapeSet {
public:
    /// `placement` takes the collider's local space to that frame.
    ShapeSet(const Collider& collider, const Affine& placement);

    int count() const { return circleCount_ + (hasBox_ ? 1 : 0); }
    const b2Shape& operator[](int index) const;

private:
    std::array<b2CircleShape, 2> circles_;
    b2PolygonShape box_;
    int circleCount_ = 0;
    bool hasBox_ = false;
};

struct BodyRecord {
    Vec2 velocityBeforeStep{0};
    Body* body = nullptr;  ///< Null once the body has left the world.
    b2Body* native = nullptr;
    std::vector<ColliderRecord*> colliders;
    std::uint32_t transformVersion = 0;
    float appliedMass = 0;  ///< 0 while the mass waits to be worked out.
    int depth = 0;          ///< In the scene's tree; parents are written back before their children.
    Vec2 force{0};
    float torque = 0;
    Vec2 lastMove{0};        ///< How far the last step took it.
    bool heldStill = false;  ///< `movePosition` was called since the last step.
};

/// Names a collider for as long as it stays enabled.
struct ColliderTicket {
    Ref<Collider> collider;
    std::uint64_t serial = 0;
};

struct ColliderRecord {
    /// What the fixtures were made from.
    struct Form {
        ColliderShape shape = ColliderShape::Box;
        Vec2 size{0};
        Vec2 offset{0};
        bool isTrigger = false;
        PhysicsMaterial material;

        bool operator==(const Form&) const = default;
    };

    Collider* collider = nullptr;  ///< Null once the collider has left the world.
    int layer = 0;
    std::uint64_t serial = 0;
    BodyRecord* owner = nullptr;
    b2Body* native = nullptr;  ///< The owner's, or a static body of its own.
    /// Holds the fixtures: `native` for a solid; for a trigger, a body of its own that follows `native` and that Box2D
    /// never enables, so that its broad phase does not pair triggers with all that they overlap, only to drop them.
    b2Body* holder = nullptr;
    std::vector<b2Fixture*> fixtures;
    Form form;
    Affine placement;  ///< From the collider's node to its body.
    std::uint32_t transformVersion = 0;
    bool stale = true;        ///< Its owner may have changed.
    b2AABB bounds{};          ///< Of its fixtures, in the world.
    int proxy = b2_nullNode;  ///< Its leaf in the index.
    int indexedLayer = 0;
    std::vector<ColliderTicket> touching;
    std::vector<ColliderTicket> touchedBefore;

    static ColliderRecord& of(b2Fixture& fixture) {
        return *reinterpret_cast<ColliderRecord*>(fixture.GetUserData().pointer);
    }
};

struct JointRecord {
    Joint* joint = nullptr;  ///< Null once the joint has left the world.
    b2Joint* native = nullptr;
};

/// Mirrors the enabled bodies, colliders and joints in Box2D, and steps them.
class PhysicsWorld : private b2ContactFilter, private b2ContactListener {
public:
    static PhysicsWorld& get();

    void add(Body& body);
    void add(Collider& collider);
    void add(Joint& joint);
    void remove(Body& body);
    void remove(Collider& collider);
    void remove(Joint& joint);

    void moveToLayer(ColliderRecord& record, int layer);
    void setLayerMatrix(std::initializer_list<Physics::LayerRule> rules);
    LayerMask layersMeeting(int layer) const { return matrix_[static_cast<std::size_t>(layer)]; }

    /// Brings Box2D up to date with every component.
    void syncAll();
    /// Brings it up to date with what has changed since, as queries need.
    void syncStale();
    /// Brings it up to date with one body and its colliders.
    void syncWhole(BodyRecord& record);
    Ref<Body> bodyAbove(const Node& node) const;

    /// Null once the ticket's collider has been disabled.
    static ColliderRecord* recordOf(const ColliderTicket& ticket);

    /// Calls `visit(fixture, record)` for the fixtures of the colliders on the mask's layers whose bounds meet `area`.
    template <class Visit>
    void query(const b2AABB& area, LayerMask mask, Visit visit) {
        syncStale();
        index_.inArea(area, mask, [&](ColliderRecord& record) {
            if (!b2TestOverlap(area, record.bounds) || !record.native->IsEnabled()) return;
            for (b2Fixture* fixture : record.fixtures) visit(*fixture, record);
        });
    }

    /// The first thing on the mask's layers from `origin` to `end`, or whatever holds `origin`.
    RayHit firstHit(Vec2 origin, Vec2 end, LayerMask mask);
    /// The same from `ray.p1` to `ray.p2`, as far as `ray.maxFraction`, which it lowers to the hit. A tie goes to the
    /// collider met last.
    const ColliderRecord* nearestAlong(b2RayCastInput& ray, LayerMask mask, Vec2* normal = nullptr);

    /// Calls `visit(record)` for each fixture on the mask's layers that overlaps the shape.
    template <class Visit>
    void overlap(const b2Shape& shape, const b2Transform& pose, LayerMask mask, Visit visit) {
        b2AABB area;
        shape.ComputeAABB(&area, pose, 0);
        query(area, mask, [&](b2Fixture& fixture, ColliderRecord& record) {
            if (b2TestOverlap(&shape, 0, fixture.GetShape(), 0, pose, fixture.GetBody()->GetTransform())) visit(record);
        });
    }

    /// Where the body ends up when it slides from its place towards `target`.
    Vec2 sweep(BodyRecord& record, Vec2 target);

private:
    struct Meeting {
        ColliderTicket first;
        ColliderTicket second;
        bool trigger = false;
        Vec2 point{0};
        Vec2 normal{0};            ///< From the first to the second.
        Vec2 relativeVelocity{0};  ///< Of the second.
    };

    PhysicsWorld();
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    void markStale(ColliderRecord& record);
    void syncPose(BodyRecord& record);
    void syncSettings(BodyRecord& record);
    void syncCollider(ColliderRecord& record);
    void syncJoint(JointRecord& record);
    void createFixtures(ColliderRecord& record, const ShapeSet& shapes);
    void destroyFixtures(ColliderRecord& record);
    /// Takes a trigger's fixtures to its body's pose, and tells the index where the collider is.
    void reindex(ColliderRecord& record);
    void attach(ColliderRecord& record, BodyRecord* owner);
    void detach(ColliderRecord& record);
    void release(JointRecord& record);

    void step();
    void writeBack();
    void smoothDrawing();
    void findMeetings();
    void meet(ColliderRecord& first, ColliderRecord& second, b2Contact* contact);
    void deliverMeetings();
    Vec2 pushedOut(BodyRecord& record, Vec2 position);

    b2World world_;
    ColliderIndex index_;
    std::array<LayerMask, 32> matrix_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    std::unordered_map<const Node*, BodyRecord*> bodyOnNode_;
    std::vector<ColliderRecord*> stale_;
    std::vector<BodyRecord*> moved_;  ///< By the last step, parents first.
    std::vector<Meeting> meetings_;   ///< Begun in this step.
    std::uint64_t lastSerial_ = 0;
    bool slowPairsExcused_ = false;  ///< In this step.
};

}  // namespace oakhallow
