/*
 * Blends the scene from the colours on screen to those of a selected theme and switches the
 * weather to match. The public calls pick a theme and end in Change, which sets rain, sound,
 * lightning and stars, moves the sun and starts one tween. That tween writes mixed colours into
 * Temp, and UpdateKolor copies Temp to the sky mesh, the shared looks and the lights. Lightning
 * takes the same path: BlyskZa selects the flash theme for a moment and then the home theme again.
 */
#include "effects/Global_Kolors.h"

#include "audio/AudioEvent_.h"
#include "audio/AudioManager.h"
#include "data/DataCr.h"
#include "effects/Background.h"
#include "flow/GameMenager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

// The order matters: entry i belongs to vertex i of the sky mesh, both when the colours are read
// in onCreate and when they are written in UpdateKolor.
constexpr std::array skyColors{&Kolory_Ob::topColor, &Kolory_Ob::top2Color, &Kolory_Ob::top3Color,
                               &Kolory_Ob::bottomColor};

// A colour missing from both arrays is never blended, so Temp would keep its old value for it.
constexpr std::array otherColors{&Kolory_Ob::Plan1,
                                 &Kolory_Ob::Plan2,
                                 &Kolory_Ob::Plan3,
                                 &Kolory_Ob::ColorPlan1,
                                 &Kolory_Ob::Lightng2d,
                                 &Kolory_Ob::ChmuaPlan1_Blik,
                                 &Kolory_Ob::ChmuaPlan1_Dark,
                                 &Kolory_Ob::ChmuaPlan1_Middle,
                                 &Kolory_Ob::ChmuaPlan2_Blik,
                                 &Kolory_Ob::ChmuaPlan2_Dark,
                                 &Kolory_Ob::ChmuaPlan2_Middle,
                                 &Kolory_Ob::Slonce_1,
                                 &Kolory_Ob::Slonce_2,
                                 &Kolory_Ob::Slonce_3};

// Mixes from the two fixed ends, not from the last result, so steps do not add up errors. An
// intensity going from 1 to 0.4 stands at 0.7 when t is 0.5.
void blend(Kolory_Ob& shown, const Kolory_Ob& from, const Kolory_Ob& to, float t) {
    for (const auto color : skyColors) shown.*color = mix(from.*color, to.*color, t);
    for (const auto color : otherColors) shown.*color = mix(from.*color, to.*color, t);
    shown.LightIntensity = mix(from.LightIntensity, to.LightIntensity, t);
}

void paint(Tones& tones, Color light, Color middle, Color dark) {
    tones.light.tint = light;
    tones.middle.tint = middle;
    tones.dark.tint = dark;
}

void showAndPlay(ParticleSystem& particles) {
    particles.node().setActive(true);
    particles.play();
}

}  // namespace

// The theme is kept by address, so it must outlive its time as the selected one.
void Kolory_Ob::TestKolor() const {
    if (!Global_Kolors::instance) return;
    Global_Kolors::instance->WybranyKolor = this;
    Global_Kolors::instance->Change(0.5f);
}

void Global_Kolors::onCreate() {
    if (const Ref<GradientCreate> sky = node().get<GradientCreate>()) mesh = sky->mesh;
    if (!mesh) return;
    // Takes over the sky's present colours, so that the first change starts from what is on
    // screen. The mesh needs at least four vertices.
    for (std::size_t i = 0; i < skyColors.size(); ++i) Temp.*skyColors[i] = mesh->vertices[i].color;
}

void Global_Kolors::onEnable() { start(SpamowaniePtakow()); }

void Global_Kolors::onStart() {
    if (GameMenager::instance && GameMenager::instance->TestingMode) Change(0.5f);
}

void Global_Kolors::onDisable() {
    if (AudioManager::instance && AudioManager::instance->isRunning()) AudioManager::instance->WylaczAmbiensSound();
}

void Global_Kolors::BudowaKolory() { select(ZestawyKolorow, playerData().Stage, 0.1f); }

void Global_Kolors::WalkaKlory() { select(ZestawyKolorowWalka, playerData().Stage, 1); }

void Global_Kolors::ZmienKoloryWzgledemLEvelu(int Level) { select(ZestawyKolorow, Level, 2); }

void Global_Kolors::select(const std::vector<const Kolory_Ob*>& themes, int level, float duration) {
    if (themes.empty()) return;
    // Levels past the end start over: level 7 with 5 themes gives index 2. Negative levels count
    // as 0.
    WybranyKolor = themes[std::max(level, 0) % countOf(themes)];
    Change(duration);
}

void Global_Kolors::Change(float Time) {
    if (!WybranyKolor) return;
    changeWeather(*WybranyKolor);
    // Completing the old tween brings Temp to its target before the new one copies Temp as its
    // start.
    KillAnims(true);
    moveSun(WybranyKolor->PozSloncaNaEkranie, Time);
    Anim1 = tweenBetween(this, 0.f, 1.f, Time, [this, from = Temp, to = WybranyKolor](float t) {
        blend(Temp, from, *to, t);
        UpdateKolor();
    });
}

void Global_Kolors::KillAnims(bool complete) {
    if (complete) Anim1.complete();
    Anim1.kill();
}

