#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class Text;

/// Asks whether to keep the newer cloud copy or the game on this device.
class ClaudWindow : public Component {
public:
    static inline Ref<ClaudWindow> instance;

    Ref<Text> TextClaud, TextLocal;

    /// Describes the two copies.
    void UpdateText();
    /// Keeps the cloud copy, and restarts with it.
    void BtnClaud();
    /// Keeps the local copy.
    void BtnLocal();

private:
    float fullSize_ = 0;  ///< The descriptions' font size before they are shrunk alike.

    void onCreate() override { instance = this; }
    void onEnable() override { UpdateText(); }
    void onDestroy() override;
};

/// The place for another device family's cloud, which this one does not use.
class IOS_ICoud : public Component {};

/// Asks the player to rate the game.
class RateAppWindow : public Component {
public:
    void OnClickRateApp();
};

}  // namespace oakhallow
