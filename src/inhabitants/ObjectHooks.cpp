/*
 * Small independent behaviours for scene nodes: they derive draw order from height, start
 * animations at chosen or random points, switch nodes on and off, and stretch a line between two
 * nodes. The two sorting classes share a scale of ten orders per unit of height.
 */
#include "inhabitants/ObjectHooks.h"

#include "platform/animation/Animator.h"
#include "platform/render/Drawable.h"
#include "platform/render/Lines.h"

namespace oakhallow {
namespace {

constexpr float ordersPerUnit = 10;

void switchAll(const std::vector<Ref<Node>>& nodes, bool on) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->setActive(on);
    }
}

}  // namespace

void SortingOrderByY::onStart() {
    spriteRenderer = node().get<Drawable>();
    start(settle());
}

Routine SortingOrderByY::settle() {
    constexpr int settings = 20;
    for (int i = 0; i < settings; ++i) {
        // The cast drops the fraction: y = 2.37 gives -23.
        sortingOrder = -static_cast<int>(ordersPerUnit * node().position().y);
        spriteRenderer->sortingOrder = sortingOrder;
        co_await endOfFrame();
    }
}

void SortOrderY::onCreate() { Spritess = node().get<Drawable>(); }

// The offset of 100 keeps orders negative for heights above -100: y = 2.37 gives -1024. These
// values do not line up with those of `SortingOrderByY`.
void SortOrderY::onFrame() {
    (UzywajSpriteR ? SpriteR : Spritess)->sortingOrder = -roundToInt(ordersPerUnit * (node().position().y + 100));
}

void SetAnimRandom::onEnable() { Anim->play(Anim->state(), Random::range(0.0f, 0.9f)); }

void Random_AnimIdlePlay::onCreate() {
    Anim = node().get<Animator>();
    Anim->play(AnimName);
}

void Random_AnimIdlePlay::onEnable() { Anim->play(AnimName, Random::value()); }

void RestartAnim::Restart() { Anim->play(AnimName); }

void OnEnableWlacz::onEnable() { switchAll(DoWlaczenia, true); }

void RandTurnOn::onEnable() {
    if (!LosujZSeed) SetRandomFromSeed();
}

void RandTurnOn::SetRandomFromSeed() {
    // All go off first, so an earlier choice does not stay visible beside the new one.
    switchAll(Dziecki, false);
    if (!Dziecki.empty()) Random::pick(Dziecki)->setActive(true);
}

void FromAnimTurnOnObj::TurnOn() { switchAll(Objects, true); }
void FromAnimTurnOnObj::TurnOff() { switchAll(Objects, false); }

void LineRenderTwoObject::onFrame() { Line->points = {StartPoint->position(), EndPoint->position()}; }

}  // namespace oakhallow
