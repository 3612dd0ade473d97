/*
 * Gives the behaviour tasks their common steps: turning a unit, casting a sight ray and choosing a
 * node from a list. The choosers skip nodes that are gone or inactive, and return an empty
 * reference when nothing is left, so callers must test the result.
 */
#include "behaviour/TaskSupport.h"

#include "audio/AudioEvent_.h"
#include "shared/MyFunction.h"

namespace oakhallow {

std::string Shared_AudioEvent::ToString() const {
    const AudioEvent_* sound = own();
    return sound ? typeName(typeid(*sound)) : "null";
}

std::string Shared_LayerMask_Var::ToString() const { return own() ? std::to_string(own()->Value) : "null"; }

void turnContainer(const Ref<Node>& container, int facing) {
    if (!container) return;
    container->setYaw(facing == 1 ? 180 : 0);
    container->setLocalRotation(0);
}

void face(BehaviourTree& tree, Shared<int>& Kierunek, SharedNode& Kontener, int facing) {
    // The variable is written even when there is no container to turn.
    tree[Kierunek] = facing;
    turnContainer(tree[Kontener], facing);
}

// A place at 0.7 of the screen's width gives -1, left; one at exactly 0.5 gives 1.
int towardsScreenCentre(Vec2 place) { return helper().PozNaEkranieX(place).x > 0.5f ? -1 : 1; }

// An inactive node still counts here; the unit steps in only for an empty field.
Node& nodeOrUnit(BehaviourTree& tree, SharedNode& field) { return tree[field] ? *tree[field] : tree.node(); }

RayHit lookAlong(const Node& pivot, float length, LayerMask mask) {
    return Physics::raycast(pivot.position(), pivot.right(), length, mask);
}

Ref<Node> nearestTo(Vec2 place, const std::vector<Ref<Node>>& nodes) {
    Ref<Node> nearest;
    // Starting at infinity lets the first present node win whatever its distance.
    float shortest = infinity;
    for (const Ref<Node>& node : nodes) {
        if (!present(node)) continue;
        const float distance = glm::distance(place, node->position());
        if (distance < shortest) {
            nearest = node;
            shortest = distance;
        }
    }
    return nearest;
}

Ref<Node> anyPresent(const std::vector<Ref<Node>>& nodes) {
    std::vector<Ref<Node>> choice;
    std::ranges::copy_if(nodes, std::back_inserter(choice), present);
    return choice.empty() ? Ref<Node>() : Random::pick(choice);
}

}  // namespace oakhallow
