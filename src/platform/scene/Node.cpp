/*
 * Keeps the tree of nodes: local transforms with a cached world transform, parents and children,
 * components, templates and copies. Changing a local value marks the subtree stale, and the next
 * read of worldTransform refreshes the node through its ancestors. Methods that alter activity,
 * parents or components update the tree first and hand over to Lifecycle last, since the callbacks
 * that it runs may look at the tree or change it again. A copy is built inactive and comes to life
 * only when its activity is refreshed under an active parent.
 */
#include "platform/scene/Node.h"

#include <stdexcept>
#include <unordered_map>

#include "platform/scene/Internals.h"

namespace oakhallow {

using detail::Lifecycle;

namespace {

float wrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -450 becomes -90 and then 270. The second fmod is for tiny
    // negatives: -0.000001 + 360 rounds to 360 in a float, and must come out as 0.
    return wrapped < 0 ? std::fmod(wrapped + 360, 360.0f) : wrapped;
}

/// The turn that takes straight up to `up`. Whole degrees come out exact despite the trip through radians.
float turnOf(Vec2 up) {
    const float degrees = toDegrees(std::atan2(-up.x, up.y));
    return wrapDegrees(std::abs(degrees - std::round(degrees)) < 1e-4f ? std::round(degrees) + 0.0f : degrees);
}

Node& orSceneRoot(Ref<Node> parent) { return parent ? *parent : sceneRoot(); }

}  // namespace

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    Lifecycle::refresh(*this);
}

Node::Node(std::string name) : name(std::move(name)) {}

// Activity, drawShift and the pooling state are not copied, so the new tree starts out inactive
// and runs no onCreate until Lifecycle refreshes it.
Node::Node(const Node& original, Node* parent)
    : Object(original),
      name(original.name),
      tag(original.tag),
      localDepth(original.localDepth),
      parent_(parent),
      localPosition_(original.localPosition_),
      localScale_(original.localScale_),
      localRotation_(original.localRotation_),
      yaw_(original.yaw_),
      layer_(original.layer_),
      activeSelf_(original.activeSelf_) {
    for (const auto& component : original.components_) {
        components_.emplace_back(component->copy_(*component))->node_ = this;
    }
    for (const Node* child : original.children_) children_.push_back(new Node(*child, this));
}

// Only frees the subtree. The farewells, and the removal from the parent's list, have to come
// before, as in destroyNode.
Node::~Node() {
    components_.clear();
    for (const Node* child : std::exchange(children_, {})) delete child;
}

void Node::setLayer(int layer) {
    if (std::exchange(layer_, layer) != layer) send("onLayerChanged", [](Component& c) { c.onLayerChanged(); });
}

void Node::setActive(bool active) {
    activeSelf_ = active;
    Lifecycle::refreshActivity(*this);
}

void Node::setParent(Ref<Node> parent, bool keepWorldTransform) {
    Node& newParent = orSceneRoot(parent);
    // Hanging a node where it hangs already changes nothing, not even its place among its
    // siblings.
    if (&newParent == parent_) return;
    if (newParent.isUnder(*this)) throw std::logic_error("cannot hang \"" + name + "\" under itself");

    // Read before parent_ changes, because a stale transform is worked out through the parent.
    const Affine world = worldTransform();
    std::erase(parent_->children_, this);
    parent_ = &newParent;
    newParent.children_.push_back(this);
    invalidateWorldTransform();
    if (keepWorldTransform) setWorldTransform(world);
    announceParent(keepWorldTransform);
    Lifecycle::refreshActivity(*this);
}

void Node::announceParent(bool keptWorldPosition) {
    // Called directly and not through send, which would skip the components of an inactive node,
    // such as a fresh copy.
    for (const auto& component : components_) component->onParentChanged(keptWorldPosition);
}

Node& Node::addChild(std::string name, Vec2 localPosition) {
    Node& child = *children_.emplace_back(new Node(std::move(name)));
    child.parent_ = this;
    child.layer_ = layer_;
    child.active_ = active_;
    child.localPosition_ = localPosition;
    return child;
}

Ref<Node> Node::find(std::string_view name) const {
    for (Node* child : children_) {
        if (child->name == name) return child;
        if (Ref<Node> found = child->find(name)) return found;
    }
    return {};
}

bool Node::isUnder(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->isUnder(ancestor)); }

int Node::siblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Node::setSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts without the node itself: moving the first of four to index 2 leaves three
    // siblings and makes it the third. An index of 9 is clamped to 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), this);
}

void Node::attach(std::unique_ptr<Component> component, Component* (*copy)(const Component&)) {
    component->node_ = this;
    component->copy_ = copy;
    // Comes last, because onCreate and onEnable may run in here and need node_ to be set.
    Lifecycle::refresh(*components_.emplace_back(std::move(component)));
}

void Node::broadcast(const char* what, const std::function<void(Component&)>& message) {
    send(what, message);
    for (const Ref<Node>& child : children()) {
        if (child && child->active_) child->broadcast(what, message);
    }
}

void Node::setLocalPosition(Vec2 position) {
    if (std::exchange(localPosition_, position) != position) invalidateWorldTransform();
}

void Node::setLocalRotation(float degrees) {
    if (std::exchange(localRotation_, degrees) != degrees) invalidateWorldTransform();
}

void Node::setLocalScale(Vec2 scale) {
    if (std::exchange(localScale_, scale) != scale) invalidateWorldTransform();
}

void Node::setYaw(float degrees) {
    if (std::exchange(yaw_, degrees) != degrees) invalidateWorldTransform();
}

float Node::rotation() const {
    const Vec2 up = worldTransform().yAxis;
    // A node scaled to nothing has no direction of its own left to read.
    return up == Vec2{0, 0} ? wrapDegrees(localRotation_) : turnOf(up);
}

