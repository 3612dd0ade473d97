// One step of the world: the solver, the nodes' new poses, and the contact and trigger messages.

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Time.h"

namespace oakhallow {

namespace {

// Advances the physics by one step and shows the outcome to the scene. The components' state goes
// into Box2D, the solver moves the native bodies, and their poses go back to the nodes before
// colliders that have just met are told. Meetings are gathered in full before the first message
// goes out. The list of moved bodies outlives the step, as the drawing pass uses it to place nodes
// between their last two poses.
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// Serials are compared, not components, so a collider that left and came back counts as a new one.
bool lists(const std::vector<ColliderTicket>& tickets, const ColliderRecord& record) {
    return std::ranges::any_of(tickets, [&](const ColliderTicket& ticket) { return ticket.serial == record.serial; });
}

/// Both sides of a pair list each other, so ask the shorter list: the ground's is long.
bool paired(std::vector<ColliderTicket> ColliderRecord::*list, const ColliderRecord& a, const ColliderRecord& b) {
    return (a.*list).size() < (b.*list).size() ? lists(a.*list, b) : lists(b.*list, a);
}

Vec2 inheritedShift(const Node& node) {
    Vec2 shift{0};
    for (const Node* above = node.parentNode(); above; above = above->parentNode()) shift += above->drawShift;
    return shift;
}

/// It moves too little in a step to sink visibly into anything.
bool isSlow(const b2Body& body) {
    constexpr float harmlessMove = 0.05f;
    // Adding the turning speed treats the body as reaching one unit from its centre. With a step
    // of 0.02, a sum of 2.4 gives 0.048 and is slow; 2.6 gives 0.052 and is not.
    const float speed = body.GetLinearVelocity().Length() + std::abs(body.GetAngularVelocity());
    return speed * Time::physicsDelta() < harmlessMove;
}

}  // namespace

void PhysicsWorld::step() {
    if (Time::physicsDelta() <= 0) return;
    syncAll();
    for (const auto& record : bodies_) {
        // Each accumulator is emptied, so a force acts for one step. The flag is cleared only now,
        // after syncAll has used it to switch gravity off.
        record->native->ApplyForceToCenter(toBox2d(std::exchange(record->force, Vec2{0})), false);
        record->native->ApplyTorque(std::exchange(record->torque, 0.0f), false);
        record->heldStill = false;
    }
    // writeBack replaces these velocities with the solved ones, so the speeds before impact are
    // saved here for meet.
    for (const auto& record : bodies_) record->velocityBeforeStep = record->body->velocity;
    slowPairsExcused_ = false;
    world_.Step(Time::physicsDelta(), velocityIterations, positionIterations);
    writeBack();
    findMeetings();
    deliverMeetings();
}

/// After solving, Box2D searches every nearby pair for an impact within the step, which in a crowd costs more than all
/// else. Pairs that touch already or barely move need no search. Switching a contact off here spares it just that,
/// as the next step switches it on again.
void PhysicsWorld::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
    contact->SetEnabled(false);
    // The first call in a step scans the whole list. It leaves touching pairs alone, since one in
    // an island not yet solved would get no response if switched off.
    if (std::exchange(slowPairsExcused_, true)) return;
    for (b2Contact* pair = world_.GetContactList(); pair; pair = pair->GetNext()) {
        if (!pair->IsTouching() && isSlow(*pair->GetFixtureA()->GetBody()) && isSlow(*pair->GetFixtureB()->GetBody())) {
            pair->SetEnabled(false);
        }
    }
}

void PhysicsWorld::writeBack() {
    // A body that rests this time is not in the new list, so its old shift must go now.
    for (BodyRecord* record : moved_) record->body->node().drawShift = Vec2{0};
    moved_.clear();
    for (const auto& record : bodies_) {
        const Body& body = *record->body;
        const bool moves = body.type == BodyType::Dynamic || body.velocity != Vec2{0} || body.angularVelocity != 0;
        if (!moves || !body.simulated) continue;
        // The node still has its old pose here. All moves are measured before any node is written,
        // because writing a parent can carry its children along.
        record->lastMove = fromBox2d(record->native->GetPosition()) - body.node().position();
        moved_.push_back(record.get());
    }
    std::ranges::stable_sort(moved_, {}, &BodyRecord::depth);

    for (BodyRecord* record : moved_) {
        Body& body = *record->body;
        const b2Body& native = *record->native;
        body.velocity = fromBox2d(native.GetLinearVelocity());
        body.angularVelocity = toDegrees(native.GetAngularVelocity());
        body.node().setPosition(fromBox2d(native.GetPosition()));
        if (!body.fixedRotation) body.node().setRotation(toDegrees(native.GetAngle()));
        // Taken after the write, so that syncPose does not mistake the solver's own move for a
        // teleport.
        record->transformVersion = body.node().transformVersion();
        for (ColliderRecord* collider : record->colliders) {
            collider->transformVersion = collider->collider->node().transformVersion();
            reindex(*collider);
        }
    }
}

