/*
 * Shows and hides a window by scaling one node between 0 and 1, with the optional background
 * fading alongside. Creation leaves the window invisible and keeps the background's colour for
 * `Open`. `Open` and `Close` both kill the running tweens first, so that two of them never pull at
 * the same value. `Close` ends with the window's node destroyed.
 */
#include "ui/UI_Window.h"

#include "audio/AudioEvent_.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/UiTweens.h"

namespace oakhallow {

void UI_Window::onCreate() {
    TargetToSkale->setLocalScale(0);
    // Reads the colour set on the image and clears the image in one step, so the background stays
    // unseen until `Open` fades it to `kolor`.
    if (TloDoZmianyKoloru) kolor = std::exchange(TloDoZmianyKoloru->color, Color::clear());
}

void UI_Window::Open() {
    stopTweens();
    // The sound hangs on the tween's start, not on this call, because `Deley` may hold the opening
    // back.
    scaling_ = tweenScale(TargetToSkale, 1, Time).ease(EaseC).delay(Deley).realTime().onStart(this, [this] {
        if (AudioOpen) AudioOpen->Play(1, 1);
    });
    if (TloDoZmianyKoloru) fading_ = tweenColor(TloDoZmianyKoloru, kolor, Time).ease(EaseC).delay(Deley).realTime();
    if (const Ref<FadeGroup> group = TargetToSkale->get<FadeGroup>()) {
        group->alpha = 1;
        group->takesTouches = true;
    }
}

void UI_Window::Close() {
    stopTweens();
    if (AudioClose) AudioClose->Play(1, 1);
    // A second tap on a window that is leaving must not repeat its action. A window that can fade as a whole
    // does, and is out of reach meanwhile.
    if (const Ref<FadeGroup> group = TargetToSkale->get<FadeGroup>()) {
        group->takesTouches = false;
        fadingWhole_ = tweenGroupFade(group, 0, Time / 2).ease(Ease::InQuad).realTime();
    } else {
        for (const Ref<Button>& button : node().getAllInChildren<Button>()) button->interactable = false;
    }
    if (TloDoZmianyKoloru) fading_ = tweenColor(TloDoZmianyKoloru, Color::clear(), Time / 2).ease(EaseC).realTime();
    scaling_ = tweenScale(TargetToSkale, 0, Time / 2).ease(Ease::InQuad).realTime();
    // The closing tweens all last `Time / 2`, 0.15 s by default, so destroying the node here cuts
    // no fade short.
    scaling_.onComplete(this, [this] { destroy(node()); });
}

void UI_Window::stopTweens() {
    scaling_.kill();
    fading_.kill();
    fadingWhole_.kill();
}

}  // namespace oakhallow
