#pragma once

#include <vector>

#include "effects/Kolory_Ob.h"
#include "platform/render/Look.h"
#include "platform/scene/Tween.h"

namespace oakhallow {

class Light;
class MeshRenderer;
class ParticleSystem;

/// The shared looks of something drawn in three tones, such as a cloud.
struct Tones {
    Look light{.lit = false};
    Look middle{.lit = false};
    Look dark{.lit = false};
};

/// Moves the world from one colour theme to the next and runs the weather. Its node is active during a level.
class Global_Kolors : public Component {
public:
    static inline Ref<Global_Kolors> instance;

    // Shared by every piece of a plane, a cloud layer or the sun, so that one write recolours them all.
    static inline Look Plan_Mat1, Plan_Mat2, Plan_Mat3;
    static inline Look Plan1Mat;
    static inline Tones ChmuraMatPlan1, ChmuraMatPlan2;
    static inline Tones SlonceMat;

    const Kolory_Ob* WybranyKolor = nullptr;            ///< The selected theme.
    std::vector<const Kolory_Ob*> ZestawyKolorow;       ///< The themes for building.
    std::vector<const Kolory_Ob*> ZestawyKolorowWalka;  ///< The themes for battle.
    Kolory_Ob Temp;                                     ///< The colours on screen.
    Ref<MeshRenderer> mesh;                             ///< The sky.
    Ref<ParticleSystem> RainPart;
    Ref<ParticleSystem> GwiazdyPart;  ///< The stars.
    Ref<Node> SlonceObj;              ///< The sun.
    Ref<ParticleSystem> PtakieKlucz;  ///< Birds in formation.
    Ref<ParticleSystem> PtakiGrupa;   ///< A loose group of birds.
    bool SkalujSlonce = false;        ///< The sun changes place by shrinking and growing instead of moving.

    /// It is the instance from the moment that it is made, for the first level calls on it before its first frame.
    Global_Kolors() { instance = this; }

    /// Changes to the stage's building theme.
    void BudowaKolory();

    /// Changes to the stage's battle theme.
    void WalkaKlory();

    /// Changes slowly to the building theme of any level.
    void ZmienKoloryWzgledemLEvelu(int Level);

    /// Moves the whole look to `WybranyKolor` over game seconds.
    void Change(float Time);

    /// Ends the running change of colours, at its target or where it is.
    void KillAnims(bool complete);

    /// Writes `Temp` into the scene.
    void UpdateKolor();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void select(const std::vector<const Kolory_Ob*>& themes, int level, float duration);
    void changeWeather(const Kolory_Ob& theme);
    void fitWeatherToView();
    void moveSun(Vec2 viewportPoint, float duration);

    /// One flash of lightning after a pause.
    Routine BlyskZa(const Kolory_Ob* home, float pause, float length);

    /// Sends birds across the sky now and then.
    Routine SpamowaniePtakow();

    Tween Anim1;  ///< Carries all colours at once.
    Tween AnimSlonca;
};

/// Lets the colour theme set the intensity of a light.
class MyLight : public Component {
public:
    Ref<Light> MyLight2D;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace oakhallow