void PhysicsWorld::smoothDrawing() {
    const float behind = 1 - Time::physicsBlend();
    for (BodyRecord* record : moved_) {
        if (!record->body) continue;
        Node& node = record->body->node();
        const bool teleported = record->transformVersion != node.transformVersion();
        // With a blend of 0.25 and a last move of 0.4 the shift is -0.3, a quarter of the way from
        // the old pose to the new. The ancestors' shifts, already set as parents come first, are
        // taken off.
        node.drawShift = teleported ? Vec2{0} : -record->lastMove * behind - inheritedShift(node);
    }
}

void PhysicsWorld::findMeetings() {
    for (const auto& record : colliders_) {
        record->touchedBefore.swap(record->touching);
        record->touching.clear();
    }
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        meet(ColliderRecord::of(*contact->GetFixtureA()), ColliderRecord::of(*contact->GetFixtureB()), contact);
    }
    // Box2D makes no contacts between bodies that are not dynamic, so triggers look around for themselves.
    for (const auto& trigger : colliders_) {
        if (!trigger->form.isTrigger || !trigger->native->IsEnabled()) continue;
        for (b2Fixture* fixture : trigger->fixtures) {
            overlap(*fixture->GetShape(), fixture->GetBody()->GetTransform(), layersMeeting(trigger->layer),
                    [&](ColliderRecord& other) {
                        if (other.native != trigger->native) meet(*trigger, other, nullptr);
                    });
        }
    }
}

void PhysicsWorld::meet(ColliderRecord& first, ColliderRecord& second, b2Contact* contact) {
    // Colliders of several fixtures, or two triggers that find each other, bring the same pair
    // here more than once.
    if (paired(&ColliderRecord::touching, first, second)) return;
    Meeting meeting{{first.collider, first.serial}, {second.collider, second.serial}, contact == nullptr};
    first.touching.push_back(meeting.second);
    second.touching.push_back(meeting.first);
    // Listed above but not announced again: a pair that touches in steps 5 to 7 is announced in
    // step 5 only.
    if (paired(&ColliderRecord::touchedBefore, first, second)) return;

    if (contact) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        meeting.point = fromBox2d(manifold.points[0]);
        meeting.normal = fromBox2d(manifold.normal);
        const auto velocityOf = [](const ColliderRecord& c) { return c.owner ? c.owner->velocityBeforeStep : Vec2{0}; };
        meeting.relativeVelocity = velocityOf(second) - velocityOf(first);
    }
    meetings_.push_back(meeting);
}

void PhysicsWorld::deliverMeetings() {
    std::ranges::sort(meetings_, {}, [](const Meeting& m) { return std::pair(m.first.serial, m.second.serial); });
    for (const Meeting& meeting : meetings_) {
        const auto tell = [&](const ColliderTicket& receiver, const ColliderTicket& other, float side) {
            if (!recordOf(receiver) || !recordOf(other)) return;  // An earlier message has taken one of them away.
            Node& node = receiver.collider->node();
            if (meeting.trigger) {
                node.send("onTriggerEnter", [&](Component& c) { c.onTriggerEnter(*other.collider); });
            } else {
                // Each side gets a normal towards itself and the other's velocity as seen from it.
                // For the first, side is -1, which turns the normal round and leaves the velocity
                // as stored.
                const Contact contact{other.collider, meeting.point, meeting.normal * side,
                                      meeting.relativeVelocity * -side};
                node.send("onContactBegin", [&](Component& c) { c.onContactBegin(contact); });
            }
        };
        tell(meeting.first, meeting.second, -1);
        tell(meeting.second, meeting.first, 1);
    }
    meetings_.clear();
}

}  // namespace oakhallow
