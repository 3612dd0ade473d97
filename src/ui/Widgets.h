#pragma once

#include <functional>
#include <string>

#include "platform/canvas/Pointer.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class AudioEvent_;
class Button;
class SortingGroup;
class Text;
class TextPlayer;

/// Shrinks the button of its node while a finger is on it.
class ButtonScaleOnPress : public Component, public PressHandler {
public:
    float pressScale = 0.9f;
    float duration = 0.1f;
    Vec2 initialScale{1, 1};  ///< The scale at rest.
    Ref<Button> button;

private:
    void onStart() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void scaleTo(Vec2 scale);

    Tween scaling_;
};

/// While it is on, the canvas that it lies on is drawn in front of canvases that usually cover that canvas.
class CanvasInFront : public Component {
public:
    int order = 0;       ///< The canvas's place while this is on.
    int usualOrder = 0;  ///< Its place otherwise.

private:
    void onEnable() override;
    void onDisable() override;

    Ref<SortingGroup> canvas_;
};

/// Holds one text for its owner.
class UI_Text : public Component {
public:
    Ref<Text> textObj;
};

/// One row of an item's statistics.
class StatsInfo : public Component {
public:
    Ref<Text> TextIle;           ///< The value.
    bool BedzieUpgrade = false;  ///< The next upgrade improves it.

    void UpdateText(const std::string& text);
};

/// Types a term's text anew each time it is enabled.
class ResetTextAnimatorOnEnable : public Component {
public:
    Ref<TextPlayer> TextAnimP;
    std::string TextFromLoc;
    bool KtoryLevel = false;  ///< The stage's number follows the text.

private:
    void onEnable() override;
};

/// Lets a typed text disappear a while after it is enabled.
class ExitTextAnimator : public Component {
public:
    Ref<TextPlayer> TextAnimP;
    float WylaczPo = 1;  ///< Game seconds to wait.
    AudioEvent_* Sound = nullptr;

private:
    void onEnable() override;
    Routine leaveLater();
};

/// Plays a sound when asked to by a button or an animation.
class PlayAudioEvent_ : public Component {
public:
    AudioEvent_* Sound = nullptr;
    int Zrodlo = 1;  ///< The pool of sound sources.
    bool TakePosition = false;
    float Volume = 1;

    void PlayS();
};

/// Fits the height of a text's rectangle to the text, up to a limit.
void fitHeightToText(Text& text);

/// Does that when asked to by a button or an animation.
class TextFormatowanieOkna : public Component {
public:
    Ref<class Text> Text;

    /// Applies the height.
    void FormatujOkno();
};

/// Carries a node across the screen from one node to another.
class UI_Move_obiekt : public Component {
public:
    Vec2 ScreenPozAnim{};  ///< The screen point reached.

    void MoveObiektUIToOtherObiektUI(float duration, Ref<Node> TargetToAnim, Ref<Node> UIObiektPoz1,
                                     Ref<Node> UIObiektPoz2, std::function<void()> NaKoniecAnimacji);
};

/// Switches a node off for one frame when enabled, so that it starts afresh.
class WlaczyWylaczObiekt : public Component {
public:
    Ref<Node> OBiektDoWylaczeniaNaChwile;  ///< The node to restart.

private:
    void onEnable() override;
    Routine restart();
};

}  // namespace oakhallow
