#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class Camera;
struct Gesture;

/// Collects the pick-up under a finger, and lets a swipe pan the camera while no block is under control.
class TouchKontoler : public Component {
public:
    float baseMoveSpeed = 1;  ///< How fast a swipe pans.
    LayerMask Warstwy{};      ///< The layers on which pick-ups lie.

private:
    void onEnable() override;
    void onStart() override;
    void collectUnder(const Gesture& gesture);
    void pan(const Gesture& gesture);
    void releaseCamera();

    Ref<Camera> WCamera;
    float moveSpeed = 0;
    Vec2 PozSmoth2{};  ///< The smoothed position of the camera.
    float VelSm = 0;   ///< The smoothing's velocity.
};

}  // namespace oakhallow
