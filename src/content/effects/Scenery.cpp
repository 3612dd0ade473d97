/*
 * Builds the backdrop of the game scene: a sky with sun and weather, and six landscape and cloud
 * planes that shift by parallax. addScenery() is the way in and hangs both below one node that
 * starts switched off, so nothing of them shows until that node is switched on. The weather
 * systems are made inactive as well and handed to Global_Kolors together with the themes. Three
 * effect templates of the shared helper are filled in at the end.
 */
#include "content/effects/Scenery.h"

#include "content/effects/Effects.h"
#include "content/scenes/GameScene.h"
#include "effects/Background.h"
#include "effects/EfektWTleNaKrawedziachSwiata.h"
#include "effects/Global_Kolors.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Pool.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

constexpr int birdOrder = 35;  ///< Between the clouds and the hills.
// Rain and birds share a sorting layer, so the higher number puts the rain in front of them.
constexpr int rainOrder = 100;

Sprite particle(const std::string& part) { return sprite("effects/particles#" + part); }

// With 230 drops a second that live 2 seconds, about 460 are in the air at once, falling 10
// degrees off straight down.
ParticleSettings rain() {
    return {.sprites = {particle("rain")},
            .palette = {Color::hex(0xe4f0ff, 0.75f), Color::hex(0xc4dcf8, 0.5f)},
            .rate = 230,
            .looping = true,
            .area = {9, 0.5f},
            .lifetime = {2},
            .size = {0.45f, 0.7f},
            .speed = {12, 15},
            .direction = {-100},
            .alongPath = true,
            .fadeOut = 0,
            .glows = true};
}

/// Their area is in views.
ParticleSettings stars() {
    return {.sprites = {particle("sparkle")},
            .palette = {Color::white(), Color::hex(0xfff0b8), Color::hex(0xbcd4ff)},
            .rate = 45,
            .looping = true,
            .area = {1.3f, 1.1f},
            .lifetime = {3, 7},
            .size = {0.05f, 0.15f},
            .fadeIn = 0.25f,
            .fadeOut = 0.4f,
            .glows = true};
}

ParticleSettings birds(std::vector<Vec2> spots, Range speed, Range direction) {
    return {.sprites = {particle("bird-up"), particle("bird-level"), particle("bird-down"), particle("bird-level")},
            .frameRate = 7,
            .palette = {Color::hex(0x4a4468, 0.8f)},
            .burst = static_cast<int>(spots.size()),
            .spots = spots,
            .lifetime = {11},
            .size = {0.2f, 0.25f},
            .growth = 0.7f,
            .speed = speed,
            .direction = direction,
            .fadeIn = 0.08f,
            .fadeOut = 0.15f};
}

ParticleSystem& addWeather(Node& parent, const std::string& name, ParticleSettings settings, SortingLayer layer,
                           int order) {
    Node& node = parent.addChild(name);
    // Off before the system is added, and without playOnEnable, so no weather runs just because it
    // was built.
    node.setActive(false);
    auto& system = node.add<ParticleSystem>();
    system.settings = std::move(settings);
    system.playOnEnable = false;
    system.sortingLayer = layer;
    system.sortingOrder = order;
    return system;
}

Node& addSun(Node& parent) {
    Node& sun = parent.addChild("Sun", {0, 6});
    // The looks belong to the class and not to this sun. The sprites hold pointers to them, so a
    // change of colour there reaches the sprites.
    addSprite(sun, "scenery/sky#sun-halo", SortingLayer::Sky, 1).sharedLook = &Global_Kolors::SlonceMat.dark;
    addSprite(sun, "scenery/sky#sun-ring", SortingLayer::Sky, 2).sharedLook = &Global_Kolors::SlonceMat.middle;
    addSprite(sun, "scenery/sky#sun-disc", SortingLayer::Sky, 3).sharedLook = &Global_Kolors::SlonceMat.light;
    return sun;
}

