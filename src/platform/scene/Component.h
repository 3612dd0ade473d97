#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace oakhallow {

class Collider;
class Node;
struct Contact;

namespace detail {
class Lifecycle;

template <class Method>
struct ClassOf;
template <class Member, class Class>
struct ClassOf<Member Class::*> {
    using Type = Class;
};
}  // namespace detail

/// A piece of behaviour or data on a node. It is copied with its node by its copy constructor, so keep it copyable.
class Component : public Object {
public:
    Node& node() const { return *node_; }

    /// The component's own switch.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Between `onEnable` and `onDisable`: switched on, and on an active node.
    bool isRunning() const { return running_; }

    /// Runs a routine at once, up to its first wait. It dies when the node is deactivated; on an inactive node it
    /// does not start.
    RoutineHandle start(Routine routine);
    void stopRoutines();

    // Sent by the facilities through `Node::send`, also to disabled components.
    virtual void onContactBegin(const Contact&) {}
    virtual void onTriggerEnter(Collider&) {}
    /// A particle hit something. Both sides are told, each with the other's node.
    virtual void onParticleHit(Node&) {}
    /// A pool has handed the tree out; follows `onEnable`.
    virtual void onSpawn() {}
    /// The tree is going back to its pool; precedes `onDisable`.
    virtual void onDespawn() {}
    virtual void onLayerChanged() {}

    /// The node was moved or copied under a parent. Also sent to inactive nodes, and before `onCreate`.
    virtual void onParentChanged(bool /*keptWorldPosition*/) {}

    // Sent by the application to every active node.
    virtual void onFocus(bool /*focused*/) {}
    virtual void onBackground() {}
    virtual void onQuit() {}

protected:
    Component() = default;
    Component(const Component& original) : Object(original), copy_(original.copy_), enabled_(original.enabled_) {}

    /// Subscribes a method of this component, or a lambda, until the component is disabled.
    template <class... Args, class Handler>
    void listen(Event<Args...>& event, Handler handler) {
        event.add(detail::Subscription::whileEnabled(*this), Event<Args...>::boundTo(selfFor<Handler>(), handler));
    }

private:
    friend class Node;
    friend class detail::Lifecycle;
    friend struct detail::Subscription;

    /// Once, when the node first becomes active. A whole tree is created before any of it is enabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the component's first frame.
    virtual void onStart() {}
    // The three defaults take the component off their list, so that idle components cost nothing.
    virtual void onFrame() { wantsTick_[Frame] = false; }
    virtual void onLateFrame() { wantsTick_[LateFrame] = false; }
    virtual void onPhysicsStep() { wantsTick_[PhysicsStep] = false; }
    virtual void onDisable() {}
    /// Only for a component that was created.
    virtual void onDestroy() {}

    template <class Handler>
    auto* selfFor() {
        if constexpr (std::is_member_pointer_v<Handler>) {
            return static_cast<typename detail::ClassOf<Handler>::Type*>(this);
        } else {
            return this;
        }
    }

    enum Tick { Frame, LateFrame, PhysicsStep, TickCount };

    Node* node_ = nullptr;
    Component* (*copy_)(const Component&) = nullptr;
    std::vector<RoutineHandle> routines_;
    int enabledSpell_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool wantsTick_[TickCount] = {true, true, true};
    bool listedForTick_[TickCount] = {};
};

}  // namespace oakhallow
