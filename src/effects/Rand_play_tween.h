#pragma once

#include <functional>

#include "platform/scene/Tween.h"

namespace oakhallow {

/// Starts a tween after a random delay each time that its node is shown, so that copies do not move in step.
class Rand_play_tween : public Component {
public:
    std::function<Tween(Node&)> myTween;  ///< Starts the animation on the node that it is given.
    Vec2 RandDeley{0.5f, 1.5f};

private:
    void onEnable() override;
    void onDisable() override { running_.complete(); }

    Tween running_;
};

}  // namespace oakhallow
