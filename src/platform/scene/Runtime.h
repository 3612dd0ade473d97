#pragma once

#include <functional>

namespace oakhallow {

class Node;

/// The places in a frame where a facility can do its work. A frame runs:
///
///     Input, [onPhysicsStep, Physics] if a step is due, onFrame, Behaviour, routines, tweens, Animation,
///     onLateFrame, Layout, end-of-frame routines, destruction, scene load, FrameEnd
///
/// Components that wait for `onStart` get it before each of these steps.
enum class Phase { Input, Physics, Behaviour, Animation, Layout, FrameEnd };

/// Runs `work` in that phase of every frame from now on. A facility calls this when it is first used.
void addSystem(Phase phase, std::function<void()> work);

/// Runs one frame of logic, 1/60 s. It draws nothing.
void advanceFrame();

/// Says how scene `index` is built. The tree is activated once `build` has returned.
void registerScene(int index, std::function<void(Node& root)> build);
/// Replaces the running scene at the end of the frame.
void loadScene(int index);
/// -1 before the first load.
int activeSceneIndex();

/// Asks the application to close after this frame.
void requestQuit();
bool quitRequested();

// The application tells every active component about these.
void notifyFocus(bool focused);
void notifyBackground();
/// Sends `onQuit`, then destroys the scene and whatever was kept across scenes.
void shutDown();

/// What is alive now, templates aside; for finding leaks.
struct RuntimeCounts {
    int nodes = 0;
    int routines = 0;
    int tweens = 0;
};
RuntimeCounts runtimeCounts();

}  // namespace oakhallow
