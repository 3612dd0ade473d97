#pragma once

namespace oakhallow {

struct GameScene;

/// Adds the components that talk to outside services, their windows, and the test store's shelf.
void addServices(GameScene& scene);

}  // namespace oakhallow
