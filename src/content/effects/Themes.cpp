/*
 * Derives full themes for sky, landscape and weather from short lists of base colours. themeOf()
 * works out the shades of haze, cloud and sun from one Mood and lets setWeather() fill in rain,
 * stars, birds and ambient sound. buildThemes() and battleThemes() keep the results in static
 * arrays and hand out pointers to them, so the pointers stay valid and repeated calls give the
 * same themes.
 */
#include <array>

#include "content/effects/Scenery.h"
#include "content/sounds/Sounds.h"
#include "effects/Kolory_Ob.h"

namespace oakhallow {

namespace {

using Rgb = std::uint32_t;

enum class Weather { Fair, Windy, Shower, Starry, Storm };

/// The few colours from which a whole theme follows.
struct Mood {
    std::array<Rgb, 4> sky;  ///< From the top down.
    Rgb haze;
    float hazeDepth;  ///< How thickly it lies on the mountains.
    Rgb daylight;
    std::array<Rgb, 3> clouds;  ///< Highlight, body, underside.
    Color sun;                  ///< Clear for none.
    Vec2 sunAt;
    float lights;
    Weather weather;
};

void setWeather(Kolory_Ob& theme, Weather weather) {
    theme.Rain = weather == Weather::Shower || weather == Weather::Storm;
    theme.Gwiazdy = weather == Weather::Starry;
    theme.PtakiWTle = weather == Weather::Fair || weather == Weather::Windy;
    theme.SoundAmbient = true;
    // Rain is asked first, so a storm sounds of rain and not of wind; wind is what remains for
    // Windy and Starry. This reads theme.Rain and so has to come after it is set.
    theme.SoundAmbientClip = ambience(theme.Rain                 ? Ambience::Rain
                                      : weather == Weather::Fair ? Ambience::Birds
                                                                 : Ambience::Wind);
    theme.SoundAmbientVolume = weather == Weather::Storm ? 0.5f : 0.3f;
}

// Two of the sun's shades scale its own opacity by 0.25 and 0.14, so a sun with opacity 0 stays
// clear in all three. The sun shower's 0.8 gives 0.2 and 0.112.
Kolory_Ob themeOf(const Mood& mood) {
    // The haze thickens from plan to plan through its opacity alone: at noon a depth of 0.38 gives
    // 0.133 on Plan1, about 0.27 on Plan2 and 0.38 on Plan3.
    const auto haze = [&](float share) { return Color::hex(mood.haze, mood.hazeDepth * share); };
    const auto nearCloud = [&](int tone) { return Color::hex(mood.clouds[tone]); };
    // Far clouds are near clouds mixed half and half with the second sky colour, so they follow a
    // change of the sky. `tone` indexes the three cloud colours, 0 to 2.
    const auto farCloud = [&](int tone) { return mix(nearCloud(tone), Color::hex(mood.sky[1]), 0.5f); };
    Kolory_Ob theme{.topColor = Color::hex(mood.sky[0]),
                    .top2Color = Color::hex(mood.sky[1]),
                    .top3Color = Color::hex(mood.sky[2]),
                    .bottomColor = Color::hex(mood.sky[3]),
                    .Plan1 = haze(0.35f),
                    .Plan2 = haze(0.72f),
                    .Plan3 = haze(1),
                    .ColorPlan1 = haze(0.42f),
                    .Lightng2d = Color::hex(mood.daylight),
                    .ChmuaPlan1_Blik = nearCloud(0),
                    .ChmuaPlan1_Middle = nearCloud(1),
                    .ChmuaPlan1_Dark = nearCloud(2),
                    .ChmuaPlan2_Blik = farCloud(0),
                    .ChmuaPlan2_Middle = farCloud(1),
                    .ChmuaPlan2_Dark = farCloud(2),
                    .Slonce_1 = mood.sun.withAlpha(mood.sun.a * 0.25f),
                    .Slonce_2 = mood.sun,
                    .Slonce_3 = mood.sun.withAlpha(mood.sun.a * 0.14f),
                    .PozSloncaNaEkranie = mood.sunAt,
                    .LightIntensity = mood.lights};
    setWeather(theme, mood.weather);
    return theme;
}

// clang-format off
constexpr Mood noon{
    .sky = {0x2090ec, 0x8cd0f0, 0xf4f4e0, 0xfff0c4}, .haze = 0xcfe6f2, .hazeDepth = 0.38f, .daylight = 0xffffff,
    .clouds = {0xffffff, 0xf4fafe, 0xd2e8f6}, .sun = Color::hex(0xfff6c9), .sunAt = {0.84f, 0.72f}, .lights = 0.35f,
    .weather = Weather::Fair};
constexpr Mood dawn{
    .sky = {0x4884ec, 0xd8c8e8, 0xffdcb4, 0xffe6a8}, .haze = 0xf6d2d8, .hazeDepth = 0.45f, .daylight = 0xfff4f0,
    .clouds = {0xffffff, 0xffeeee, 0xf2c4d4}, .sun = Color::hex(0xfff0c8), .sunAt = {0.16f, 0.6f}, .lights = 0.45f,
    .weather = Weather::Fair};
constexpr Mood goldenHour{
    .sky = {0x0888e8, 0xd4e0d4, 0xffe0a0, 0xffc878}, .haze = 0xf8e4c4, .hazeDepth = 0.36f, .daylight = 0xfff6e0,
    .clouds = {0xfffdf2, 0xfff2d6, 0xf4d2a0}, .sun = Color::hex(0xfff2b0), .sunAt = {0.8f, 0.62f}, .lights = 0.45f,
    .weather = Weather::Fair};
constexpr Mood breeze{
    .sky = {0x2478dc, 0x48acf0, 0xbcf0f4, 0xeafff4}, .haze = 0xb4e2f8, .hazeDepth = 0.32f, .daylight = 0xffffff,
    .clouds = {0xffffff, 0xf0f8ff, 0xbcd8f4}, .sun = Color::hex(0xfffbe6), .sunAt = {0.2f, 0.74f}, .lights = 0.35f,
    .weather = Weather::Windy};
constexpr Mood sunShower{
    .sky = {0x4884bc, 0xa8ccd8, 0xe8f2dc, 0xf4f4cc}, .haze = 0xcadfdc, .hazeDepth = 0.55f, .daylight = 0xf0f6f8,
    .clouds = {0xf6fafc, 0xdce6ee, 0xb0c2d2}, .sun = Color::hex(0xfffbe0, 0.8f), .sunAt = {0.74f, 0.74f},
    .lights = 0.5f, .weather = Weather::Shower};

constexpr Mood dusk{
    .sky = {0x000870, 0xc85c78, 0xffa450, 0xffd070}, .haze = 0x803c90, .hazeDepth = 0.72f, .daylight = 0xf0cec6,
    .clouds = {0xd888a4, 0xb4648e, 0xffa878}, .sun = Color::hex(0xffdc8c), .sunAt = {0.86f, 0.52f}, .lights = 0.8f,
    .weather = Weather::Windy};
constexpr Mood night{
    .sky = {0x02041c, 0x243272, 0x5470b8, 0x6888b8}, .haze = 0x28386e, .hazeDepth = 0.74f, .daylight = 0xa4aee0,
    .clouds = {0x7080b8, 0x46548e, 0x343e74}, .sun = Color::hex(0xeef4ff), .sunAt = {0.18f, 0.72f}, .lights = 1,
    .weather = Weather::Starry};
// Opacity 0 hides the sun; its place is set all the same, and the lightning flash copies it.
constexpr Mood storm{
    .sky = {0x101428, 0x44526c, 0x8498a4, 0x94a8a0}, .haze = 0x4a5a6c, .hazeDepth = 0.72f, .daylight = 0xb4bed0,
    .clouds = {0x7c88a0, 0x58627a, 0x3c445a}, .sun = Color::hex(0xffffff, 0), .sunAt = {0.7f, 0.8f}, .lights = 1,
    .weather = Weather::Storm};
// Has to stand below `storm`, whose sun and place it takes over, so that a flash changes the light
// and colours but moves nothing. The weather is the same too, which keeps rain and sound alike.
constexpr Mood lightningFlash{
    .sky = {0x8c94c4, 0xb0b8e0, 0xd4dcf4, 0xe0e8f8}, .haze = 0x6c78a0, .hazeDepth = 0.66f, .daylight = 0xeef0ff,
    .clouds = {0xffffff, 0xd0d6f0, 0x8890b8}, .sun = storm.sun, .sunAt = storm.sunAt, .lights = 0.6f,
    .weather = Weather::Storm};
// clang-format on

Kolory_Ob withLightning(Kolory_Ob theme, const Kolory_Ob& flash) {
    theme.Blyskawice = true;
    // Only the address is kept, so `flash` has to outlive the theme; battleThemes() passes a
    // static.
    theme.BlyskawicaKolor = &flash;
    theme.BlyskawicaTime = {0.05f, 0.25f};
    theme.PrzerwaMiedzyBlyskami = {5, 13};
    theme.BlyskawicaAudio = sound(Sfx::Thunder);
    return theme;
}

// The pointers lead into the caller's array, so it must live as long as the list is used. A local
// or temporary array would leave them dangling.
template <std::size_t Count>
std::vector<const Kolory_Ob*> addresses(const std::array<Kolory_Ob, Count>& themes) {
    std::vector<const Kolory_Ob*> list;
    for (const Kolory_Ob& theme : themes) list.push_back(&theme);
    return list;
}

}  // namespace

std::vector<const Kolory_Ob*> buildThemes() {
    // Built once, on the first call. The array counts its own elements, so a new theme also
    // changes the modulo: with five, number 7 takes index 2, dawn.
    static const std::array themes{themeOf(sunShower), themeOf(noon), themeOf(dawn), themeOf(goldenHour),
                                   themeOf(breeze)};
    return addresses(themes);
}

std::vector<const Kolory_Ob*> battleThemes() {
    // Defined before the array, since the storm theme stores its address. Storm alone gets
    // lightning.
    static const Kolory_Ob flash = themeOf(lightningFlash);
    static const std::array themes{withLightning(themeOf(storm), flash), themeOf(dusk), themeOf(night)};
    return addresses(themes);
}

}  // namespace oakhallow
