#pragma once

// What the scene runtime's source files share. Nothing outside this folder includes it.

#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Tween.h"

namespace oakhallow::detail {

/// Game and real time in full precision; waits measured in floats would drift in a long run.
double gameSeconds();
double realSeconds();
/// Sums of sixtieths miss a round deadline by a hair, which must not cost a frame.
inline constexpr double timeTolerance = 1e-5;

enum class RoutinePass { Frame, PhysicsStep, EndOfFrame };
void resumeRoutines(RoutinePass pass);
int routineCount();

enum class PunchKind { None, Scale, Position, Rotation };
/// Starts a linear tween after completing the target's running punch of the same kind.
Tween startPunch(Ref<Object> target, PunchKind kind, float duration, TweenBegin begin);

void advanceTweens();
int tweenCount();

/// Takes nodes and components from creation to destruction, calling their callbacks on the way.
class Lifecycle {
public:
    using Tick = Component::Tick;
    static constexpr Tick frame = Component::Frame;
    static constexpr Tick lateFrame = Component::LateFrame;
    static constexpr Tick physicsStep = Component::PhysicsStep;

    static Node& sceneRoot();
    static Node& keptRoot();
    static Node& templateRoot();

    /// Brings a tree's activity in line with its switches and its parent.
    static void refreshActivity(Node& node);
    /// Creates, enables or disables a component as its switch and its node demand.
    static void refresh(Component& component);

    /// An inactive copy as the last child of `parent`.
    static Node& copyTree(const Node& original, Node& parent);

    static void startNewComponents();
    static void tick(Tick tick);

    static void destroyLater(Ref<Object> object, float delay);
    static void destroyDue();
    static void destroyNow(Object& object);
    /// Destroys the scene and gives the next one an empty, inactive root.
    static void clearScene();

private:
    static Node* makeRoot(const char* name, bool active);
    static void markActivity(Node& node, bool active, std::vector<Ref<Component>>& affected);
    static void create(Component& component);
    static void enable(Component& component);
    static void disable(Component& component);
    static void farewell(Component& component);
    static bool farewellTree(Node& node);
    static void destroyNode(Node& node);
    static void destroyComponent(Component& component);
};

}  // namespace oakhallow::detail
