/*
 * Offers ready-made tweens that move, recolour, fade, fill or scroll canvas components to a target
 * value over a number of seconds.
 */
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Tween.h"

namespace oakhallow {

// The names are enough to declare functions that take a Ref; UiTweens.cpp includes the
// definitions.
class FadeGroup;
class Graphic;
class Image;
class ScrollView;
class UiRect;

Tween tweenAnchoredPosition(Ref<UiRect> rect, Vec2 to, float seconds);
Tween tweenAnchoredX(Ref<UiRect> rect, float to, float seconds);
Tween tweenAnchoredY(Ref<UiRect> rect, float to, float seconds);
Tween tweenColor(Ref<Graphic> graphic, Color to, float seconds);
Tween tweenFade(Ref<Graphic> graphic, float alpha, float seconds);
Tween tweenGroupFade(Ref<FadeGroup> group, float alpha, float seconds);
Tween tweenFill(Ref<Image> image, float amount, float seconds);
Tween tweenScroll(Ref<ScrollView> view, float normalizedPosition, float seconds);

}  // namespace oakhallow
