/*
 * Carries a treasure by parenting it to a holder as a kinematic body with its collider off, and
 * reverses those steps when the component is disabled.
 */
#include "behaviour/KieszenNaSkarb.h"

#include "flow/GameMenager.h"
#include "platform/physics/Physics.h"

namespace oakhallow {

void KieszenNaSkarb::AddSkarb(Ref<Node> treasure) {
    SkarbObiekt = treasure->get<Body>();
    SkarbObiekt->type = BodyType::Kinematic;
    SkarbObiekt->velocity = {0, 0};
    SkarbObiekt->setRotation(0);
    treasure->get<Collider>()->setEnabled(false);
    treasure->setParent(KontForSkarb);
    treasure->setLocalPosition({0, 0});
}

void KieszenNaSkarb::onDisable() {
    // Emptying the field first means that a second disable finds nothing to drop.
    const Ref<Body> body = std::exchange(SkarbObiekt, {});
    if (!body || !GameMenager::instance) return;
    Node& treasure = body->node();
    treasure.setParent(GameMenager::instance->Smietnik);
    body->type = BodyType::Dynamic;
    treasure.get<Collider>()->setEnabled(true);
    body->addImpulse({1, 0});
}

}  // namespace oakhallow
