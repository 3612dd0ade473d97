#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

/// Tells the player, once in a run, that the game can no longer be saved. The last save file stays whole meanwhile, and
/// saving goes on being tried. The window waits for a calm moment: no other window, and no level in play.
class SaveFailureNotice : public Component {
public:
    Ref<Node> window;  ///< The pop-up's template.

private:
    void onFrame() override;

    static inline bool told_ = false;
};

}  // namespace oakhallow
