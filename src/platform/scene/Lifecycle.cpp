/*
 * Takes nodes and components through creation, enabling, starting, ticking and destruction, and
 * guards the callbacks from onCreate to onDestroy so that an exception ends only that call. A
 * change of activity first marks the whole subtree, then works through a list of Refs, because a
 * callback may switch or destroy what comes later. Enabling feeds the shared lists for onStart and
 * for each kind of tick, which are walked by index as they may grow meanwhile. Destruction is
 * queued with a deadline; destroyDue runs the farewells before anything is freed.
 */
#include "platform/core/Log.h"
#include "platform/scene/Internals.h"

namespace oakhallow::detail {
namespace {

struct Doomed {
    Ref<Object> object;
    double deadline;
};

Node* currentSceneRoot = nullptr;
std::vector<Ref<Component>> awaitingStart;
std::vector<Ref<Component>> ticking[3];
std::vector<Doomed> doomed;

void allotCopies(const Node& node) {
    TreeCopy::allotCopyOf(node);
    for (const auto& component : node.components()) TreeCopy::allotCopyOf(*component);
    for (const Node* child : node.childNodes()) allotCopies(*child);
}

}  // namespace

void logCurrentException(const char* where, const Object* object) noexcept {
    std::string place = where;
    if (const auto* component = dynamic_cast<const Component*>(object)) {
        place += fmt::format(" of {} on \"{}\"", typeName(typeid(*component)), component->node().name);
    } else if (const auto* node = dynamic_cast<const Node*>(object)) {
        place += fmt::format(" of \"{}\"", node->name);
    }
    try {
        // Raises the exception now being handled once more, so that its type can be sorted out
        // here. This works only when the function is called from within a catch block.
        throw;
    } catch (const std::exception& error) {
        logLine(LogLevel::Exception, fmt::format("{}, in {}", error.what(), place));
    } catch (...) {
        logLine(LogLevel::Exception, "unknown failure in " + place);
    }
}

Subscription Subscription::whileEnabled(Component& owner) {
    return {.owner = owner, .until = Until::Disabled, .enabledSpell = owner.enabledSpell_};
}

bool Subscription::lapsed() const {
    // ownerGone comes first, so the owner exists when its spell is read. A listener made in spell
    // 4 lapses once disable moves the owner on to 5, and enabling the owner again does not bring
    // it back.
    return ownerGone() || (until == Until::Disabled && owner->enabledSpell_ != enabledSpell);
}

Node* Lifecycle::makeRoot(const char* name, bool active) {
    auto* root = new Node(name);
    root->activeSelf_ = root->active_ = active;
    return root;
}

Node& Lifecycle::sceneRoot() {
    if (!currentSceneRoot) currentSceneRoot = makeRoot("Scene", true);
    return *currentSceneRoot;
}

Node& Lifecycle::keptRoot() {
    static Node* root = makeRoot("Kept across scenes", true);
    return *root;
}

Node& Lifecycle::templateRoot() {
    static Node* root = makeRoot("Templates", false);
    return *root;
}

void Lifecycle::markActivity(Node& node, bool active, std::vector<Ref<Component>>& affected) {
    node.active_ = active;
    for (const auto& component : node.components_) {
        if (!active) component->stopRoutines();
        affected.emplace_back(*component);
    }
    for (Node* child : node.children_) {
        if (child->activeSelf_ && !child->dying_) markActivity(*child, active, affected);
    }
}

void Lifecycle::refreshActivity(Node& node) {
    const bool active = node.activeSelf_ && !node.dying_ && (!node.parent_ || node.parent_->active_);
    if (active == node.active_) return;

    // Callbacks may switch any of these nodes again, so each step looks at the state that it finds.
    std::vector<Ref<Component>> affected;
    markActivity(node, active, affected);
    // The listed components are created before the first of them is enabled, so an onEnable finds
    // its neighbours in the tree created. An empty Ref means that a callback has destroyed the
    // component.
    for (const auto& component : affected) {
        if (component) create(*component);
    }
    for (const auto& component : affected) {
        if (component) refresh(*component);
    }
}

void Lifecycle::refresh(Component& component) {
    // A component that is switched off is still created if its node is active, but not enabled.
    // The state is read after onCreate, which may have changed it.
    create(component);
    const bool shouldRun = component.enabled_ && component.node_->active_ && !component.dying_;
    if (shouldRun == component.running_) return;
    shouldRun ? enable(component) : disable(component);
}

void Lifecycle::create(Component& component) {
    if (component.created_ || !component.node_->active_) return;
    component.created_ = true;
    guarded("onCreate", &component, [&] { component.onCreate(); });
}

void Lifecycle::enable(Component& component) {
    component.running_ = true;
    if (!component.started_) awaitingStart.emplace_back(component);
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        // A disabled component stays listed until the end of the next pass of that tick. The flag
        // keeps one that is enabled again before then from being called twice.
        if (!component.wantsTick_[tick] || component.listedForTick_[tick]) continue;
        component.listedForTick_[tick] = true;
        ticking[tick].emplace_back(component);
    }
    guarded("onEnable", &component, [&] { component.onEnable(); });
}

