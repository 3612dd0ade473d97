/*
 * Small components that scenes attach to canvas nodes: press feedback, canvas order, texts,
 * sounds, and moving or restarting a node. They don't call one another; the exceptions are the
 * text window, which uses the free function for heights, and the canvas lifters, which look for
 * their own kind. Most of the work starts in `onEnable`, so switching a node off and on repeats
 * it.
 */
#include "ui/Widgets.h"

#include "audio/AudioEvent_.h"
#include "audio/AudioManager.h"
#include "data/DataCr.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiRect.h"
#include "platform/render/Drawable.h"

namespace oakhallow {

void ButtonScaleOnPress::onStart() {
    initialScale = node().localScale();
    button = node().get<Button>();
}

void ButtonScaleOnPress::onPointerDown() {
    // While a tween runs the node is between sizes. Taking that as the size at rest would leave
    // the button a little smaller after each quick tap.
    if (!scaling_) initialScale = node().localScale();
    scaleTo(initialScale * pressScale);
}

void ButtonScaleOnPress::onPointerUp() { scaleTo(initialScale); }

void ButtonScaleOnPress::scaleTo(Vec2 scale) {
    if (!button || !button->interactable) return;
    scaling_.kill();
    scaling_ = tweenScale(node(), scale, duration).realTime();
}

void CanvasInFront::onEnable() {
    const Ref<Canvas> canvas = node().getInParent<Canvas>();
    canvas_ = canvas->node().get<SortingGroup>();
    canvas_->sortingOrder = order;
}

void CanvasInFront::onDisable() {
    if (!canvas_) return;
    // A pause card may still be closing when the next one opens.
    const auto lifters = canvas_->node().getAllInChildren<CanvasInFront>();
    // Other lifters under the same canvas that still run keep it in front. The last one to go puts
    // the usual order back.
    const bool stillLifted = std::ranges::any_of(
        lifters, [this](const Ref<CanvasInFront>& other) { return other != this && other->isRunning(); });
    if (!stillLifted) canvas_->sortingOrder = usualOrder;
}

void StatsInfo::UpdateText(const std::string& text) { TextIle->setText(text); }

void ResetTextAnimatorOnEnable::onEnable() {
    const std::string& words = translate(TextFromLoc);
    // For stage 3 and the words "Level" this shows "Level:" wiggling and then the 3 in its own
    // effect. Both are read at each enabling, so a new stage or language is picked up then.
    TextAnimP->show(KtoryLevel
                        ? fmt::format("<wiggle>{}:<color=yellow> </wiggle><incr>{}</incr>", words, playerData().Stage)
                        : words);
}

void ExitTextAnimator::onEnable() { start(leaveLater()); }

Routine ExitTextAnimator::leaveLater() {
    co_await seconds(WylaczPo);
    if (Sound) Sound->Play(3, 1);
    TextAnimP->disappear();
}

void PlayAudioEvent_::PlayS() {
    // Without an audio manager the request is dropped silently.
    if (!AudioManager::instance) return;
    if (TakePosition) {
        Sound->PlayInPoz(node().position(), Zrodlo, Volume);
    } else {
        Sound->Play(Zrodlo, Volume);
    }
}

void fitHeightToText(Text& text) {
    constexpr float maxHeight = 231.94f;
    // A text that wants a height of 100 gets 100; one that wants 300 gets 231.94.
    text.node().get<UiRect>()->setHeight(std::min(text.preferredHeight(), maxHeight));
}

void TextFormatowanieOkna::FormatujOkno() {
    logInfo("({:.2f}, {:.2f})", Text->preferredWidth(), Text->preferredHeight());
    fitHeightToText(*Text);
}

void UI_Move_obiekt::MoveObiektUIToOtherObiektUI(float duration, Ref<Node> TargetToAnim, Ref<Node> UIObiektPoz1,
                                                 Ref<Node> UIObiektPoz2, std::function<void()> NaKoniecAnimacji) {
    // The tween runs in screen coordinates and each update converts back to the canvas. Both ends
    // are read once, here, so the node does not follow them if they move later.
    ScreenPozAnim = canvasToScreen(UIObiektPoz1->position());
    const Tween move =
        tweenField(this, &UI_Move_obiekt::ScreenPozAnim, canvasToScreen(UIObiektPoz2->position()), duration);
    move.ease(Ease::InOutQuad).onUpdate(TargetToAnim, [this, TargetToAnim] {
        TargetToAnim->setPosition(screenToCanvas(ScreenPozAnim));
    });
    // The callback is optional and may be empty.
    if (NaKoniecAnimacji) move.onComplete(this, std::move(NaKoniecAnimacji));
}

void WlaczyWylaczObiekt::onEnable() {
    if (OBiektDoWylaczeniaNaChwile) start(restart());
}

Routine WlaczyWylaczObiekt::restart() {
    OBiektDoWylaczeniaNaChwile->setActive(false);
    co_await nextFrame();
    // The node may have been destroyed during the frame in between, so the reference is tested
    // again.
    if (OBiektDoWylaczeniaNaChwile) OBiektDoWylaczeniaNaChwile->setActive(true);
}

}  // namespace oakhallow
