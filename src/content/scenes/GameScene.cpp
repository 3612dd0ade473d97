/*
 * Builds the game scene under one root node. The helper asset is filled first, then the player's
 * record, the game manager, the cameras, the pools and the world are created, and references to
 * the main ones are gathered in a GameScene. The add functions of the other areas then take that
 * GameScene, or the part of it that they need, and hang their objects on its nodes or store their
 * templates in the game manager. The order of the calls in buildGameScene is therefore also the
 * order in which objects enter the tree.
 */
#include "content/scenes/GameScene.h"

#include "castle/SelfGenerationItemsSpamer.h"
#include "castle/SpamerKlockow.h"
#include "castle/TouchKontoler.h"
#include "content/castle/Site.h"
#include "content/catalogue/Catalogue.h"
#include "content/combat/Weapons.h"
#include "content/effects/Effects.h"
#include "content/hud/Hud.h"
#include "content/menus/Menus.h"
#include "content/rewards/Rewards.h"
#include "content/rooms/Ballroom.h"
#include "content/services/OutsideServices.h"
#include "content/sounds/Sounds.h"
#include "content/store/Store.h"
#include "content/ui/Kit.h"
#include "content/units/Invasion.h"
#include "content/units/Ladders.h"
#include "content/units/Roster.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "flow/SiteFraming.h"
#include "platform/render/CameraRig.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

constexpr int minutesInAnHour = 60;
constexpr int minutesInADay = 24 * minutesInAnHour;

// The asset behind helper() is shared: addSound later writes the music and the common sounds into
// the same object.
void fillHelperAsset(MyFunction& asset) {
    asset.AllStoreItems = allStoreItems();
    asset.bibliotekaZasobow = itemSetLibrary();
    asset.ZasobyCreator = itemSetCreator();
    asset.biliotekaWrogow = enemyRoster();
    asset.EnemyWavePack = wavePlan();
    asset.PrefDrabiny = pinnedLadder();
    asset.UI_Nagroda = rewardCard();

    asset.BodyToKillGdyWKlockOsadzony = Mask::UnderBlock;
    asset.BodyToKillGdyWcisnietyWKlocka = Mask::Crushable;

    asset.WylaczBtnAdd = true;
    // These periods are in minutes: 4 * 60 = 240 here, 1440 for the daily chest and 7 * 1440 =
    // 10080 for the weekly one.
    asset.CoIleMinutPodatek = 4 * minutesInAnHour;
    asset.CoIleDailyFreeCheest = minutesInADay;
    asset.CoIleMinutWeeklyFreeCheest = 7 * minutesInADay;
}

Camera& addCameras(Node& root, GameMenager& game) {
    Node& node = root.addChild("World camera");
    node.tag = Camera::mainTag;
    Camera& camera = node.add<Camera>();
    // Starts from all layers and takes out two, so a newly added layer is drawn by this camera
    // unless it is excluded here too.
    camera.cullingMask = allLayers & ~maskOf(Layer::Sky, Layer::Ui);
    node.add<CameraRig>().smoothness = {0.3f, 0.5f};
    node.add<ZoomToFit>().setEnabled(false);
    node.add<SiteFraming>();

    game.KamCel = root.addChild("Camera target", {0, GameMenager::usualCameraHeight});
    game.KamCelL = root.addChild("Camera target, left");
    game.KamCelR = root.addChild("Camera target, right");

    Node& canvasCamera = root.addChild("Canvas camera");
    canvasCamera.tag = Tag::UiCamera;
    addCanvasCamera(canvasCamera);
    return camera;
}