void addSky(Node& node) {
    node.add<GradientCreate>().gradientLayer = Layer::Sky;
    auto& colors = node.add<Global_Kolors>();
    colors.ZestawyKolorow = buildThemes();
    colors.ZestawyKolorowWalka = battleThemes();
    // buildThemes() puts the sun shower first, so that is the theme chosen at the start.
    colors.WybranyKolor = colors.ZestawyKolorow.front();
    colors.SlonceObj = addSun(node);
    colors.RainPart = addWeather(node, "Rain", rain(), SortingLayer::Scenery, rainOrder);
    colors.GwiazdyPart = addWeather(node, "Stars", stars(), SortingLayer::Sky, 0);

    const std::vector<Vec2> wedge{{0, 0},         {-0.3f, 0.14f},  {-0.28f, -0.2f},
                                  {-0.6f, 0.28f}, {-0.58f, -0.4f}, {-0.9f, 0.42f}};
    const std::vector<Vec2> huddle{{0, 0}, {-0.4f, 0.3f}, {0.3f, 0.4f}, {-0.7f, -0.1f}};
    // One fixed speed and angle for all six keeps the wedge in shape, with its point in front. The
    // flock gets ranges, so its four birds spread out on the way.
    colors.PtakieKlucz = addWeather(node, "Wedge", birds(wedge, {0.9f}, {14}), SortingLayer::Scenery, birdOrder);
    colors.PtakiGrupa =
        addWeather(node, "Flock", birds(huddle, {0.6f, 0.85f}, {14, 28}), SortingLayer::Scenery, birdOrder);
}

struct PlaneLayout {
    const char* name;
    float height;  ///< Of its lower edge, above the ground.
    float parallax;
    float drift;
};

/// Each landscape plane starts only just below the top of the one in front, which saves filling hidden pixels.
constexpr std::array<PlaneLayout, 6> planes{{{"Meadow", -0.125f, 0.15f, 0},
                                             {"Hills", 0.3f, 0.4f, 0},
                                             {"Peaks", 1.05f, 0.7f, 0},
                                             {"Near clouds", 4.6f, 0.6f, 0.14f},
                                             {"Far clouds", 3.6f, 0.85f, 0.06f},
                                             {"High clouds", 9.5f, 0.6f, 0.1f}}};

Plan& addPlane(Node& parent, const PlaneLayout& layout) {
    constexpr float swipeRoom = 14;
    Node& carrier = parent.addChild(layout.name, {0, Site::groundY + layout.height});
    carrier.add<Parallax>().ParallaxEffect = layout.parallax;
    // Parallax and drift go on two nodes, parent and child, so that the two movements add up.
    auto& plane = carrier.addChild("Strip").add<Plan>();
    plane.MoveSpeed = layout.drift;
    // Clouds, which drift, get 1, and the still land planes get the full 14.
    plane.StartOffset = layout.drift > 0 ? 1 : swipeRoom;
    return plane;
}

}  // namespace

void addScenery(GameScene& scene) {
    Node& scenery = scene.world.addChild("Scenery");
    scenery.setLayer(Layer::Background);
    scenery.add<EfektWTleNaKrawedziachSwiata>();
    Pool::create("Tlo", scenery);

    // The game manager switches this node on for a level, so nothing of it is drawn behind the menus.
    Node& outdoors = scenery.addChild("Outdoors");
    outdoors.setActive(false);
    addSky(outdoors);
    auto& background = scenery.add<Tlo>();
    background.sets = backgroundSets();
    // The plans keep the order of `planes`, so moving a row there also changes a plane's place in
    // this list.
    for (const PlaneLayout& layout : planes) background.plans.push_back(addPlane(outdoors, layout));

    helper().SoftDym = particles(Particles::SoftSmoke);
    helper().FrozenPartikle = particles(Particles::Frost);
    helper().PartikleSpawanie = particles(Particles::Welding);
}

}  // namespace oakhallow
