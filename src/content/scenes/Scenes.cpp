#include "content/scenes/Scenes.h"

#include "content/scenes/GameScene.h"
#include "flow/Loader.h"

namespace oakhallow {

void registerScenes() {
    registerScene(0, [](Node& root) { root.addChild("Loader").add<Loader>(); });
    registerScene(1, buildGameScene);
}

}  // namespace oakhallow