Vec2 Node::worldScale() const { return {glm::length(worldTransform().xAxis), glm::length(worldTransform().yAxis)}; }

void Node::setPosition(Vec2 position) { setLocalPosition(parent_ ? parent_->toLocal(position) : position); }

void Node::setRotation(float degrees) {
    Vec2 up = directionOf(degrees + 90);
    if (parent_) up = parent_->worldTransform().inverse().vector(up);
    // A yaw that mirrors the node flips x after the rotation, so the flip is undone beforehand.
    // With no parent and a yaw of 180, asking for 30 stores a local rotation of 330, which the
    // mirroring shows as 30.
    if (directionOf(yaw_).x < 0) up.x = -up.x;
    setLocalRotation(turnOf(localScale_.y < 0 ? -up : up));
}

void Node::setWorldTransform(const Affine& world) {
    const Affine& parentWorld = parent_->worldTransform();
    Affine local = parentWorld.inverse() * world;
    localPosition_ = local.origin;
    invalidateWorldTransform();
    // A transform that is flattened to a line or a point cannot be taken apart again, so only the
    // position is carried over, and rotation and scale stay as they were.
    if (local.determinant() == 0 || parentWorld.determinant() == 0) return;

    // The scale keeps its signs; a mirroring that the new parent adds or takes away goes into the yaw.
    const Vec2 signs{std::copysign(1.0f, localScale_.x), std::copysign(1.0f, localScale_.y)};
    const bool mirrored = local.determinant() * signs.x * signs.y < 0;
    // Take a node with scale (1, 1) and yaw 0 that moves under a parent mirrored in x: the
    // determinant is -1 while the signs multiply to 1, so the yaw becomes 180. Dividing by its
    // foreshortening of -1 then leaves the scale at (1, 1).
    if (mirrored != (directionOf(yaw_).x < 0)) yaw_ = wrapDegrees(yaw_ + 180);
    local.xAxis.x /= directionOf(yaw_).x;
    local.yAxis.x /= directionOf(yaw_).x;
    localRotation_ = turnOf(local.yAxis * signs.y);
    localScale_ = Vec2{glm::length(local.xAxis), glm::length(local.yAxis)} * signs;
}

void Node::invalidateWorldTransform() {
    if (std::exchange(worldStale_, true)) return;  // Its descendants are stale already.
    for (Node* child : children_) child->invalidateWorldTransform();
}

void Node::refreshWorldTransform() const {
    Affine local = Affine::of(localPosition_, localRotation_, localScale_);
    if (yaw_ != 0) {
        const float foreshortening = directionOf(yaw_).x;
        local.xAxis.x *= foreshortening;
        local.yAxis.x *= foreshortening;
    }
    // Reading the parent refreshes it first, so a fresh node never hangs under a stale one.
    // invalidateWorldTransform relies on this when it stops at a node that is stale already.
    world_ = parent_ ? parent_->worldTransform() * local : local;
    worldStale_ = false;
    ++transformVersion_;
}

Affine Node::drawTransform() const {
    Affine transform = worldTransform();
    for (const Node* node = this; node; node = node->parent_) transform.origin += node->drawShift;
    return transform;
}

Node& sceneRoot() { return Lifecycle::sceneRoot(); }

Ref<Node> makeTemplate(const std::string& name, const std::function<void(Node& root)>& build) {
    struct Built {
        Ref<Node> root;
        const std::type_info* builder;
    };
    static std::unordered_map<std::string, Built> templates;

    if (const auto found = templates.find(name); found != templates.end()) {
        // Each lambda has a type of its own, so the same call site finds its template again while
        // another lambda under that name is refused. Captured values are not compared: the first
        // build decides the tree.
        if (*found->second.builder != build.target_type()) throw std::logic_error("two templates are named " + name);
        return found->second.root;
    }
    // Listed before it is built, so that templates may refer to each other.
    Node& root = Lifecycle::templateRoot().addChild(name);
    templates[name] = {root, &build.target_type()};
    build(root);
    return root;
}

Ref<Node> instantiate(Ref<Node> original, Ref<Node> parent) {
    Node& copy = Lifecycle::copyTree(*original, orSceneRoot(parent));
    Lifecycle::refreshActivity(copy);
    return copy;
}

Ref<Node> instantiate(Ref<Node> original, Vec2 position, float rotation, Ref<Node> parent) {
    Node& copy = Lifecycle::copyTree(*original, orSceneRoot(parent));
    // Placed before its activity is refreshed, so that onCreate and onEnable already see the final
    // position and rotation.
    copy.setPosition(position);
    copy.setRotation(rotation);
    Lifecycle::refreshActivity(copy);
    return copy;
}

Ref<Node> instantiateInactive(Ref<Node> original, Ref<Node> parent) {
    Node& copy = Lifecycle::copyTree(*original, orSceneRoot(parent));
    // The copy is inactive already, so this only turns its own switch off and no onCreate runs.
    copy.setActive(false);
    return copy;
}

void destroy(Ref<Object> object, float delay) { Lifecycle::destroyLater(object, delay); }

void destroyChildren(Ref<Node> parent) {
    for (Node* child : parent->childNodes()) destroy(child);
}

void discard(Ref<Object> object) {
    if (!object) return;
    const Ref<Component> component = object.as<Component>();
    const Node& node = component ? component->node() : *object.as<Node>();
    if (node.isActive()) throw std::logic_error("cannot discard from the active node \"" + node.name + "\"");
    Lifecycle::destroyNow(*object);
}

// clearScene destroys the scene's root with all that hangs under it; this other root is left
// standing, and the node's whole branch with it.
void keepAcrossScenes(Node& node) { node.setParent(Lifecycle::keptRoot()); }

}  // namespace oakhallow
