/*
 * Holds the helpers too long for the header: angles in degrees, walks over a node's descendants,
 * and camera and physics queries.
 */
#include "shared/ExtensionMethods.h"

#include "platform/core/Log.h"
#include "platform/physics/Body.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace oakhallow::ExtensionMethods {

void ColorA(Ref<SpriteRenderer> o, float a) { o->look.tint.a = a; }

float AngleTo(Vec2 from, Vec2 to) {
    const float angle = angleOf(to - from);
    return angle < 0 ? angle + 360 : angle;
}

void ObliczKatZ(Ref<Node> trans, Vec2 StartPoz, Vec2 EndPoz) {
    const Vec2 direction = normalized(StartPoz - EndPoz);
    const float lengths = glm::length(StartPoz) * glm::length(direction);
    float angle = 0;
    // A zero-length vector has no direction, so the angle stays 0 instead of dividing by zero.
    if (lengths >= 1e-15f)
        angle = toDegrees(std::acos(std::clamp(glm::dot(StartPoz, direction) / lengths, -1.0f, 1.0f)));
    // The arc cosine gives only 0 to 180; the sign of the cross product picks the side. From (1,
    // 0) and (0, 1) the angle is 45 and the product 1, so the result is 315.
    if (StartPoz.x * EndPoz.y - StartPoz.y * EndPoz.x > 0) angle = 360 - angle;
    trans->setLocalRotation(angle);
    logInfo("sss{}", angle);
}

void SetLayerRecursively(Ref<Node> obj, int layer) {
    // Starting the list with `obj` includes it in the change.
    for (const Ref<Node>& node : GetAllChildren(obj, {obj})) node->setLayer(layer);
}

void SetAktywnyRecursively(Ref<Node> obj, bool jaki) {
    for (const Ref<Node>& descendant : GetAllChildren(obj)) descendant->setActive(jaki);
}

std::vector<Ref<Node>> GetAllChildren(Ref<Node> parent, std::vector<Ref<Node>> transformList) {
    for (Node* child : parent->childNodes()) {
        transformList.emplace_back(child);
        // The list is moved down and back, so that earlier entries are kept without being copied.
        transformList = GetAllChildren(child, std::move(transformList));
    }
    return transformList;
}

bool IsInView(Vec2 toCheck) { return Rect{.max = screenSize()}.contains(Camera::main()->worldToScreen(toCheck)); }

float KineticEnergy(const Body& rb) { return rb.mass * glm::dot(rb.velocity, rb.velocity) / 2; }

}  // namespace oakhallow::ExtensionMethods
