/*
 * Builds tweens for canvas components in two ways: tweenField is given a pointer to a whole
 * member, while tweenValue is given a getter and a setter, for values that are reached through
 * methods or are only part of a member. The lambdas hold their own Ref to the component.
 */
#include "platform/canvas/UiTweens.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/UiRect.h"

namespace oakhallow {

Tween tweenAnchoredPosition(Ref<UiRect> rect, Vec2 to, float seconds) {
    return tweenValue(
        rect, [rect] { return rect->anchoredPosition(); }, [rect](Vec2 at) { rect->setAnchoredPosition(at); }, to,
        seconds);
}

// The setter looks up the current y whenever it is called, so a tween of y can run on the same
// rectangle.
Tween tweenAnchoredX(Ref<UiRect> rect, float to, float seconds) {
    return tweenValue(
        rect, [rect] { return rect->anchoredPosition().x; }, [rect](float x) { rect->setAnchoredX(x); }, to, seconds);
}

Tween tweenAnchoredY(Ref<UiRect> rect, float to, float seconds) {
    return tweenValue(
        rect, [rect] { return rect->anchoredPosition().y; }, [rect](float y) { rect->setAnchoredY(y); }, to, seconds);
}

Tween tweenColor(Ref<Graphic> graphic, Color to, float seconds) {
    return tweenField(graphic, &Graphic::color, to, seconds);
}

// Writes alpha alone, whereas tweenColor writes the whole colour with its alpha; run together on
// one graphic, they overwrite each other's alpha.
Tween tweenFade(Ref<Graphic> graphic, float alpha, float seconds) {
    return tweenValue(
        graphic, [graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; }, alpha, seconds);
}

Tween tweenGroupFade(Ref<FadeGroup> group, float alpha, float seconds) {
    return tweenField(group, &FadeGroup::alpha, alpha, seconds);
}

Tween tweenFill(Ref<Image> image, float amount, float seconds) {
    return tweenField(image, &Image::fillAmount, amount, seconds);
}

Tween tweenScroll(Ref<ScrollView> view, float normalizedPosition, float seconds) {
    return tweenValue(
        view, [view] { return view->normalizedPosition(); }, [view](float at) { view->setNormalizedPosition(at); },
        normalizedPosition, seconds);
}

}  // namespace oakhallow
