/*
 * Writes colour feedback straight into the looks of the listed drawables. Tints go their own way,
 * while flashes, held overlays and the locked look all set overlay, saturation and brightness
 * together. Tweens change the three public fields and MyUpdate pushes them out; shown_ remembers
 * the last result, so that a new fade can start from it. Inicjalizacja must have run before
 * overlays or the locked look have an effect.
 */
#include "effects/MySetColor.h"

namespace oakhallow {

namespace {

constexpr Color lockedVeil{0.9f, 0.9f, 0.9f, 0.5f};
constexpr float lockedBrightness = 0.6f;

/// Calls `change` with the look of each drawable in the lists that still exists.
template <class Change, class... Lists>
void changeLooks(Change change, const Lists&... lists) {
    const auto walk = [&](const auto& list) {
        for (const auto& drawable : list) {
            if (drawable) change(drawable->look);
        }
    };
    (walk(lists), ...);
}

// Generic because Shading is private to MySetColor and cannot be named here. The result holds a
// copy, and tint and lighting stay as they are.
auto shadedAs(const auto& shading) {
    return [shading](Look& look) {
        look.overlay = shading.overlay;
        look.saturation = shading.saturation;
        look.brightness = shading.brightness;
    };
}

auto litAs(bool lit) {
    return [lit](Look& look) { look.lit = lit; };
}

}  // namespace

void MySetColor::onEnable() { start(tintNextFrame()); }

void MySetColor::onStart() { Inicjalizacja(); }

Routine MySetColor::tintNextFrame() {
    co_await nextFrame();
    // The flag and colour are read after the wait, so values set during that frame still count.
    if (KolorujNaOnEnable) ChangeKolorTint(MyColor);
}

void MySetColor::Inicjalizacja() {
    changeLooks(litAs(true), Spirtis, SpirtisSFShadow, SpirtisSFShadowTlo);
    changeLooks(litAs(false), SpirtisMatUnlit);
    Inicjalized = true;
}

void MySetColor::ChangeKolorTint(Color Kolor) {
    NewKolT = Kolor;
    changeLooks([Kolor](Look& look) { look.tint = Kolor; }, Spirtis, Skel);
}

void MySetColor::ChangeKolorOverlayTween(Color Kolor, float Time, float DeleyPowrot, float TimePowrot) {
    if (!Inicjalized) return;
    TweenColorToAnim.complete();
    fadeOverlayIn(Kolor, Time);
    // The way back waits for the fade in and the hold: with 0.1, 0.2 and 0.3 seconds it starts at
    // 0.3 and ends at 0.6.
    tweenField(this, &MySetColor::ColorToAnim, ColorClear, TimePowrot)
        .delay(Time + DeleyPowrot)
        .ease(Ease::InQuad)
        .onUpdate(this, [this] { MyUpdate(); })
        .onComplete(this, [this] { NaKoniec(); });
}

void MySetColor::ChangeKolorOverlayTweenOneWay(Color Kolor, float Time) {
    if (Inicjalized) fadeOverlayIn(Kolor, Time);
}

void MySetColor::fadeOverlayIn(Color color, float duration) {
    ColorToAnim2 = color;
    ColorToAnim = ColorClear;
    // Starting from what is shown lets a locked object regain its colours during the fade, from
    // saturation 0 and brightness 0.6 up to 1.
    Saturation = shown_.saturation;
    Brightness = shown_.brightness;
    // Lighting stays off until NaKoniec restores it, so a one-way overlay leaves these sprites
    // unlit.
    changeLooks(litAs(false), Spirtis, SpirtisSFShadow, SpirtisSFShadowTlo);
    const auto show = [this] { MyUpdate(); };
    if (Saturation != 1) tweenField(this, &MySetColor::Saturation, 1, duration).onUpdate(this, show);
    if (Brightness != 1) tweenField(this, &MySetColor::Brightness, 1, duration).onUpdate(this, show);
    TweenColorToAnim = tweenField(this, &MySetColor::ColorToAnim, color, duration).onUpdate(this, show);
}

void MySetColor::MyUpdate() {
    // All three values are written at once, so tweens running side by side do not undo each other.
    shown_ = {ColorToAnim, Saturation, Brightness};
    changeLooks(shadedAs(shown_), Skel, Spirtis, SpirtisSFShadow, SpirtisSFShadowTlo, SpirtisMatUnlit);
}

void MySetColor::NaKoniec() {
    // Returning here keeps the sprites unlit as well as overlaid.
    if (BlokujZmianeMaterialu) return;
    changeLooks(shadedAs(Shading{}), Skel, Spirtis, SpirtisSFShadow, SpirtisSFShadowTlo);
    changeLooks(litAs(true), Spirtis, SpirtisSFShadow, SpirtisSFShadowTlo);
}

void MySetColor::SetLockColor() {
    Saturation = 0;
    Brightness = lockedBrightness;
    showOnLockable({lockedVeil, Saturation, Brightness});
}

// Saturation and brightness are left at their default of 1, which brings the colours back.
void MySetColor::SetUnlockColor() { showOnLockable({.overlay = lockedVeil.withAlpha(0)}); }

void MySetColor::showOnLockable(const Shading& shading) {
    if (!Inicjalized) return;
    shown_ = shading;
    changeLooks(shadedAs(shading), Skel, SpirtisMatUnlit);
}

void MySetColor::OdlbokujPoCzasie(float Time) { start(unlockAfter(Time)); }

Routine MySetColor::unlockAfter(float delay) {
    co_await seconds(delay);
    SetUnlockColor();
}

}  // namespace oakhallow
