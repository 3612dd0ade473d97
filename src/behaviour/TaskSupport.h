#pragma once

#include <string>
#include <vector>

#include "behaviour/TreeVariables.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "shared/LayerMask_Var.h"

/// What the game's behaviour-tree tasks have in common. Their shared fields are bound to the usual variables by
/// default, and an empty `ObiektZRig` or `ObjWithAnim` means the unit itself.
namespace oakhallow {

class Animator;
class AudioEvent_;

using SharedNode = Shared<Ref<Node>>;

struct SharedStringList : Shared<std::vector<std::string>> {
    using Shared::Shared;
    SharedStringList(std::initializer_list<std::string> texts) : Shared(std::vector(texts)) {}
};

struct Shared_AudioEvent : Shared<AudioEvent_*> {
    using Shared::Shared;
    std::string ToString() const;
};

struct Shared_LayerMask_Var : Shared<const LayerMask_Var*> {
    using Shared::Shared;
    std::string ToString() const;
};

/// Whether the node still exists and is in play.
inline bool present(const Ref<Node>& node) { return node && node->isActive(); }

/// Turns a container to a facing, upright in its parent. Figures are drawn facing left.
void turnContainer(const Ref<Node>& container, int facing);

/// Writes the facing and turns the container with it.
void face(BehaviourTree& tree, Shared<int>& Kierunek, SharedNode& Kontener, int facing);

/// The facing that looks from a place towards the middle of the screen.
int towardsScreenCentre(Vec2 place);

/// The node in `field`, or the unit itself when there is none.
Node& nodeOrUnit(BehaviourTree& tree, SharedNode& field);

/// Casts a ray along the pivot's x axis.
RayHit lookAlong(const Node& pivot, float length, LayerMask mask);

/// The present node nearest to `place`, the first of equals; empty if there is none.
Ref<Node> nearestTo(Vec2 place, const std::vector<Ref<Node>>& nodes);

/// One of the present nodes at random; empty if there is none.
Ref<Node> anyPresent(const std::vector<Ref<Node>>& nodes);

}  // namespace oakhallow
