#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace oakhallow {

/// Sizes the camera on its node, and places the level's camera targets, so that the site, the spawn point and the
/// ground fill the screen, whatever its shape.
class SiteFraming : public Component {
public:
    float sideRoom = 1.2f;           ///< The least that shows beside the site, in world units.
    float uprightSideRoom = 0.15f;   ///< The same on an upright screen, where the site's width sets its size.
    float headroom = 1.1f;           ///< The least that shows above the spawn point.
    float earthDepth = 0.8f;         ///< The least that shows below the ground row's centre.
    float earthShare = 0.3f;         ///< How much of a tall screen's spare height goes to the earth instead of the sky.
    float uprightEarthShare = 0.2f;  ///< The same on an upright screen: enough for the power-ups below the ground.

private:
    void onStart() override { frame(true); }
    void onFrame() override;
    /// How much further out than the margin the enemies near the castle stand, at most `widestFight`.
    float roomForTheFight() const;
    void frame(bool instantly);

    Vec2 framedScreen_{};
    float fightRoom_ = 0;  ///< Made on each side of an upright view for the enemies near the castle.
    float fightRoomSpeed_ = 0;
};

}  // namespace oakhallow
