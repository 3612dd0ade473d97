/*
 * Canvas labels that stay over things in the world. Each places itself in `onLateFrame` by
 * projecting its target's position through the world camera, and gives its node back with
 * `despawn` when its time or its target is over. As the nodes are reused, a damage number resets
 * its look each time it is enabled.
 */
#include "ui/WorldLabels.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiTweens.h"
#include "platform/render/Camera.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

/// Puts a node of the canvas over a point of the world.
void placeOver(Node& label, Vec2 worldPoint, float height) {
    // The height is added before the projection, so it counts in world units and not in pixels.
    label.setPosition(screenToCanvas(helper().WorldCamera()->worldToScreen(worldPoint + Vec2{0, height})));
}

}  // namespace

// Whoever shows a number must fill these three fields of the helper before enabling the node. They
// are copied at once, so the next hit may overwrite them.
void HitPoint::onEnable() {
    StartPoz = helper().StartPozHitPoint;
    HitPointLiczba = helper().HitPointsTemp;
    Target = helper().TargetForHitPoints;
    TextM->setText(fmt::format("-{}", HitPointLiczba));
    placeOver(node(), StartPoz, PosOffset);
    start(floatAway());
}

Routine HitPoint::floatAway() {
    constexpr float lifetime = 0.8f;
    constexpr float rise = 70;
    // A reused node may still have tweens from its last flight, which would fight the new ones.
    // They are killed before the values are reset.
    killTweens(InSideObj);
    killTweens(TextM);
    InSideObj->setLocalRotation(0);
    InSideObj->setLocalPosition({0, 0});
    TextM->color.a = 1;

    tweenLocalRotation(InSideObj, static_cast<float>(Random::range(-60, 60)), lifetime).ease(Ease::Linear);
    tweenLocalPositionY(InSideObj, rise, lifetime);
    tweenFade(TextM, 0, lifetime).ease(Ease::InCubic);
    // Waits as long as the tweens last, so the node goes just as the text has faded out.
    co_await seconds(lifetime);
    NaKoniec();
}

void HitPoint::onLateFrame() {
    // Once the target is gone the number finishes its flight over the last known place.
    if (Target) StartPoz = Target->position();
    placeOver(node(), StartPoz, PosOffset);
}

void HitPoint::NaKoniec() { despawn(node()); }

void ProgresBarRadial::SetFillAmount(float amount) {
    // The amount is kept unclamped: after 1.2, `FillAmount` returns 1.2 while the image shows a
    // full circle.
    FillAmountT = amount;
    ImagePrel->fillAmount = clamp01(amount);
}

void ProgresBarRadial::onLateFrame() {
    if (Target && Target->isActive()) {
        placeOver(node(), Target->position(), PosOffset);
    } else {
        despawn(node());
    }
}

}  // namespace oakhallow
