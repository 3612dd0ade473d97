#include "combat/Flight.h"

#include "combat/DamageDealer.h"
#include "platform/physics/Physics.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {
constexpr float shortFlight = 2;
constexpr float shortFlightArc = 0.1f;
constexpr float sameColumn = 1e-3f;
constexpr float overshootPace = 3;

void advance(Node& node, float speed) { node.setPosition(node.position() + node.right() * speed * Time::delta()); }
}  // namespace

void Pocisk_Speed::onFrame() { advance(node(), Speed); }

Vec2 PociskSpeedRig::CalculateShot(float angle) const {
    const Vec2 way = target - node().position();
    const float theta = toRadians(angle);
    const float reach = std::abs(way.x);
    const float speed =
        std::sqrt(glm::length(Physics::gravity) * (reach + way.y / std::tan(theta)) / std::sin(2 * theta));
    return normalized({way.x, reach * std::tan(theta)}) * speed;
}

void PociskSpeedRig::onEnable() {
    target = helper().PozTarget;
    float angle = angleOf(node().right());
    if (angle > 90) angle = 180 - angle;
    logInfo("angle {}", angle);
    const Vec2 velocity = CalculateShot(angle);
    node().get<Body>()->velocity = isFinite(velocity) ? velocity : Vec2{0, 0};
}

void Projectile::onEnable() {
    const Ref<Body> body = node().get<Body>();
    body->velocity = {0, 0};
    body->type = BodyType::Kinematic;
    targetPos = helper().PozTarget;
    startPos = node().position();
    nextPos = {-infinity, -infinity};
    TimeToDespawnTimer = TimeToDespawn;
    arcHeight = glm::distance(startPos, targetPos) < shortFlight ? shortFlightArc : arcHeightToSet;
}

void Projectile::onFrame() {
    if (nextPos == targetPos) return Arrived();
    nextPos = nextPoint();
    node().setRotation(LookAt2D(nextPos - node().position()));
    node().setPosition(nextPos);
}

Vec2 Projectile::nextPoint() const {
    const float step = speed * Time::delta();
    const float width = targetPos.x - startPos.x;
    if (std::abs(width) < sameColumn) return moveTowards(node().position(), targetPos, step);

    const float x = moveTowards(node().position().x, targetPos.x, step);
    if (x == targetPos.x) return targetPos;
    const float arc = arcHeight * (x - startPos.x) * (x - targetPos.x) / (-0.25f * width * width);
    return {x, mix(startPos.y, targetPos.y, (x - startPos.x) / width) + arc};
}

void Projectile::Arrived() {
    if (Time::runOut(TimeToDespawnTimer)) return despawnOrHide(node());
    advance(node(), overshootPace * glm::length(nextPos));
    TimeToDespawnTimer -= Time::delta();
}

void ArrowFly::onStart() { Rig = node().get<Body>(); }

void ArrowFly::onFrame() { Rig->setRotation(rotateOffset + angleOf(normalized(Rig->velocity))); }

}  // namespace oakhallow
