/*
 * Drives the scene runtime one fixed frame at a time. advanceFrame moves the clock, then runs
 * facility work, component ticks, routines and tweens in a set order, and leaves destruction and
 * scene changes until after the end-of-frame routines. Calls such as loadScene and requestQuit
 * only record a wish in shared state that is read later. The Time functions read the same clock.
 */
#include "platform/scene/Runtime.h"

#include <deque>
#include <map>
#include <optional>

#include "platform/core/Log.h"
#include "platform/scene/Internals.h"
#include "platform/scene/Time.h"

namespace oakhallow {
namespace {

using detail::Lifecycle;
using detail::RoutinePass;

struct FrameClock {
    std::int64_t frame = 0;
    double gameSeconds = 0;
    float delta = Time::realDelta;
    float scale = 1;
    int physicsCredit = 0;  ///< In 1/3000 s: a frame earns 50, a step costs 60.
    int targetFrameRate = Time::framesPerSecond;
};

FrameClock frameClock;
std::optional<int> sceneToLoad;
int activeScene = -1;
bool quitting = false;

// A deque, because running work may call addSystem for its own phase: push_back leaves the running
// function in place, and the loop in runSystems still reaches the new one.
std::deque<std::function<void()>>& systemsOf(Phase phase) {
    static std::map<Phase, std::deque<std::function<void()>>> systems;
    return systems[phase];
}

std::map<int, std::function<void(Node&)>>& sceneBuilders() {
    static std::map<int, std::function<void(Node&)>> builders;
    return builders;
}

void runSystems(Phase phase) {
    Lifecycle::startNewComponents();
    auto& systems = systemsOf(phase);
    // By index: a system may bring another facility into use.
    for (std::size_t i = 0; i < systems.size(); ++i) guarded("a facility", nullptr, systems[i]);
}

void runTick(Lifecycle::Tick tick) {
    Lifecycle::startNewComponents();
    Lifecycle::tick(tick);
}

void runRoutines(RoutinePass pass) {
    Lifecycle::startNewComponents();
    detail::resumeRoutines(pass);
}

// Fits 50 steps into 60 frames without rounding. From a credit of 0, six frames leave 50, 40, 30,
// 20, 10 and 0: the first has no step, the others one each. Credit ends below 60, so one step a
// frame is enough and physicsBlend stays below 1.
void stepPhysicsIfDue() {
    frameClock.physicsCredit += Time::physicsStepsPerSecond;
    if (frameClock.physicsCredit < Time::framesPerSecond) return;
    frameClock.physicsCredit -= Time::framesPerSecond;

    // Whatever runs in the step reads its length from Time::delta; the frame's own value must be
    // back before onFrame.
    const float frameDelta = std::exchange(frameClock.delta, Time::physicsDelta());
    runTick(Lifecycle::physicsStep);
    runSystems(Phase::Physics);
    runRoutines(RoutinePass::PhysicsStep);
    frameClock.delta = frameDelta;
}

void loadRequestedScene() {
    if (!sceneToLoad) return;
    // The request is taken out before building, so a loadScene call made by the builder stands for
    // the next frame. The lookup below finds its builder, as loadScene accepts only registered
    // indices.
    activeScene = *std::exchange(sceneToLoad, std::nullopt);
    Lifecycle::clearScene();
    guarded("building the scene", nullptr, [] { sceneBuilders().at(activeScene)(sceneRoot()); });
    sceneRoot().setActive(true);
}

void notifyAll(const char* what, const std::function<void(Component&)>& message) {
    sceneRoot().broadcast(what, message);
    Lifecycle::keptRoot().broadcast(what, message);
}

int countDescendants(const Node& node) {
    int count = node.childCount();
    for (const Node* child : node.childNodes()) count += countDescendants(*child);
    return count;
}

}  // namespace

double detail::gameSeconds() { return frameClock.gameSeconds; }
double detail::realSeconds() { return static_cast<double>(frameClock.frame) / Time::framesPerSecond; }

std::int64_t Time::frameCount() { return frameClock.frame; }
float Time::now() { return static_cast<float>(detail::gameSeconds()); }
float Time::realNow() { return static_cast<float>(detail::realSeconds()); }
float Time::delta() { return frameClock.delta; }
float Time::physicsDelta() { return frameClock.scale / physicsStepsPerSecond; }
float Time::physicsBlend() { return static_cast<float>(frameClock.physicsCredit) / framesPerSecond; }
float Time::scale() { return frameClock.scale; }
void Time::setScale(float scale) { frameClock.scale = std::max(scale, 0.0f); }
int Time::targetFrameRate() { return frameClock.targetFrameRate; }
void Time::setTargetFrameRate(int rate) { frameClock.targetFrameRate = std::clamp(rate, 1, framesPerSecond); }

void addSystem(Phase phase, std::function<void()> work) { systemsOf(phase).push_back(std::move(work)); }

void advanceFrame() {
    ++frameClock.frame;
    // Set once a frame: a later setScale changes this value from the next frame on, but a physics
    // step still to come in this frame uses the new scale.
    frameClock.delta = Time::realDelta * frameClock.scale;
    frameClock.gameSeconds += static_cast<double>(frameClock.scale) / Time::framesPerSecond;

    runSystems(Phase::Input);
    stepPhysicsIfDue();
    runTick(Lifecycle::frame);
    runSystems(Phase::Behaviour);
    runRoutines(RoutinePass::Frame);
    Lifecycle::startNewComponents();
    detail::advanceTweens();
    runSystems(Phase::Animation);
    runTick(Lifecycle::lateFrame);
    runSystems(Phase::Layout);
    runRoutines(RoutinePass::EndOfFrame);
    Lifecycle::destroyDue();
    loadRequestedScene();
    runSystems(Phase::FrameEnd);
}

void registerScene(int index, std::function<void(Node& root)> build) { sceneBuilders()[index] = std::move(build); }

void loadScene(int index) {
    // Of several requests in one frame the last wins; an unknown index leaves an earlier request
    // standing.
    if (sceneBuilders().contains(index)) {
        sceneToLoad = index;
    } else {
        logError("There is no scene {}", index);
    }
}

int activeSceneIndex() { return activeScene; }

void requestQuit() { quitting = true; }
bool quitRequested() { return quitting; }

void notifyFocus(bool focused) {
    notifyAll("onFocus", [focused](Component& component) { component.onFocus(focused); });
}

void notifyBackground() {
    notifyAll("onBackground", [](Component& component) { component.onBackground(); });
}

// onQuit goes out while both trees still exist. Registered systems and scenes, the frame count and
// game time outlast the call.
void shutDown() {
    notifyAll("onQuit", [](Component& component) { component.onQuit(); });
    Lifecycle::clearScene();
    destroyChildren(Lifecycle::keptRoot());
    Lifecycle::destroyDue();
    sceneRoot().setActive(true);
    sceneToLoad.reset();
    quitting = false;
    frameClock.scale = 1;
}

RuntimeCounts runtimeCounts() {
    return {.nodes = countDescendants(sceneRoot()) + countDescendants(Lifecycle::keptRoot()),
            .routines = detail::routineCount(),
            .tweens = detail::tweenCount()};
}

}  // namespace oakhallow
