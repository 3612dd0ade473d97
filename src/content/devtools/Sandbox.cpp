#include "behaviour/AimingTasks.h"
#include "behaviour/BehaviorCreator.h"
#include "content/castle/Blocks.h"
#include "content/devtools/DeveloperTools.h"
#include "content/hud/Icons.h"
#include "content/scenes/GameScene.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "content/units/Roster.h"
#include "devtools/Prototypes.h"
#include "devtools/Test.h"
#include "devtools/TestTools.h"
#include "effects/Global_Kolors.h"
#include "flow/GameMenager.h"
#include "platform/ai/Composites.h"
#include "platform/ai/PointGraph.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Layers.h"
#include "ui/DolneButtony.h"
#include "ui/Widgets.h"

namespace oakhallow {
namespace {

constexpr int sandboxCanvasOrder = 3;

/// A place in the world that shows a small picture.
Node& addMarker(Node& parent, const std::string& name, Vec2 position, const std::string& picture) {
    Node& marker = parent.addChild(name, position);
    Node& look = marker.addChild("Picture");
    look.setLocalScale(0.4f);
    addSprite(look, "ui/" + picture, SortingLayer::Overlay);
    return marker;
}

/// A ring of metal boxes that stands from the start, for the tools to work on.
void addPracticeWall(Node& root) {
    const std::vector<CellOffset> ring{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}};
    Klocek& wall =
        addBlock(root.addChild("Practice wall", {-3.5f, 0.5f}), {.cells = ring, .material = RodzajMaterialu::Metal});
    wall.StartNaScenie = true;
    wall.NieSprawdzajCzyPoleZamkniete = true;
}

void addCannon(Node& root) {
    Node& ball = addMarker(root, "Cannon ball", {-3, 5}, "bomb");
    ball.add<Body>();
    ball.add<Collider>().circle(0.15f);
    Canon& cannon = root.addChild("Test cannon", {-3, 5}).add<Canon>();
    cannon.cannonballPrefab = ball;
    cannon.targetPosition = addMarker(root, "Cannon target", {-1, 0.5f}, "range");
}

void addPrototypes(Node& root) {
    ShapeFiller& filler = root.addChild("Shape filler").add<ShapeFiller>();
    filler.cellPrefab = makeTemplate("Flood cell", [](Node& cell) {
        cell.add<Cell>();
        // The grid's bottom row lies on the ground line: its pictures stand half a cell up, on the grass.
        addMarker(cell, "Marker", {0, 0.5f}, "sparkle");
    });
    filler.gridWidth = 3;
    filler.gridHeight = 2;
    // Above the practice wall, where neither the tools of a wide screen nor the stars of an upright one reach.
    addMarker(root, "Keyboard mover", {-3.5f, 3}, "helmet").add<DungeonPlayerController>();
    addMarker(root, "Coin", {-2.75f, 3}, "coin").add<CoinRig>();
}

/// A marker that waves once it has been given its behaviour tree.
BehaviorCreator& addWaver(Node& root) {
    Node& waver = addMarker(root, "Waver", {-2, 3}, "swords");
    auto& creator = waver.add<BehaviorCreator>();
    creator.behaviour =
        ai::sequence({RotAimBone{.Angle = 30, .AimBone = Ref(waver)}, RotAimBone{.Angle = -30, .AimBone = Ref(waver)}});
    return creator;
}

/// The grid of tool buttons, under the counters: four columns of 250 units, its last row two buttons in the middle.
constexpr Place toolsPlace{.anchor = anchor::Top, .at = {0, -ui::topBarHeight}, .size = {1060, 320}};

/// The widgets that no screen of the game needs.
void addSpareWidgets(Node& canvas, Event<>& fitText, Event<>& fly) {
    // In the sky between the tools and the level at every shape of screen: an upright screen shows earth far up from
    // its bottom edge, and on a wide one the ground holds the flood fill's markers and the spawner.
    Node& shelf = ui::box(canvas, "Spare widgets", {.anchor = anchor::Centre, .size = {1000, 120}});

    Swpie_Menu& strip = shelf.add<Swpie_Menu>();
    strip.center = shelf.get<UiRect>();
    strip.panel = ui::box(shelf, "Strip", {.at = {60, 0}}).get<UiRect>();
    for (const float x : {0.0f, 130.0f, 260.0f}) {
        strip.bttn.push_back(ui::image(strip.panel->node(), "star", {.at = {x, 0}}).node().get<UiRect>());
    }

    // Left of the last row of tools, the one place where no part of the level stands behind it at any shape of screen,
    // so that it keeps clear of the practice wall. Its box grows downwards, into the sky.
    Node& besideTools = ui::box(canvas, "Beside the tools", toolsPlace);
    Text& note = ui::label(besideTools, {.anchor = anchor::TopLeft, .at = {15, -220}, .size = {250, 40}},
                           {.text = "A note whose box grows to fit its words."});
    auto& fitter = note.node().add<TextFormatowanieOkna>();
    fitter.Text = note;
    fitText.bind(fitter, &TextFormatowanieOkna::FormatujOkno);
    shelf.add<WlaczyWylaczObiekt>().OBiektDoWylaczeniaNaChwile = note.node();

    const Ref<Node> gem = ui::image(shelf, "gem", {.at = {420, 0}}).node();
    fly.bind(shelf.add<UI_Move_obiekt>(), &UI_Move_obiekt::MoveObiektUIToOtherObiektUI, 1.0f, gem, gem,
             Ref(note.node()), [] { logInfo("The gem has arrived"); });
}

void addTestTools(Node& root) {
    Test& test = addMarker(root, "Test", {-3.5f, 1}, "hammer").add<Test>();
    test.ObsuwajCeglyWDol = true;
    test.PoJakimCzasie = 10;
    test.Sound = sound(Sfx::Anvil);
    Test& roomProbe = addMarker(root, "Room probe", {-3, 1}, "door").add<Test>();
    roomProbe.RozwalPoSekundze = false;

    TesterSpamowania& spawner = addMarker(root, "Test spawner", {4, 0.5f}, "swords").add<TesterSpamowania>();
    spawner.Prefab = enemyKind(EnemyDetails::NameEnum::Rycerz)->Prefab;
    spawner.Ile = 3;

    FindAPath& path = root.addChild("Path probe", {3, 0.5f}).add<FindAPath>();
    path.seeker = path.node().add<Seeker>();
    path.target = test.node();

    Node& canvas = addCanvas(root, "Sandbox canvas", sandboxCanvasOrder);
    SpamIkonTest& icons = canvas.add<SpamIkonTest>();
    icons.PrefabToSpam = wallBlock(ItemsName::Wall3);
    icons.IkonkaTloPrefab = iconCell();
    icons.Parent = ui::grid(canvas, "Icons", {.anchor = anchor::Centre, .at = {0, -150}, .size = {1000, 120}},
                            {.rows = 1, .shrinkToFit = true})
                       .node();
    ExportPreview& preview = canvas.add<ExportPreview>();
    preview.Kamera = root.getInChildren<Camera>();
    preview.OIlePodzielicZmnieszycObraz = 2;

    Node& buttons =
        ui::grid(canvas, "Tools", toolsPlace, {.cell = {250, 100}, .spacing = {10, 10}, .columns = 4}).node();
    auto tool = [&](const std::string& name) -> Event<>& {
        return ui::button(buttons, name, {}, {.text = name, .size = 36}).clicked;
    };
    tool("damage").bind(test, &Test::Damage);
    tool("break").bind(test, &Test::Check);
    tool("find-room").bind(roomProbe, &Test::SzukajZamkPrzestrz);
    tool("sound").bind(test, &Test::PlayS);
    Event<>& combinations = tool("combinations");
    for (const auto experiment : {Test::allCombinations, Test::allCombinations2, Test::Main})
        combinations.bind(experiment);
    tool("tree").bind(addWaver(root), &BehaviorCreator::CreateBH);
    tool("icon").bind(icons, &SpamIkonTest::Spam);
    tool("export").bind(preview, &ExportPreview::ExportSelectedPreviews);
    Event<>& fitText = tool("fit-text");
    addSpareWidgets(canvas, fitText, tool("fly"));
}

}  // namespace

void buildSandbox(Node& root) {
    buildGameScene(root);
    root.getInChildren<GameMenager>()->TestingMode = true;
    Global_Kolors::instance->node().setActive(true);  // The sky and the landscape of a level, behind the tools.
    Node& sandbox = root.addChild("Sandbox");
    addPracticeWall(root);
    addTestTools(root);
    addCannon(sandbox);
    addPrototypes(sandbox);
}

}  // namespace oakhallow
