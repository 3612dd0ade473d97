#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class AudioEvent_;
class Image;

/// Grows a window from nothing and shrinks it away again, in real time.
class UI_Window : public Component {
public:
    float Time = 0.3f;  ///< Seconds to open; closing takes half as long.
    float Deley = 0;    ///< Seconds before it opens.
    Ease EaseC = Ease::OutBack;
    Ref<Image> TloDoZmianyKoloru;  ///< The window's own dimmed background, if it has one.
    Ref<Node> TargetToSkale;       ///< The part that grows and shrinks; with a `FadeGroup` it also fades as it closes.
    AudioEvent_* AudioOpen = nullptr;
    AudioEvent_* AudioClose = nullptr;
    Color kolor;  ///< The background's colour when open.

    void Open();
    /// The window destroys itself when it has shrunk.
    void Close();

private:
    void onCreate() override;
    void stopTweens();

    Tween scaling_, fading_, fadingWhole_;
};

}  // namespace oakhallow
