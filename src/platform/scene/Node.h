#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class Pool;

/// An object of the scene: a named transform with children and components.
class Node final : public Object {
public:
    std::string name;
    std::string tag;

    int layer() const { return layer_; }
    void setLayer(int layer);

    // Activity

    /// The node's own switch.
    bool activeSelf() const { return activeSelf_; }
    /// Switched on, as are all its ancestors.
    bool isActive() const { return active_; }
    void setActive(bool active);

    // The tree

    /// Top-level nodes hang under the scene's root.
    Ref<Node> parent() const { return parent_; }
    /// Moves the node to the end of the new parent's children; an empty parent means the scene's root.
    void setParent(Ref<Node> parent, bool keepWorldTransform = true);
    /// A new, empty child on this node's layer.
    Node& addChild(std::string name, Vec2 localPosition = {0, 0});

    int childCount() const { return static_cast<int>(children_.size()); }
    Ref<Node> child(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Ref<Node>> children() const { return {children_.begin(), children_.end()}; }
    /// The live list, for walks that change nothing.
    const std::vector<Node*>& childNodes() const { return children_; }
    Node* parentNode() const { return parent_; }
    /// The first descendant of that name, depth first.
    Ref<Node> find(std::string_view name) const;
    /// Also true for the node itself.
    bool isUnder(const Node& ancestor) const;

    int siblingIndex() const;
    /// An index past the end means last.
    void setSiblingIndex(int index);

    // Components

    /// On an active node the component is created and enabled at once.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); });
        return added;
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> getAll() const {
        std::vector<Ref<T>> found;
        collect(found);
        return found;
    }
    /// Looks at this node, then at its ancestors.
    template <class T>
    Ref<T> getInParent() const {
        Ref<T> found = get<T>();
        return found || !parent_ ? found : parent_->getInParent<T>();
    }
    /// Looks at this node, then depth first at its descendants, leaving out branches that are switched off.
    template <class T>
    Ref<T> getInChildren(bool includeInactive = false) const {
        Ref<T> found = get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            if (includeInactive || (*child)->activeSelf_) found = (*child)->getInChildren<T>(includeInactive);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> getAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        collectInChildren(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls `message` with each created component of this node, as long as the node is active.
    template <class Message>
    void send(const char* what, Message&& message) {
        for (std::size_t i = 0; i < components_.size() && active_; ++i) {
            Component& component = *components_[i];
            if (component.created_) guarded(what, &component, [&] { message(component); });
        }
    }
    /// Sends to this node and all its active descendants.
    void broadcast(const char* what, const std::function<void(Component&)>& message);

    // The transform: scale, then rotation, then yaw, then position. Angles are degrees, anticlockwise.

    Vec2 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec2 localScale() const { return localScale_; }
    /// The turn about the vertical axis: 180 mirrors the node, 90 shows it edge on.
    float yaw() const { return yaw_; }
    void setLocalPosition(Vec2 position);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec2 scale);
    void setLocalScale(float scale) { setLocalScale({scale, scale}); }
    void setYaw(float degrees);

    Vec2 position() const { return worldTransform().origin; }
    /// In [0, 360): how far the node's up direction is turned in the world.
    float rotation() const;
    /// The lengths of the node's axes in the world; never negative.
    Vec2 worldScale() const;
    /// Unit vectors along the node's axes in the world; `right` follows a mirroring.
    Vec2 right() const { return normalized(worldTransform().xAxis); }
    Vec2 up() const { return normalized(worldTransform().yAxis); }
    void setPosition(Vec2 position);
    void setRotation(float degrees);

    Vec2 toWorld(Vec2 localPoint) const { return worldTransform().point(localPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return worldTransform().inverse().point(worldPoint); }
    const Affine& worldTransform() const {
        if (worldStale_) refreshWorldTransform();
        return world_;
    }
    /// Changes whenever the world transform may have changed.
    std::uint32_t transformVersion() const {
        worldTransform();
        return transformVersion_;
    }

    /// Distance from the viewer, relative to the parent. It only breaks ties between equal sorting orders.
    float localDepth = 0;
    float depth() const { return localDepth + (parent_ ? parent_->depth() : 0); }

    /// A world offset that only drawing sees, inherited by children; physics smooths its steps with it.
    Vec2 drawShift{0, 0};
    Affine drawTransform() const;

    /// How often a pool has handed this node out.
    int useCount() const { return pooling_.useCount; }

private:
    friend class detail::Lifecycle;
    friend class Pool;

    struct Pooling {
        Ref<Pool> pool;
        Ref<Node> original;
        int useCount = 0;
        bool spawned = false;
    };

    explicit Node(std::string name);
    /// Copies the whole tree; only valid inside a `TreeCopy`.
    Node(const Node& original, Node* parent);
    ~Node() override;

    void attach(std::unique_ptr<Component> component, Component* (*copy)(const Component&));
    void announceParent(bool keptWorldPosition);
    void invalidateWorldTransform();
    void refreshWorldTransform() const;
    void setWorldTransform(const Affine& world);

    template <class T>
    void collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    template <class T>
    void collectInChildren(std::vector<Ref<T>>& found, bool includeInactive) const {
        collect(found);
        for (const Node* child : children_) {
            if (includeInactive || child->activeSelf_) child->collectInChildren(found, includeInactive);
        }
    }

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  ///< Owned.
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 localPosition_{0, 0};
    Vec2 localScale_{1, 1};
    float localRotation_ = 0;
    float yaw_ = 0;
    mutable Affine world_;
    mutable std::uint32_t transformVersion_ = 0;
    mutable bool worldStale_ = true;

    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool dying_ = false;
    Pooling pooling_;
};

/// The node under which the running scene hangs.
Node& sceneRoot();

/// The template of that name: a tree that is never active, built on first use and kept across scenes.
Ref<Node> makeTemplate(const std::string& name, const std::function<void(Node& root)>& build);

/// Copies a tree, live or not, keeping its local transform. References within the tree point into the copy, and
/// `onCreate` and `onEnable` have run on return. An empty parent means the scene's root.
Ref<Node> instantiate(Ref<Node> original, Ref<Node> parent = {});
/// The same, at a place in the world.
Ref<Node> instantiate(Ref<Node> original, Vec2 position, float rotation = 0, Ref<Node> parent = {});
/// A copy that is switched off, so that it can be changed before any of its callbacks run.
Ref<Node> instantiateInactive(Ref<Node> original, Ref<Node> parent = {});

/// Destroys a node or a component at the end of the frame, or of the frame in which `delay` game seconds are over.
void destroy(Ref<Object> object, float delay = 0);
/// Destroys every child at the end of the frame.
void destroyChildren(Ref<Node> parent);
/// Removes at once a node or component that has never been active, such as part of an `instantiateInactive` copy.
void discard(Ref<Object> object);
/// Lets a node outlive the scene.
void keepAcrossScenes(Node& node);

}  // namespace oakhallow
