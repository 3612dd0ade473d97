/*
 * Connects bodies and joints to `PhysicsWorld` as they are enabled and disabled. The pose lives in
 * the node and the speeds in the public fields; the Box2D body is reached through `record_`, which
 * is tested for null before use.
 */
#include "platform/physics/Body.h"

#include "platform/physics/PhysicsWorld.h"

namespace oakhallow {

void Body::onEnable() { PhysicsWorld::get().add(*this); }

void Body::onDisable() {
    PhysicsWorld::get().remove(*this);
    velocity = Vec2{0};
    angularVelocity = 0;
    node().drawShift = Vec2{0};
}

Vec2 Body::position() const { return node().position(); }

void Body::setPosition(Vec2 position) { node().setPosition(position); }

float Body::rotation() const {
    // Box2D's angle counts past full turns, so it supplies the turns and the node only the
    // difference: 720 with the node at 10 gives 730.
    const float last = record_.record ? toDegrees(record_.record->native->GetAngle()) : 0;
    return last + deltaAngle(last, node().rotation());
}

void Body::setRotation(float degrees) { node().setRotation(degrees); }

void Body::movePosition(Vec2 target) {
    BodyRecord* record = record_.record;
    if (!isFinite(target)) return;
    if (record && type == BodyType::Dynamic && simulated) {
        PhysicsWorld::get().syncWhole(*record);
        target = PhysicsWorld::get().sweep(*record, target);
        record->heldStill = true;
        velocity = Vec2{0};
    }
    setPosition(target);
}

void Body::addForce(Vec2 force) {
    if (record_.record && isFinite(force)) record_.record->force += force;
}

void Body::addTorque(float torque) {
    if (record_.record && std::isfinite(torque)) record_.record->torque += torque;
}

void Body::addImpulse(Vec2 impulse) {
    // Needs no record, as only the field changes: an impulse of 6 on mass 2 adds 3.
    if (type == BodyType::Dynamic) velocity += impulse / mass;
}

void Body::addImpulseAt(Vec2 impulse, Vec2 worldPoint) {
    if (!record_.record || type != BodyType::Dynamic) return;
    // The native velocities overwrite the fields below, so values written to the fields must reach
    // the native body first.
    PhysicsWorld::get().syncWhole(*record_.record);
    b2Body& native = *record_.record->native;
    native.ApplyLinearImpulse(toBox2d(impulse), toBox2d(worldPoint), true);
    velocity = fromBox2d(native.GetLinearVelocity());
    angularVelocity = toDegrees(native.GetAngularVelocity());
}

void Joint::onEnable() { PhysicsWorld::get().add(*this); }

void Joint::onDisable() { PhysicsWorld::get().remove(*this); }

}  // namespace oakhallow
