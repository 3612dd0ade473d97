#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

/// The boot scene's only task: loads the next scene a frame after it starts.
class Loader : public Component {
    void onStart() override { start(loadNextScene()); }

    static Routine loadNextScene() {
        co_await nextFrame();
        loadScene(activeSceneIndex() + 1);
    }
};

}  // namespace oakhallow