SpamerKlockow& addBlockSupply(Node& world) {
    Node& node = world.addChild("Block spawner", {0, Site::spawnY});
    SpamerKlockow& spawner = node.add<SpamerKlockow>();
    // The spawner's own node serves as its spawn position, at x 0 and the height Site::spawnY.
    spawner.PozToSpam = node;
    spawner.UstalanieFalWrogaProcedSkr = wavePlanner();
    node.add<SelfGenerationItemsSpamer>();

    TouchKontoler& touches = world.addChild("Pick-ups and panning").add<TouchKontoler>();
    touches.Warstwy = Mask::PickUps;
    touches.baseMoveSpeed = 300;
    return spawner;
}

/// A pool on a canvas of its own, which no finger can hit.
void addCanvasPool(Node& root, const std::string& name, const std::string& tag, CanvasOrder order) {
    Node& canvas = addCanvas(root, name + " canvas", order);
    canvas.get<Canvas>()->takesTouches = false;
    // The pool is created under the canvas, not under the root, and the tag goes on the pool's
    // node, not on the canvas.
    Node& pool = Pool::create(name, canvas)->node();
    ui::place(pool);
    pool.tag = tag;
}

void addPools(Node& root) {
    Pool::create("P", root);
    Pool::create("Part", root);
    addCanvasPool(root, "GUI", Tag::UiPool, Bars);
    addCanvasPool(root, "CoinUI", Tag::CoinUi, Coins);
}

// Needs a finished GameScene, because it copies the scene's canvases into the game manager. The
// windows canvas is created here and is not a member of GameScene; the manager gets the veil that
// lies on it.
void addCardAndWindowLayers(GameScene& scene) {
    GameMenager& game = scene.game;
    game.CanvasInGame = scene.levelCanvas;
    game.CanvasInGameRaycast = scene.levelButtons;
    game.CanvasRatcastMenu = scene.menuCanvas;
    game.Panel_Menu = ui::box(scene.menuCanvas, "Cards");
    // The veil starts out clear; the dimming colour is handed over separately in the next line.
    game.OknaNadWszystkim = ui::veil(addCanvas(scene.root, "Windows", Windows), Color::clear()).node();
    game.KolorTlaPodOknem = ui::dim;

    // The menu and counter canvases are not in this list, so they stay active while the level's
    // canvases and the window veil start hidden.
    for (Ref<Node> hidden : {game.CanvasInGame, game.CanvasInGameRaycast, game.OknaNadWszystkim}) {
        hidden->setActive(false);
    }
}

void addStoreAndRewards(GameMenager& game) {
    game.CoinsStore = coinStoreCard();
    game.CollectStarPrefab = collectStar();
    game.Ui_Cheest = chestScreen();
    game.Panel_DailyRewards = calendar();
    game.RewardBarPrefab = rewardBar();
}

}  // namespace

void buildGameScene(Node& root) {
    fillHelperAsset(helper());

    root.addChild("Player data").add<DataCr>();  // First: the game manager reads the record when it is created.
    GameMenager& game = root.addChild("Game manager").add<GameMenager>();
    game.Smietnik = root.addChild("Level");
    Camera& camera = addCameras(root, game);
    addPools(root);
    Node& world = root.addChild("World");

    // The members are references, so what they refer to must exist by now. A braced list is
    // evaluated from left to right: the block spawner is created first, then the four canvases
    // from the back to the front.
    GameScene scene{.root = root,
                    .game = game,
                    .world = world,
                    .worldCamera = camera,
                    .blockSpawner = addBlockSupply(world),
                    .levelCanvas = addCanvas(root, "Level canvas", Level),
                    .levelButtons = addCanvas(root, "Level buttons", LevelButtons),
                    .menuCanvas = addCanvas(root, "Menu canvas", Menu),
                    .counterCanvas = addCanvas(root, "Counters", Counters)};
    addCardAndWindowLayers(scene);

    addSound(scene);
    addServices(scene);
    addCastle(scene);
    addScenery(scene);
    addInvasion(world);
    addCombat(scene);
    addHud(scene);
    addMenus(scene);
    addStoreAndRewards(game);
    game.Panel_SalaBalowa = ballroomCard();
}

}  // namespace oakhallow
