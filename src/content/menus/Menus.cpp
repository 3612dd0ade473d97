/*
 * Builds the menu side of a scene. addMenus fills GameMenager with templates for the cards and
 * windows and gives the helper its flying coins, then adds the save notice, the win booking, the
 * castle camera, the two counters and the free-chest prompt to the live scene. Nothing here runs
 * the menus: the functions create nodes and store references to them in the components that use
 * them later. The counters' plus buttons and the prompt go through opensCoinStore, each with its
 * own category, and register in the shared list BtnsPlus_CoinStore.
 */
#include "content/menus/Menus.h"

#include "castle/Box.h"
#include "castle/World.h"
#include "content/scenes/GameScene.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "effects/Pulse.h"
#include "flow/GameMenager.h"
#include "flow/WinBooking.h"
#include "meta/CoinsStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Lines.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"
#include "ui/CastlePicture.h"
#include "ui/CoinUi_Fly.h"
#include "ui/SaveFailureNotice.h"
#include "ui/TotalCoinsText.h"

namespace oakhallow {

namespace {

/// Points the camera of its node at the castle, with the ground on the picture's bottom edge.
class CastleFraming : public Component {
    // Grows a rectangle over the boxes and derives the view from it. A castle 4 wide and 7 high
    // asks for a width of max(6, 4, 7 / 0.7) = 10. At aspect 1 the view is then 10 high and
    // orthographicSize is 5; at aspect 2 the width needs only 5, the castle's own 7 wins, and the
    // size is 3.5. World::instance must be set before this runs.
    void onEnable() override {
        constexpr float roofRoom = 1.1f;
        constexpr float narrowestView = 6;
        constexpr float steepestShape = 0.7f;  // Height to width, so that the castle suits an island on any screen.
        // Inside out in x, so that the first box sets both sides. The bottom is fixed at the
        // ground from the start.
        Rect castle{{infinity, Site::groundY}, {-infinity, Site::groundY}};
        for (const Ref<Box>& box : World::instance->BoxeLista) {
            if (!box) continue;
            castle.min.x = std::min(castle.min.x, box->node().position().x - Site::cell);
            castle.max = glm::max(castle.max, box->node().position() + Vec2{Site::cell, roofRoom});
        }
        // With no live box the width is still negative, and the camera keeps the framing it had.
        if (castle.size().x < 0) return;

        Camera& camera = *node().get<Camera>();
        const float width = std::max({narrowestView, castle.size().x, castle.size().y / steepestShape});
        // orthographicSize is half the height of the view. Taking the larger height keeps a tall
        // castle from being cut off in a wide picture.
        camera.orthographicSize = std::max(width / camera.aspect(), castle.size().y) / 2;
        node().setPosition({castle.centre().x, Site::groundY + camera.orthographicSize});
    }
};

void addCastleCamera(GameScene& scene) {
    Node& node = scene.root.addChild("Castle camera");
    Camera& camera = node.add<Camera>();
    camera.drawsToScreen = false;
    camera.usesLighting = false;
    node.add<CastleFraming>();
    // Off at rest, because the framing is worked out on enabling and needs the boxes to be in the
    // world's list by then.
    node.setActive(false);
    scene.game.KameraDoScreenShootow = node;

    ZrobScreenZamku& photographer = scene.root.addChild("Castle picture").add<ZrobScreenZamku>();
    photographer.Kamera = camera;
    photographer.OIlePodzielicZmnieszycObraz = 2;
}

void opensCoinStore(Button& button, KategorieSklepu category) {
    Btn_WlaczCoinStore& opener = button.node().add<Btn_WlaczCoinStore>();
    opener.KtoraKategoria = category;
    button.clicked.bind(opener, &Btn_WlaczCoinStore::OnClick);
}

struct Counter {
    bool gems = false;
    float x = 0;  ///< Of its right end, from the screen's.
    float width = 0;
    const char* tag = nullptr;
    const char* plusButton = nullptr;
};

// Positions are chosen as a pair: the coins span 160 to 460 from the right edge of the screen and
// the gems 490 to 750, so widening one means moving the other.
Node& addCounter(GameScene& scene, const Counter& counter) {
    const Place where{.anchor = anchor::TopRight, .at = {counter.x, -26}, .size = {counter.width, 84}};
    Node& plate = ui::image(scene.counterCanvas, "panel-dark", where).node();
    // The right margin of 74 keeps the number clear of the green button, whose picture begins 70
    // from the plate's right end.
    Text& amount = ui::title(plate, fill(12, 4, 74, 4), {.size = 54, .align = Align::Left});
    TotalCoinsText& shown = amount.node().add<TotalCoinsText>();
    shown.JestemGem = counter.gems;
    shown.text = amount;
    // The tag sits on a point of its own, 44 in from the left end, rather than on the plate.
    ui::box(plate, "Landing place", {.anchor = anchor::Left, .at = {44, 0}}).tag = counter.tag;

    // Centred 30 inside the plate's end, the 104 wide touch area sticks out by 22, which still
    // fits the gap of 30 between the counters.
    Node& plus =
        ui::box(plate, counter.plusButton, {.anchor = anchor::centredOn(1, 0.5f), .at = {-30, 0}, .size = {104, 110}});
    ui::image(ui::image(plus, "button-green", {.size = {80, 88}}).node(), "plus", {.at = {0, 6}, .size = {50, 50}});
    opensCoinStore(ui::makeButton(plus), KategorieSklepu::Currency);
    scene.game.BtnsPlus_CoinStore.emplace_back(plus);
    return plate;
}

void addFreeChestPrompt(GameScene& scene) {
    Node& onlyInMenu = ui::box(scene.counterCanvas, "Menu prompts");
    // Two switches in a row: the list turns this box on and off along with the plus buttons, and
    // FreeCheestPrompt turns the button inside it. The prompt is seen only when both are on.
    scene.game.BtnsPlus_CoinStore.emplace_back(onlyInMenu);
    Button& button = ui::button(onlyInMenu, "free-chest", {.anchor = anchor::centredOn(0, 1), .at = {78, -68}},
                                {.tone = ui::Tone::Gold, .icon = "gift"});
    opensCoinStore(button, KategorieSklepu::Free);
    ui::badge(button.node(), {.anchor = anchor::centredOn(1, 1), .at = {-4, -16}, .size = {48, 48}}, ui::red, "!")
        .node.add<Pulse>();
    button.node().setActive(false);
    scene.game.FreeCheestPrompt = button.node();
}

struct Flight {
    bool gem = false;
    bool credits = false;
    Vec2 leap{60, 220};
    float scatter = 0;  ///< How far the leap may go to either side.
};

// The builder reads `flight` by reference, and callers pass a temporary, so this relies on
// makeTemplate running the builder before it returns.
Ref<Node> flyingCoin(const std::string& name, const Flight& flight) {
    return makeTemplate(name, [&](Node& root) {
        ui::place(root, {});
        TrailRenderer& trail = root.add<TrailRenderer>();
        trail.time = 0.12f;
        trail.width = 30;
        trail.look.tint = (flight.gem ? ui::violet : ui::gold).withAlpha(0.6f);
        ui::image(root, flight.gem ? "gem" : "coin", {.size = {56, 56}});

        CoinUi_Fly& coin = root.add<CoinUi_Fly>();
        coin.JestemGemem = flight.gem;
        // The component's flag is the negative of ours: a flight that leaves `credits` out becomes
        // one that adds nothing.
        coin.NieDodawajMonet = !flight.credits;
        coin.trailRenderer = trail;
        coin.AudioFly = sound(flight.gem ? Sfx::Gem : Sfx::CoinCount);
        coin.ZebranaMoneta = sound(Sfx::Coin);
        coin.easeCurve = {{0, 0, 1.1f}, {0.4f, 0.26f, 0.6f}, {1, 1, 2}};
        coin.DurationRandom = {0.35f, 0.6f};
        coin.DzielonyDystans = 3500;
        coin.RandomUp = flight.leap;
        // A scatter of 320 gives a sideways range of -320 to 320; the default of 0 turns the
        // sideways leap off altogether.
        coin.NaBoki = flight.scatter > 0;
        coin.RandomSide = {-flight.scatter, flight.scatter};
    });
}

void addFlyingCoins(MyFunction& asset) {
    constexpr Vec2 burst{-200, 240};
    asset.CoinUIFlyPref = flyingCoin("Flying coin", {.credits = true});
    asset.CoinUIAnimSala = flyingCoin("Flying tax coin", {.credits = true, .leap = burst, .scatter = 320});
    asset.CoinUIAnimBezDodawaniaMonet = flyingCoin("Coin for show", {.leap = burst, .scatter = 300});
    asset.GemUIAnimBezDodawaniaMonet = flyingCoin("Gem for show", {.gem = true, .leap = burst, .scatter = 300});
}

}  // namespace

void addMenus(GameScene& scene) {
    GameMenager& game = scene.game;
    game.Pref_MenuIStrony = mainMenuCard();
    game.PanelKoniecGry = endOfLevelCard();
    game.PanelOdblokowane = unlockedItemsCard();
    game.Panel_Setingsy = settingsCard();
    game.OknoPauza = pauseCard();
    game.ExitOkno = exitWindow();
    game.OknoLanguage = languageWindow();
    game.OknoGratulacej = congratulationsWindow();
    addFlyingCoins(helper());
    SaveFailureNotice& notice = scene.root.addChild("Save failure notice").add<SaveFailureNotice>();
    notice.unreadableWindow = saveFailureWindow("Unreadable save window", "NotRead");
    notice.window = saveFailureWindow("Save failure window", "NotSaved");

    scene.root.addChild("Win booking").add<WinBooking>();
    addCastleCamera(scene);
    addCounter(scene, {.x = -160, .width = 300, .tag = Tag::UiLeftCorner, .plusButton = "coin-store"});
    // Of the two plates only this one is kept by the game.
    game.TotalGemKontenter =
        addCounter(scene, {.gems = true, .x = -490, .width = 260, .tag = Tag::GemsUi, .plusButton = "gem-store"});
    addFreeChestPrompt(scene);
}

}  // namespace oakhallow
