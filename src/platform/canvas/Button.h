#pragma once

#include "platform/canvas/Image.h"
#include "platform/canvas/Pointer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace oakhallow {

/// Raises `clicked` when a finger taps a touch-taking graphic on or below its node. It goes by its node's name.
class Button : public Component, public PressHandler {
public:
    bool interactable = true;
    Ref<Image> targetGraphic;
    /// The button's action.
    Event<> clicked;
    /// Raised just before `clicked`, for feedback that stays when the action is replaced.
    Event<> feedback;

    /// Does what a tap does, unless the button is not interactable.
    void click();

private:
    void onClick() override { click(); }
};

}  // namespace oakhallow