void Global_Kolors::changeWeather(const Kolory_Ob& theme) {
    // The weather is placed by the camera's view at this moment; later camera moves count only at
    // the next change of theme.
    fitWeatherToView();
    if (theme.Rain) {
        showAndPlay(*RainPart);
    } else {
        RainPart->stop();
    }
    if (AudioManager::instance && theme.SoundAmbient) {
        AudioManager::instance->WlaczAmientSound(theme.SoundAmbientClip, theme.SoundAmbientVolume);
    } else if (AudioManager::instance) {
        AudioManager::instance->WylaczAmbiensSound();
    }
    // This also keeps a storm going, since the return from a flash runs Change on the home theme
    // and so plans the next flash. The flash theme passes through here too, so its own rain, sound
    // and star settings apply while it is shown.
    if (theme.Blyskawice && theme.BlyskawicaKolor) {
        const float pause = Random::range(theme.PrzerwaMiedzyBlyskami.x, theme.PrzerwaMiedzyBlyskami.y);
        start(BlyskZa(&theme, pause, Random::range(theme.BlyskawicaTime.x, theme.BlyskawicaTime.y)));
    }
    if (theme.Gwiazdy) {
        showAndPlay(*GwiazdyPart);
    } else {
        GwiazdyPart->node().setActive(false);
    }
}

void Global_Kolors::fitWeatherToView() {
    constexpr float rainShapeShare = 0.18f;
    const Rect view = helper().WorldCamera()->visibleRect();
    RainPart->node().setPosition({view.centre().x, view.max.y});
    // A view 20 units wide gives a shape scale of 3.6.
    RainPart->shapeScale = {view.size().x * rainShapeShare, 1};
    GwiazdyPart->node().setPosition(view.centre());
    GwiazdyPart->shapeScale = view.size();
}

void Global_Kolors::moveSun(Vec2 viewportPoint, float duration) {
    const Vec2 target = helper().WorldCamera()->viewportToWorld(viewportPoint);
    SlonceObj->setActive(true);
    AnimSlonca.kill();
    if (!SkalujSlonce) {
        AnimSlonca = tweenPosition(SlonceObj, target, duration);
        return;
    }
    // Shrinking and growing take the full duration each, so a change over 2 seconds moves the sun
    // in 4. The second tween replaces the first in AnimSlonca, so a later call can still stop it.
    AnimSlonca = tweenScale(SlonceObj, 0, duration).ease(Ease::InOutQuad).onComplete(this, [this, target, duration] {
        SlonceObj->setPosition(target);
        AnimSlonca = tweenScale(SlonceObj, 1, duration).ease(Ease::InOutQuad);
    });
}

void Global_Kolors::UpdateKolor() {
    for (std::size_t i = 0; mesh && i < skyColors.size(); ++i) mesh->vertices[i].color = Temp.*skyColors[i];
    Plan_Mat1.overlay = Temp.Plan1;
    Plan_Mat2.overlay = Temp.Plan2;
    Plan_Mat3.overlay = Temp.Plan3;
    Plan1Mat.overlay = Temp.ColorPlan1;
    paint(ChmuraMatPlan1, Temp.ChmuaPlan1_Blik, Temp.ChmuaPlan1_Middle, Temp.ChmuaPlan1_Dark);
    paint(ChmuraMatPlan2, Temp.ChmuaPlan2_Blik, Temp.ChmuaPlan2_Middle, Temp.ChmuaPlan2_Dark);
    // The sun's disc goes to the light tone, its ring to the middle one and its halo to the dark
    // one.
    paint(SlonceMat, Temp.Slonce_2, Temp.Slonce_1, Temp.Slonce_3);
    Lighting::darkness = Temp.Lightng2d;
    for (const Ref<Light>& light : helper().LightsInGame) {
        // Only alpha carries the intensity; the light keeps its own hue.
        if (light) light->color.a = Temp.LightIntensity;
    }
}

Routine Global_Kolors::BlyskZa(const Kolory_Ob* home, float pause, float length) {
    co_await seconds(pause);
    // Another theme was selected during the pause, so the flash is dropped. The check after the
    // flash likewise leaves a newer theme alone.
    if (WybranyKolor != home) co_return;
    WybranyKolor = home->BlyskawicaKolor;
    Change(0.1f);
    if (home->BlyskawicaAudio) home->BlyskawicaAudio->Play(3, 0.5f);
    co_await seconds(length);
    if (WybranyKolor != home->BlyskawicaKolor) co_return;
    // Stops the flash where it is, because Change would otherwise complete it first. A flash of
    // 0.02 seconds has had a fifth of its 0.1 second fade and goes back from there.
    KillAnims(false);
    WybranyKolor = home;
    Change(0.4f);
}

Routine Global_Kolors::SpamowaniePtakow() {
    while (true) {
        const auto pause = static_cast<float>(Random::range(5, 10));
        co_await seconds(pause);
        // Without a theme the birds end here until the component is enabled again.
        if (!WybranyKolor) co_return;
        if (!WybranyKolor->PtakiWTle) continue;
        logInfo("SpamowaniePtakow");
        // The loose group flies only while the formation is still out; with both out, this turn is
        // skipped.
        const Ref<ParticleSystem> flock = PtakieKlucz->isPlaying() ? PtakiGrupa : PtakieKlucz;
        if (flock->isPlaying()) continue;
        const Vec2 place{Random::range(0.1f, 0.4f), Random::range(0.2f, 0.7f)};
        flock->node().setPosition(helper().WorldCamera()->viewportToWorld(place));
        showAndPlay(*flock);
    }
}

// Being in the list lets UpdateKolor reach the light; it takes on the theme's intensity at the
// next update, not here.
void MyLight::onEnable() { helper().LightsInGame.push_back(MyLight2D); }

void MyLight::onDisable() { std::erase(helper().LightsInGame, MyLight2D); }

}  // namespace oakhallow
