#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class Image;

/// A pooled bar on the canvas that floats over a wounded unit, and hides when the unit has been left alone.
class HealthBar : public Component {
public:
    Ref<class Text> Text;  ///< Shows the hit points; optional.
    Ref<Node> Target;
    Ref<Image> foregroundImage;
    Ref<Image> foregroundImageWhite;  ///< Trails behind the foreground.
    float updateSpeedSeconds = 0.5f;
    float PosOffset = 0;    ///< World units above the target.
    bool HPlayera = false;  ///< The player's side: stays up at half health or less.
    float Proc = 1;         ///< The fraction shown.
    bool Animuje = false;   ///< The trail is moving.

    void HandleHelthChange(float proc, int Life);
    /// Hides the bar.
    void Wylacz();

private:
    void onEnable() override;
    void onLateFrame() override;

    Routine ChangeToPct(float pct);

    RoutineHandle animation_;
};

}  // namespace oakhallow
