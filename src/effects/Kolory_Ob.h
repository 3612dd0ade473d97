#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Math.h"

namespace oakhallow {

class AudioEvent_;

/// A colour theme: the mood of the sky, the landscape, the light and the weather.
struct Kolory_Ob {
    Color topColor{0, 0, 0, 1};                        ///< The sky's top left corner.
    Color top2Color{0, 0, 1, 1};                       ///< Top right.
    Color top3Color{1, 0.92156863f, 0.015686275f, 1};  ///< Bottom left.
    Color bottomColor{1, 1, 1, 1};                     ///< Bottom right.

    // The haze over the three landscape planes, nearest first. Its alpha says how thick it is.
    Color Plan1, Plan2, Plan3;
    Color ColorPlan1{0, 0, 0, 1};  ///< The haze over the trees and rocks of the nearest plane.
    Color Lightng2d;               ///< The darkness; white is broad daylight.

    // Highlight, body and underside of the near and the far clouds.
    Color ChmuaPlan1_Blik, ChmuaPlan1_Middle, ChmuaPlan1_Dark;
    Color ChmuaPlan2_Blik, ChmuaPlan2_Middle, ChmuaPlan2_Dark;

    Color Slonce_1, Slonce_2, Slonce_3;  ///< The sun's ring, disc and halo.
    Vec2 PozSloncaNaEkranie{0, 0};       ///< The sun's place in the viewport.

    bool Rain = false;
    bool Blyskawice = false;                     ///< Lightning.
    const Kolory_Ob* BlyskawicaKolor = nullptr;  ///< The theme of a flash.
    Vec2 BlyskawicaTime{0.02f, 0.9f};            ///< The range of a flash's length.
    Vec2 PrzerwaMiedzyBlyskami{1, 10};           ///< The range of the pause before a flash.
    AudioEvent_* BlyskawicaAudio = nullptr;      ///< Thunder.
    float LightIntensity = 1;
    bool Gwiazdy = false;    ///< Stars.
    bool PtakiWTle = false;  ///< Birds.
    bool SoundAmbient = false;
    AudioClip SoundAmbientClip;
    float SoundAmbientVolume = 0.5f;

    /// Previews this theme in the running level.
    void TestKolor() const;
};

}  // namespace oakhallow