void Lifecycle::disable(Component& component) {
    component.running_ = false;
    // The spell ends before onDisable runs, so listeners made earlier with whileEnabled have
    // lapsed by then.
    ++component.enabledSpell_;
    guarded("onDisable", &component, [&] { component.onDisable(); });
}

Node& Lifecycle::copyTree(const Node& original, Node& parent) {
    Node* copy = nullptr;
    {
        const TreeCopy copying;
        allotCopies(original);
        copy = new Node(original, &parent);
    }
    parent.children_.push_back(copy);
    copy->announceParent(false);
    return *copy;
}

void Lifecycle::startNewComponents() {
    // By index: a start may enable further components.
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].get();
        // Disabling and enabling a component before its start lists it twice, and started_ stops
        // the second entry. One that is disabled at this point is dropped; enable will list it
        // again.
        if (!component || !component->running_ || component->started_) continue;
        component->started_ = true;
        guarded("onStart", component, [&] { component->onStart(); });
    }
    awaitingStart.clear();
}

void Lifecycle::tick(Tick tick) {
    static constexpr const char* names[] = {"onFrame", "onLateFrame", "onPhysicsStep"};
    auto& list = ticking[tick];
    // The count is fixed up front, so a component that joins during the pass waits for the next
    // one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].get();
        if (!component || !component->running_ || !component->started_) continue;
        guarded(names[tick], component, [&] {
            if (tick == frame) component->onFrame();
            if (tick == lateFrame) component->onLateFrame();
            if (tick == physicsStep) component->onPhysicsStep();
        });
    }
    std::erase_if(list, [tick](const Ref<Component>& entry) {
        Component* component = entry.get();
        if (!component) return true;
        component->listedForTick_[tick] = component->running_ && component->wantsTick_[tick];
        return !component->listedForTick_[tick];
    });
}

void Lifecycle::destroyLater(Ref<Object> object, float delay) {
    // With a delay of 0.5 at 10 seconds the deadline is 10.49999, so a clock that has only summed
    // up to 10.499999 still meets it.
    if (object) doomed.push_back({object, gameSeconds() + delay - timeTolerance});
}

void Lifecycle::destroyDue() {
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // A copy, because a farewell may queue more objects and so move the vector. Those queued
        // without a delay are due already and go in this same pass.
        const Doomed entry = doomed[i];
        if (entry.object && entry.deadline <= gameSeconds()) destroyNow(*entry.object);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void Lifecycle::destroyNow(Object& object) {
    if (auto* node = dynamic_cast<Node*>(&object)) {
        destroyNode(*node);
    } else {
        destroyComponent(dynamic_cast<Component&>(object));
    }
}

void Lifecycle::farewell(Component& component) {
    // Set first, so that refresh cannot enable the component again from one of its last callbacks.
    component.dying_ = true;
    component.stopRoutines();
    if (component.running_) disable(component);
    if (component.created_) guarded("onDestroy", &component, [&] { component.onDestroy(); });
}

bool Lifecycle::farewellTree(Node& node) {
    bool any = false;
    for (const auto& component : node.getAllInChildren<Component>(true)) {
        if (!component || component->dying_ || !component->node_->isUnder(node)) continue;
        farewell(*component);
        any = true;
    }
    return any;
}

void Lifecycle::destroyNode(Node& node) {
    node.dying_ = true;
    refreshActivity(node);
    while (farewellTree(node)) {
        // A farewell may have hung more nodes under this one.
    }
    if (node.parent_) std::erase(node.parent_->children_, &node);
    delete &node;
}

void Lifecycle::destroyComponent(Component& component) {
    farewell(component);
    // The node's list owns the component, so this deletes it, and the reference must not be used
    // afterwards.
    std::erase_if(component.node_->components_, [gone = &component](const auto& entry) { return entry.get() == gone; });
}

void Lifecycle::clearScene() {
    // The old root stays the current one until its farewells are over, so nodes that they add to
    // the scene are destroyed with it.
    destroyNode(sceneRoot());
    currentSceneRoot = makeRoot("Scene", false);
}

}  // namespace oakhallow::detail
