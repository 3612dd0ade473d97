#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class Text;

/// The coin counter, or the gem counter. It shows whatever amount the counter events carry.
class TotalCoinsText : public Component {
public:
    bool JestemGem = false;  ///< Counts gems.
    Ref<Text> text;

    void UpdateText(int coins);
    void UpdateTextGem(int gems);
    /// A coin has arrived.
    void ZebrMonetaUI();
    /// A gem has arrived.
    void ZebraneGemyUI();

private:
    void onEnable() override;
    void punch();

    Tween punch_;
};

}  // namespace oakhallow
