#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class AudioEvent_;
class EfektNaRozwalanie;
class Ikonka;
class MySetColor;

/// Celebrates on an icon what has happened to its item: a white flash, a hop of the picture, a burst and sounds.
class UI_IkonEfekt : public Component {
public:
    Ref<Ikonka> IkonkaSkr;
    float WejscieKoloruTime = 0.2f;  ///< The flash fades in; also the wait before the burst.
    float DelayKolor = 0.2f;         ///< The flash holds.
    float timePowrot = 0.2f;         ///< The flash fades out.
    float Duaration = 0.5f;          ///< Of the hop.
    float Delay = 0;                 ///< Before the hop.
    Vec2 LocalMovePoz{0, 1};         ///< The hop, from where the picture stands.
    Curve MyAnimCurve;               ///< The hop's easing; it should come back to 0.
    Ref<Node> Ikonka_TextNew;        ///< The "new" label, shown when a hop ends; optional.
    AudioEvent_* SoundNaStart = nullptr;
    AudioEvent_* SoundWSrodku = nullptr;   ///< With the burst.
    AudioEvent_* SoundNaKoniec = nullptr;  ///< When the hop ends.
    AudioEvent_* SoundKupienia = nullptr;  ///< Of a purchase.
    AudioEvent_* AudioUpgrade = nullptr;
    Ref<EfektNaRozwalanie> EfektWSrodku;  ///< The burst.
    Ref<Node> DodatkowyEfektPart;         ///< A further effect, which the unlock page switches on; optional.

    /// The item has been unlocked.
    void EfektOdblokowania();
    /// The item has been upgraded.
    void EfektNaUpgrade();
    /// The item has been bought.
    void EfektKupienia();
    /// These boxes of the picture have changed their material.
    void EfektNaBoxach(const std::vector<Ref<Node>>& boxes);
    /// The same for one box.
    void EfektNaJednymBox(Ref<MySetColor> box);
    /// The end of a hop, with and without the label.
    void NaKoniec();
    void NaKoniec2();
    void AudioUpgradeF();

private:
    Tween hop(float size);
    void flash(MySetColor& colors) const;
    /// The start sound, then the burst: at the box, or without one where it stands.
    Routine KolejkaEfektow();
    Routine KolejkaEfektowNaMalymBoxie(Ref<Node> box);
    /// The sounds of a purchase.
    Routine KolejkaEfektow2();

    Tween MyTween;
};

}  // namespace oakhallow
