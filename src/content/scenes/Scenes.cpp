/*
 * Ties scene numbers 0, 1 and sandboxScene to the functions that fill a scene's root node.
 */
#include "content/scenes/Scenes.h"

#include "content/devtools/DeveloperTools.h"
#include "content/scenes/GameScene.h"
#include "flow/Loader.h"

namespace oakhallow {

void registerScenes() {
    registerScene(0, [](Node& root) { root.addChild("Loader").add<Loader>(); });
    registerScene(1, buildGameScene);
    registerScene(sandboxScene, buildSandbox);
}

}  // namespace oakhallow
