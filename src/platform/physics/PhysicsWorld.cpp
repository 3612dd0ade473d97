// Keeps Box2D's bodies, fixtures and joints in step with the components.

#include "platform/physics/PhysicsWorld.h"

#include "platform/scene/Runtime.h"

namespace oakhallow {

namespace {

// Keeps a record for each component that enters the world and brings the Box2D objects behind it
// up to date for steps and queries. A body gets its native object on entering, while colliders and
// joints wait for a sync. Leaving clears the record's component pointer, but the record stays
// until syncAll erases it, so raw pointers in other lists hold until then. A collider belongs to
// the nearest body at or above its node; when that may have changed it is marked stale, and
// syncCollider finds the owner again.
constexpr float smallestHalfSize = 0.005f;  ///< Box2D aborts on a shape without an area.
constexpr float bounceThreshold = 1;        ///< Slower impacts do not bounce.

bool nearlyEqual(const Affine& a, const Affine& b) {
    // The three distances are summed. A placement worked out again after a move can differ by
    // rounding, which alone must not cause a reshape.
    constexpr float tolerance = 1e-4f;
    return glm::distance(a.origin, b.origin) + glm::distance(a.xAxis, b.xAxis) + glm::distance(a.yAxis, b.yAxis) <
           tolerance;
}

int depthOf(const Node& node) { return node.parentNode() ? depthOf(*node.parentNode()) + 1 : 0; }

/// Takes a body to its node's pose, turning it the short way so that its angle keeps counting whole turns.
void teleport(b2Body& native, const Node& node) {
    const float angle = toDegrees(native.GetAngle());
    // From 350 degrees to a node at 10 the turn is 20, which gives 370 rather than 10. A pose that
    // is not finite leaves the body where it is.
    const float turned = angle + deltaAngle(angle, node.rotation());
    if (isFinite(node.position()) && std::isfinite(turned)) {
        native.SetTransform(toBox2d(node.position()), toRadians(turned));
    }
}

b2Body* createBodyAt(b2World& world, const Node& node, b2BodyType type) {
    b2BodyDef definition;
    definition.type = type;
    b2Body* native = world.CreateBody(&definition);
    teleport(*native, node);
    return native;
}

void applyMass(BodyRecord& record, float mass) {
    // Starts again from the fixtures, dropping the mass set by an earlier call. Fixtures that
    // weigh 4 with an inertia of 2 give an inertia of 5 for a mass of 10.
    record.native->ResetMassData();
    b2MassData data;
    record.native->GetMassData(&data);
    if (data.mass > 0 && record.native->GetInertia() > 0) {
        data.I *= mass / data.mass;
    } else {
        // Box2D takes inertia about the body's origin and subtracts the part due to the centre's
        // distance. With mass 3 and the centre 2 away, 15 less 12 leaves 3, which is above zero.
        data.I = mass * (1 + b2Dot(data.center, data.center));
    }
    data.mass = mass;
    record.native->SetMassData(&data);
    record.appliedMass = mass;
}

/// Changes the fixtures in place, which keeps their contacts; false if they are of other kinds.
bool reshape(ColliderRecord& record, const ShapeSet& shapes) {
    if (static_cast<int>(record.fixtures.size()) != shapes.count()) return false;
    int index = 0;
    for (b2Fixture* fixture : record.fixtures) {
        const b2Shape& shape = shapes[index++];
        // The fixtures were made in the set's order, so the indices match. Earlier shapes may have
        // changed already when this fails; syncCollider then replaces them all.
        if (fixture->GetType() != shape.GetType()) return false;
        if (shape.GetType() == b2Shape::e_circle) {
            *static_cast<b2CircleShape*>(fixture->GetShape()) = static_cast<const b2CircleShape&>(shape);
        } else {
            *static_cast<b2PolygonShape*>(fixture->GetShape()) = static_cast<const b2PolygonShape&>(shape);
        }
    }
    record.holder->SetTransform(record.native->GetPosition(), record.native->GetAngle());  // Refreshes the bounds.
    return true;
}

ColliderRecord::Form formOf(const Collider& collider, const BodyRecord* owner) {
    PhysicsMaterial material = collider.material;
    // The body's friction becomes part of the form, so a change to it also makes syncCollider
    // rebuild the fixtures.
    if (owner) material.friction = owner->body->friction.value_or(material.friction);
    return {collider.shape, collider.size, collider.offset, collider.isTrigger, material};
}

}  // namespace

void PhysicsWorld::destroyFixtures(ColliderRecord& record) {
    if (!record.holder) return;
    for (b2Fixture* fixture : record.fixtures) record.holder->DestroyFixture(fixture);
    record.fixtures.clear();
    // A trigger's holder is a body of its own and goes with the fixtures; a solid's is the native
    // body, which must stay.
    if (record.holder != record.native) world_.DestroyBody(record.holder);
    record.holder = nullptr;
}

void PhysicsWorld::createFixtures(ColliderRecord& record, const ShapeSet& shapes) {
    record.holder = record.native;
    if (record.form.isTrigger) {
        b2BodyDef definition;
        definition.enabled = false;
        definition.position = record.native->GetPosition();
        definition.angle = record.native->GetAngle();
        record.holder = world_.CreateBody(&definition);
    }
    b2FixtureDef definition;
    // ColliderRecord::of reads this back. The record lives on the heap, so its address holds when
    // colliders_ grows.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
    definition.isSensor = record.form.isTrigger;
    definition.density = record.form.isTrigger ? 0 : 1;
    definition.friction = record.form.material.friction;
    definition.restitution = record.form.material.bounciness;
    definition.restitutionThreshold = bounceThreshold;
    for (int i = 0; i < shapes.count(); ++i) {
        definition.shape = &shapes[i];
        record.fixtures.push_back(record.holder->CreateFixture(&definition));
    }
}

void PhysicsWorld::reindex(ColliderRecord& record) {
    if (record.holder && record.holder != record.native) {
        record.holder->SetTransform(record.native->GetPosition(), record.native->GetAngle());
    }
    index_.update(record);
}

ShapeSet::ShapeSet(const Collider& collider, const Affine& placement) {
    const Vec2 centre = placement.point(collider.offset);
    const Vec2 scale{glm::length(placement.xAxis), glm::length(placement.yAxis)};
    const Vec2 half = glm::max(glm::abs(collider.size) * scale / 2.0f, smallestHalfSize);
    const float angle = angleOf(placement.xAxis);
    const auto addCircle = [&](Vec2 at, float radius) {
        b2CircleShape& circle = circles_[static_cast<std::size_t>(circleCount_++)];
        circle.m_p = toBox2d(at);
        circle.m_radius = radius;
    };
    const auto addBox = [&](Vec2 halfSize) {
        box_.SetAsBox(halfSize.x, halfSize.y, toBox2d(centre), toRadians(angle));
        hasBox_ = true;
    };

    // A capsule of 1 by 3 has halves 0.5 and 1.5, so radius 0.5 and reach (0, 1). It becomes
    // circles one unit either side of the centre and a box a little narrower than them.
    const float radius = std::min(half.x, half.y);
    const Vec2 reach = half - radius;  // From a capsule's centre to that of one of its ends.
    if (collider.shape == ColliderShape::Box) {
        addBox(half);
    } else if (collider.shape == ColliderShape::Circle || glm::length(reach) < smallestHalfSize) {
        addCircle(centre, std::max(half.x, half.y));
    } else {
        addCircle(centre + rotated(reach, angle), radius);
        addCircle(centre - rotated(reach, angle), radius);
        // The middle stays inside the ends, skin and all, so that its corners catch on nothing.
        const float waist = std::max(radius - 2 * b2_polygonRadius, smallestHalfSize);
        addBox(half.x > half.y ? Vec2{reach.x, waist} : Vec2{waist, reach.y});
    }
}

const b2Shape& ShapeSet::operator[](int index) const {
    // Circles come before the box; createFixtures and reshape both rely on this one order.
    if (index < circleCount_) return circles_[static_cast<std::size_t>(index)];
    return box_;
}

PhysicsWorld& PhysicsWorld::get() {
    static auto* world = new PhysicsWorld;  // Never destroyed: components may leave it while the process exits.
    return *world;
}

PhysicsWorld::PhysicsWorld() : world_(toBox2d(Physics::gravity)) {
    matrix_.fill(allLayers);
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
    addSystem(Phase::Physics, [this] { step(); });
    addSystem(Phase::Layout, [this] { smoothDrawing(); });
}

void PhysicsWorld::moveToLayer(ColliderRecord& record, int layer) {
    record.layer = layer;
    for (b2Fixture* fixture : record.fixtures) fixture->Refilter();
    index_.update(record);
}

void PhysicsWorld::setLayerMatrix(std::initializer_list<Physics::LayerRule> rules) {
    matrix_.fill(0);
    for (const auto& [layer, meets] : rules) {
        matrix_.at(static_cast<std::size_t>(layer)) |= meets;
        for (std::size_t other = 0; other < matrix_.size(); ++other) {
            // Keeps the matrix symmetric, since ShouldCollide asks only one side. A rule that
            // layer 2 meets layer 5 also sets bit 2 in row 5.
            if (maskHas(meets, static_cast<int>(other))) matrix_[other] |= maskOf(layer);
        }
    }
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;  // Triggers have a pass of their own.
    return maskHas(layersMeeting(ColliderRecord::of(*a).layer), ColliderRecord::of(*b).layer);
}

void PhysicsWorld::add(Body& body) {
    BodyRecord& record = *bodies_.emplace_back(std::make_unique<BodyRecord>());
    record.body = &body;
    record.native = createBodyAt(world_, body.node(), b2_kinematicBody);
    record.transformVersion = body.node().transformVersion();
    record.depth = depthOf(body.node());
    body.record_.record = &record;
    bodyOnNode_[&body.node()] = &record;
    // Colliders below may have had another owner or none, so each looks for its nearest body
    // again.
    for (const Ref<Collider>& collider : body.node().getAllInChildren<Collider>()) {
        if (collider->record_.record) markStale(*collider->record_.record);
    }
}

void PhysicsWorld::remove(Body& body) {
    BodyRecord& record = *std::exchange(body.record_.record, nullptr);
    while (!record.colliders.empty()) {
        ColliderRecord& collider = *record.colliders.back();
        detach(collider);
        markStale(collider);
    }
    // DestroyBody would destroy the joints too and leave their records with dangling pointers.
    // Once released, a joint can be made anew by syncJoint.
    while (b2JointEdge* edge = record.native->GetJointList()) {
        release(*reinterpret_cast<JointRecord*>(edge->joint->GetUserData().pointer));
    }
    world_.DestroyBody(record.native);
    bodyOnNode_.erase(&body.node());
    record.body = nullptr;
}

void PhysicsWorld::add(Collider& collider) {
    ColliderRecord& record = *colliders_.emplace_back(std::make_unique<ColliderRecord>());
    record.collider = &collider;
    record.serial = ++lastSerial_;
    record.layer = collider.node().layer();
    collider.record_.record = &record;
    // Pushed directly: a new record is stale from the start, so markStale would not list it.
    stale_.push_back(&record);
}

void PhysicsWorld::remove(Collider& collider) {
    ColliderRecord& record = *std::exchange(collider.record_.record, nullptr);
    detach(record);
    // The record may still be on the stale list; the null makes syncStale pass over it.
    record.collider = nullptr;
}

void PhysicsWorld::add(Joint& joint) {
    joint.record_.record = joints_.emplace_back(std::make_unique<JointRecord>(JointRecord{&joint})).get();
}

void PhysicsWorld::remove(Joint& joint) {
    JointRecord& record = *std::exchange(joint.record_.record, nullptr);
    release(record);
    record.joint = nullptr;
}

void PhysicsWorld::release(JointRecord& record) {
    if (record.native) world_.DestroyJoint(std::exchange(record.native, nullptr));
}

Ref<Body> PhysicsWorld::bodyAbove(const Node& node) const {
    for (const Node* above = &node; above; above = above->parentNode()) {
        if (const auto found = bodyOnNode_.find(above); found != bodyOnNode_.end()) return found->second->body;
    }
    return {};
}

RayHit PhysicsWorld::firstHit(Vec2 origin, Vec2 end, LayerMask mask) {
    b2RayCastInput ray{toBox2d(origin), toBox2d(end), 1};
    Vec2 normal{0};
    const ColliderRecord* nearest = nearestAlong(ray, mask, &normal);
    if (!nearest) return {};
    // nearestAlong has lowered the fraction to the hit: 0.3 on a ray from x 0 to 10 gives 3, and
    // an origin inside a collider gives 0.
    const Vec2 point = origin + (end - origin) * ray.maxFraction;
    return {nearest->collider, point, normal, glm::distance(origin, point)};
}

const ColliderRecord* PhysicsWorld::nearestAlong(b2RayCastInput& ray, LayerMask mask, Vec2* normal) {
    const ColliderRecord* nearest = nullptr;
    const b2Vec2 backwards = toBox2d(normalized(fromBox2d(ray.p1 - ray.p2)));
    const auto tryCollider = [&](const ColliderRecord& record) {
        if (!record.native->IsEnabled()) return;
        for (const b2Fixture* fixture : record.fixtures) {
            b2RayCastOutput hit{backwards, 0};
            // A Box2D ray finds no hit on a shape it starts in, so that is tested first and keeps
            // the initial values: fraction 0 and a normal facing back along the ray.
            if (!fixture->TestPoint(ray.p1) && !fixture->RayCast(&hit, ray, 0)) continue;
            nearest = &record;
            if (normal) *normal = fromBox2d(hit.normal);
            // Shortens the ray for the shapes still to come, so a later hit is never farther.
            ray.maxFraction = hit.fraction;
        }
    };
    syncStale();
    if ((ray.p2 - ray.p1).LengthSquared() > 0) {
        index_.alongRay(ray, mask, tryCollider);
    } else {
        index_.inArea({ray.p1, ray.p1}, mask, tryCollider);  // Box2D aborts on a ray of no length.
    }
    return nearest;
}

ColliderRecord* PhysicsWorld::recordOf(const ColliderTicket& ticket) {
    ColliderRecord* record = ticket.collider ? ticket.collider->record_.record : nullptr;
    // A collider that was disabled and enabled again has a record with a new serial, so an old
    // ticket does not match.
    return record && record->serial == ticket.serial ? record : nullptr;
}

void PhysicsWorld::markStale(ColliderRecord& record) {
    if (!std::exchange(record.stale, true)) stale_.push_back(&record);
}

void PhysicsWorld::syncStale() {
    for (ColliderRecord* record : stale_) {
        if (record->collider) syncCollider(*record);
    }
    stale_.clear();
}

void PhysicsWorld::syncAll() {
    // Empties stale_, and the next line trims moved_, before the records they point to are freed.
    syncStale();
    std::erase_if(moved_, [](const BodyRecord* record) { return !record->body; });
    std::erase_if(bodies_, [](const auto& record) { return !record->body; });
    std::erase_if(colliders_, [](const auto& record) { return !record->collider; });
    std::erase_if(joints_, [](const auto& record) { return !record->joint; });

    // Settings follow the colliders, because mass is worked out from the fixtures and syncCollider
    // clears appliedMass. Joints come last, since making one reads the poses of both bodies.
    for (const auto& record : bodies_) syncPose(*record);
    for (const auto& record : colliders_) syncCollider(*record);
    for (const auto& record : bodies_) syncSettings(*record);
    for (const auto& record : joints_) syncJoint(*record);
}

void PhysicsWorld::syncWhole(BodyRecord& record) {
    syncStale();
    syncPose(record);
    // Loops over a copy, because syncCollider may detach a collider and so change the list.
    for (ColliderRecord* collider : std::vector(record.colliders)) syncCollider(*collider);
    syncSettings(record);
}

void PhysicsWorld::syncPose(BodyRecord& record) {
    const Node& node = record.body->node();
    if (record.transformVersion == node.transformVersion()) return;
    record.transformVersion = node.transformVersion();
    record.depth = depthOf(node);
    // A node moved from outside must not be drawn gliding from its old place. A mere turn keeps
    // the last move.
    if (node.position() != fromBox2d(record.native->GetPosition())) record.lastMove = Vec2{0};
    teleport(*record.native, node);
    for (ColliderRecord* collider : record.colliders) reindex(*collider);
}

void PhysicsWorld::syncSettings(BodyRecord& record) {
    Body& body = *record.body;
    b2Body& native = *record.native;
    const bool dynamic = body.type == BodyType::Dynamic;
    const b2BodyType type = dynamic ? b2_dynamicBody : b2_kinematicBody;
    // Both setters can make Box2D work the mass out from the fixtures again, so the component's
    // own mass must be applied once more below.
    if (native.GetType() != type || native.IsFixedRotation() != body.fixedRotation) {
        native.SetType(type);
        native.SetFixedRotation(body.fixedRotation);
        record.appliedMass = 0;
    }
    if (dynamic && record.appliedMass != body.mass) applyMass(record, body.mass);
    if (native.IsEnabled() != body.simulated) native.SetEnabled(body.simulated);

    // Corrected in the component as well, so that the value does not come back at the next sync.
    if (!isFinite(body.velocity)) body.velocity = Vec2{0};
    if (!std::isfinite(body.angularVelocity) || body.fixedRotation) body.angularVelocity = 0;
    native.SetSleepingAllowed(!dynamic);  // Nothing would wake a sleeper whose support is moved away.
    // After movePosition gravity is off for one step; step clears the flag once this has run.
    native.SetGravityScale(record.heldStill ? 0 : body.gravityScale);
    native.SetLinearDamping(body.linearDamping);
    native.SetAngularDamping(body.angularDamping);
    native.SetLinearVelocity(toBox2d(body.velocity));
    native.SetAngularVelocity(toRadians(body.angularVelocity));
}

void PhysicsWorld::syncCollider(ColliderRecord& record) {
    const Collider& collider = *record.collider;
    const Node& node = collider.node();
    const bool moved = record.stale || record.transformVersion != node.transformVersion();
    if (!moved && record.form == formOf(collider, record.owner)) return;
    record.stale = false;
    record.transformVersion = node.transformVersion();

    const Ref<Body> body = bodyAbove(node);
    BodyRecord* owner = body ? body->record_.record : nullptr;
    if (!record.native || owner != record.owner) {
        detach(record);
        attach(record, owner);
    }
    if (owner) {
        syncPose(*owner);
    } else {
        teleport(*record.native, node);
        reindex(record);
    }

    const Node& frame = owner ? body->node() : node;
    // The frame leaves scale out, so it ends up in the shapes. For a collider on its body's own
    // node, scaled by 2, the axes have length 2 and a size of 1 gives a half size of 1.
    const Affine placement = Affine::of(frame.position(), frame.rotation(), Vec2{1}).inverse() * node.worldTransform();
    const ColliderRecord::Form form = formOf(collider, owner);
    // Keeps the fixtures made before, or none, while the numbers are not finite.
    if (!isFinite(placement.point(form.offset + form.size))) return;
    // Without the test for empty, a new collider that matches the default form could get no
    // fixtures.
    if (!record.fixtures.empty() && form == record.form && nearlyEqual(placement, record.placement)) return;

    // Compared before the new form is stored. A switch to or from a trigger needs another holder,
    // and a new material needs new fixtures; size and offset can change in place.
    const bool sameKind = form.isTrigger == record.form.isTrigger && form.material == record.form.material;
    record.form = form;
    record.placement = placement;
    const ShapeSet shapes(collider, placement);
    if (!sameKind || !reshape(record, shapes)) {
        destroyFixtures(record);
        createFixtures(record, shapes);
    }
    reindex(record);
    // New shapes change how the mass is spread, so syncSettings has to apply it again.
    if (owner) owner->appliedMass = 0;
}

void PhysicsWorld::attach(ColliderRecord& record, BodyRecord* owner) {
    record.owner = owner;
    record.native = owner ? owner->native : createBodyAt(world_, record.collider->node(), b2_staticBody);
    if (owner) owner->colliders.push_back(&record);
}

void PhysicsWorld::detach(ColliderRecord& record) {
    if (!record.native) return;
    // The index entry and fixtures go while native is still set, as destroyFixtures compares it
    // with the holder.
    index_.remove(record);
    destroyFixtures(record);
    if (record.owner) {
        std::erase(record.owner->colliders, &record);
        record.owner->appliedMass = 0;
    } else {
        world_.DestroyBody(record.native);
    }
    record.owner = nullptr;
    record.native = nullptr;
}

void PhysicsWorld::syncJoint(JointRecord& record) {
    const Joint& joint = *record.joint;
    const BodyRecord* other = joint.connectedBody ? joint.connectedBody->record_.record : nullptr;
    // The connected body is passed first to Initialize below, so body A tells whether the joint
    // still hangs on the right one.
    if (record.native && (!other || record.native->GetBodyA() != other->native)) release(record);

    const auto* hinge = dynamic_cast<const HingeJoint*>(&joint);
    if (!record.native) {
        const auto own = bodyOnNode_.find(&joint.node());
        // The joint's own body must sit on its very node. Until both bodies exist and differ,
        // nothing is made and the next sync tries again.
        if (!other || own == bodyOnNode_.end() || own->second == other) return;
        const auto create = [&](auto definition, Vec2 anchor) {
            definition.Initialize(other->native, own->second->native, toBox2d(joint.node().toWorld(anchor)));
            definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
            return world_.CreateJoint(&definition);
        };
        record.native = hinge ? create(b2RevoluteJointDef{}, hinge->anchor) : create(b2WeldJointDef{}, Vec2{0});
    }
    if (hinge) {
        auto& native = static_cast<b2RevoluteJoint&>(*record.native);
        // Box2D demands the lower limit first, so 30 and -45 are taken as -45 to 30.
        const auto [lower, upper] = std::minmax(hinge->lowerAngle, hinge->upperAngle);
        native.EnableLimit(hinge->useLimits);
        native.SetLimits(toRadians(lower), toRadians(upper));
    }
}

}  // namespace oakhallow
