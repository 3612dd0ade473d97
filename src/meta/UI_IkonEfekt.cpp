/*
 * Plays the celebration on an icon by starting a timed routine for sounds and burst beside tweens
 * for the flash and the hop. The two run independently and line up only through shared durations
 * such as WejscieKoloruTime. The hops share MyTween, so a new one ends the one before.
 */
#include "meta/UI_IkonEfekt.h"

#include "effects/EfektNaRozwalanie.h"
#include "effects/MySetColor.h"
#include "meta/StoreSound.h"
#include "ui/IconFitting.h"
#include "ui/Ikonka.h"

namespace oakhallow {

void UI_IkonEfekt::EfektOdblokowania() {
    start(KolejkaEfektow());
    for (const Ref<MySetColor>& colors : IkonkaSkr->ListaSkrMySetColors) {
        if (!colors) continue;
        flash(*colors);
        // The unlock waits out the whole flash: with the defaults 0.2 + 0.2 + 0.2 = 0.6 seconds.
        colors->OdlbokujPoCzasie(WejscieKoloruTime + DelayKolor + timePowrot);
    }
    hop(1).onComplete(this, [this] { NaKoniec(); });
}

void UI_IkonEfekt::EfektNaUpgrade() {
    constexpr float soundDelay = 0.2f;
    start(KolejkaEfektow());
    hop(1).onComplete(this, [this] { NaKoniec(); });
    callAfter(this, soundDelay, [this] { AudioUpgradeF(); });
}

void UI_IkonEfekt::EfektKupienia() { start(KolejkaEfektow2()); }

void UI_IkonEfekt::EfektNaBoxach(const std::vector<Ref<Node>>& boxes) {
    for (const Ref<MySetColor>& colors : IkonkaSkr->ListaSkrMySetColors) {
        // Each match starts its own routine, so three matching boxes give three start sounds and
        // three bursts.
        if (colors && contains(boxes, Ref<Node>(colors->node()))) EfektNaJednymBox(colors);
    }
}

void UI_IkonEfekt::EfektNaJednymBox(Ref<MySetColor> box) {
    flash(*box);
    start(KolejkaEfektowNaMalymBoxie(box->node()));
}

void UI_IkonEfekt::NaKoniec() {
    if (Ikonka_TextNew) Ikonka_TextNew->setActive(true);
    NaKoniec2();
}

void UI_IkonEfekt::NaKoniec2() { playStoreSound(SoundNaKoniec); }

void UI_IkonEfekt::AudioUpgradeF() { playStoreSound(AudioUpgrade); }

Tween UI_IkonEfekt::hop(float size) {
    // The move is relative, so a running hop is completed first; starting halfway through one
    // would shift the picture's resting place.
    MyTween.complete();
    MyTween = tweenLocalPosition(IkonkaSkr->CentrowanieIkonki->ZespKlocekIkonka, LocalMovePoz * size, Duaration * size);
    return MyTween.relative().delay(Delay).ease(MyAnimCurve);
}

void UI_IkonEfekt::flash(MySetColor& colors) const {
    colors.ChangeKolorOverlayTween(Color::white(), WejscieKoloruTime, DelayKolor, timePowrot);
}

Routine UI_IkonEfekt::KolejkaEfektow() { return KolejkaEfektowNaMalymBoxie({}); }

Routine UI_IkonEfekt::KolejkaEfektowNaMalymBoxie(Ref<Node> box) {
    playStoreSound(SoundNaStart);
    co_await seconds(WejscieKoloruTime);
    if (EfektWSrodku) {
        if (box) EfektWSrodku->node().setPosition(box->position());
        EfektWSrodku->Rozwal(EfektWSrodku->node().position());
    }
    playStoreSound(SoundWSrodku);
}

Routine UI_IkonEfekt::KolejkaEfektow2() {
    // A purchase hops half as far in half the time, 0.25 seconds by default, and leaves the "new"
    // label alone.
    hop(0.5f).onComplete(this, [this] { NaKoniec2(); });
    playStoreSound(SoundNaStart);
    co_await seconds(WejscieKoloruTime / 2);
    playStoreSound(SoundKupienia);
}

}  // namespace oakhallow
