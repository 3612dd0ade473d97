#pragma once

#include "platform/scene/Component.h"

namespace oakhallow {

class Button;
class Text;
class ConsumbleInLevel;

/// The button that spends one power-up in a level.
class ButtonPowerup : public Component {
public:
    Ref<Button> BtnSkr;
    Ref<Text> TextIle;                        ///< The count; its parent is the badge.
    Ref<Node> EfektPartikleGdyOdblokowany;    ///< Sparkles for a power-up that was just received.
    ConsumbleInLevel* JakiPowerUp = nullptr;  ///< What it spends.
    int Ile = 0;                              ///< How many are left.

    /// Shows the count.
    void UpdateIle();
    void OnClick();

private:
    void onEnable() override;
};

}  // namespace oakhallow
