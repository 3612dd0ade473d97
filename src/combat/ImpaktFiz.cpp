#include "combat/ImpaktFiz.h"

#include "platform/physics/Physics.h"
#include "shared/LayerMask_Var.h"

namespace oakhallow {

namespace {
constexpr std::size_t mostBodies = 40;
constexpr float lift = 0.2f;
}  // namespace

void ImpaktFiz::Hit(int Kierunek) {
    const Vec2 centre = node().position();
    for (const auto& collider : Physics::overlapCircle(centre, Radius, MaskaNaCoReaguje->Value, mostBodies)) {
        const Ref<Body> body = collider->node().get<Body>();
        if (!body) continue;
        const float strength = ForceToApply - glm::distance(centre, collider->node().position()) / Radius;
        body->addImpulse(Vec2{Kierunek, lift} * strength);
    }
}

}  // namespace oakhallow
