/*
 * Builds the display of a level, along with panels that can be placed under a parent of the
 * caller's choice. addHud() runs the builders, which lay out boxes, grids, pictures and texts, add
 * the game's components to them and fill in the references that those components and the game
 * manager hold. Repeated parts, such as icons and damage numbers, are made as templates. Several
 * parts start switched off, and some have a second placement for upright screens.
 */
#include "content/hud/Hud.h"

#include "castle/SpamerKlockow.h"
#include "castle/UI_KlockiDoZesp.h"
#include "castle/Ui_KlockiPanel.h"
#include "content/effects/Effects.h"
#include "content/hud/Icons.h"
#include "content/hud/PickUps.h"
#include "content/menus/Menus.h"
#include "content/scenes/GameScene.h"
#include "content/sounds/Sounds.h"
#include "content/store/Store.h"
#include "content/ui/Kit.h"
#include "effects/Pulse.h"
#include "flow/GameMenager.h"
#include "flow/LevelSwitches.h"
#include "meta/StoreWidgets.h"
#include "meta/UI_IkonEfekt.h"
#include "shared/MyFunction.h"
#include "ui/ButtonPowerup.h"
#include "ui/HudTexts.h"
#include "ui/MojeZasobyNaStart.h"
#include "ui/UI_SamoGenerujace.h"
#include "ui/Widgets.h"
#include "ui/WorldLabels.h"

namespace oakhallow {
namespace {

constexpr float edge = 20;  ///< Between the screen's edge and what stands at it.
constexpr Vec2 startingBlockCell{112, 104};
/// Room for counts that stay legible in the store's small copy of the strip.
constexpr float startingBlockCountHeight = 66;
constexpr Vec2 powerUpCell{116, 116};
constexpr Vec2 powerUpSpacing{16, 12};
constexpr Vec2 producerCell{104, 104};

/// An icon frame whose picture keeps clear of its rim.
Ref<Node> paddedIcon(const std::string& name, Vec2 size, float padding,
                     const std::function<void(Node& root)>& addBackground = {}) {
    // The lambda refers to the parameters without copying them, so it may run only while this call
    // lasts. The background goes in before the icon, so that the icon is drawn over it.
    return makeTemplate(name, [&](Node& root) {
        ui::place(root, {.size = size});
        if (addBackground) addBackground(root);
        addIcon(root, padding);
    });
}

// The queue

void addQueueStrip(GameScene& scene) {
    constexpr float height = 112;
    constexpr Vec2 cell{UI_KlockiDoZesp::iconWidth};
    Node& node = ui::box(scene.levelCanvas, "Queue");
    UI_KlockiDoZesp& strip = node.add<UI_KlockiDoZesp>();
    strip.IkonkaTloPrefab = paddedIcon("Queue icon", cell, 4);
    strip.SoundZwijania = sound(Sfx::WhipBig);
    Node& opening = ui::box(node, "Opening place", {.anchor = anchor::Top, .at = {45, -205}});
    ui::whenUpright(opening, {.anchor = anchor::Top, .at = {0, -340}});
    strip.openingPlace = opening;
    // The height of -68 is the margin of 12 plus half of the 112, so the corner lies level with
    // the middle of the strip.
    strip.Rog = ui::box(node, "Corner", {.anchor = anchor::centredOn(0, 1), .at = {edge + 175, -12 - height / 2}})
                    .get<UiRect>();

    // Starts with no width of its own; the strip component holds this rect through UITlo.
    Node& background =
        ui::image(node, "panel-parchment", {.anchor = anchor::centredOn(0, 1), .size = {0, height}}).node();
    strip.UITlo = background.get<UiRect>();
    Node& slots = ui::box(background, "Slots", fill(15, 8, 15, 20));
    strip.PanetlGrid1 = ui::grid(slots, "Icons", fill(), {.cell = cell, .rows = 1});
    strip.Kropeczki = ui::image(background, "hud/dots", {.anchor = anchor::centredOn(1, 0), .at = {-64, 4}}).node();
    Text& count = ui::title(background, {.anchor = anchor::centredOn(1, 1), .size = {80, 50}}, {.size = 36});
    count.node().add<IleKockowText>().Text = count;

    // Lists the parchment alone, which takes slots, dots and count with it. The opening place and
    // the corner are its siblings and aren't listed.
    node.add<WylaczBehNaKoniecGamePlay>().ObiektyDoWyl = {background};
}

// The starting blocks

Ref<Node> startingBlockCount() {
    return makeTemplate("Starting block count", [](Node& root) {
        // As wide as a starting block's cell, so that counts and icons line up in their two grids.
        ui::place(root, {.size = {startingBlockCell.x, startingBlockCountHeight}});
        root.add<UI_Text>().textObj = ui::title(root, fill(), {.size = 54});
    });
}

Ref<Node> spareStartingBlocks() {
    return makeTemplate("Spare starting blocks", [](Node& root) {
        ui::place(root);
        addStartingBlocks(root);
    });
}

// Power-ups and producers

Ref<Node> powerUpButton() {
    return makeTemplate("power-up", [](Node& root) {
        ui::place(root, {.size = powerUpCell});
        ui::image(root, "panel-parchment", fill());
        addIcon(root, 14);

        ButtonPowerup& button = root.add<ButtonPowerup>();
        button.BtnSkr = ui::makeButton(root);
        button.TextIle = ui::badge(root, {.anchor = anchor::centredOn(1, 0), .at = {-8, 16}}, ui::blue).text;
        // Effect sizes are fractions of a unit, too small for a canvas: at 140, glints of 0.14 to
        // 0.3 come out about 20 to 42 across.
        ParticleSystem& sparkles = addParticles(root, Particles::Sparkles, 140);
        // Sparkles is a burst, so addParticles() leaves playOnEnable off. Turned on here, with the
        // node switched off last, the burst waits until the node is switched on.
        sparkles.playOnEnable = true;
        button.EfektPartikleGdyOdblokowany = sparkles.node();
        sparkles.node().setActive(false);
    });
}

// Counts one gap after the last cell as well: a cell with its gap is 132 by 128, so 2 by 3 cells
// give 264 by 384.
Vec2 powerUpArea(int columns, int rows) { return (powerUpCell + powerUpSpacing) * Vec2{columns, rows}; }

/// In a level they keep clear of the fighting: up in the sky, or down in the earth of an upright screen.
void addLevelPowerUps(GameScene& scene) {
    Ui_KlockiPanel& panel = addPowerUpPanel(scene.levelButtons);
    // The shared panel comes as one column of six. Both shapes set here, 2 by 3 and 6 by 1, hold
    // the same six.
    panel.node().get<UiRect>()->setSize(powerUpArea(2, 3));
    ui::whenUpright(panel.node(), {.anchor = anchor::BottomLeft, .at = {2 * edge, 160}, .size = powerUpArea(6, 1)},
                    1.25f);
    scene.game.Ui_KlockiPanelInGame = panel;
}

Ref<Node> producerIcon() {
    return paddedIcon("Producer icon", producerCell, 20, [](Node& root) {
        ui::image(root, "disc", fill());
        // The order makes the ring: the cream circle that follows covers this one except for a rim
        // of 11, its inset of 15 less the 4 here.
        Image& progress = ui::image(root, "circle", fill(4), ui::green);
        progress.fill = Image::Fill::Radial;
        ui::image(root, "circle", fill(15), ui::cream);
        root.add<UI_Prel>().Prel = progress;
    });
}

void addProducerStrip(GameScene& scene) {
    // Room for five cells: five of 104 with four gaps of 10 take 560, and a sixth would need 674.
    const Place column{.anchor = anchor::Top, .size = {producerCell.x, 600}};
    GridLayout& grid =
        ui::grid(scene.menuCanvas, "Producers", column,
                 {.cell = producerCell, .spacing = {0, 10}, .columns = 1, .vertical = VerticalAlign::Top});
    UI_SamoGenerujace& strip = grid.node().add<UI_SamoGenerujace>();
    strip.PanetlGrid1 = grid;
    strip.IkonkaTloPrefab = producerIcon();
    grid.node().setActive(false);

    scene.game.UI_SamoGenerujaceSkr = strip;
    // The strip itself is built on the menu canvas. For the level the game gets only this empty
    // box, which marks a place on the level canvas.
    scene.game.KontWGrzeNaSamoGenerujace = ui::box(scene.levelCanvas, "Producers' place",
                                                   {.anchor = anchor::TopRight, .at = {-edge, -215}, .size = {112, 0}});
}

// Buttons and texts

void addLevelButtons(GameScene& scene) {
    ui::button(scene.levelButtons, "pause", {.anchor = anchor::TopRight, .at = {-edge, -12}}, {.icon = "pause"})
        .clicked.bind(scene.game, &GameMenager::BtnPauzaInGame);

    Button& faster =
        ui::button(scene.levelButtons, "faster", {.anchor = anchor::TopRight, .at = {-edge, -138}, .size = {112, 112}},
                   {.tone = ui::Tone::Blue});
    faster.clicked.bind(scene.game, &GameMenager::FasterTime);
    TimeSkaleText& speed = faster.node().add<TimeSkaleText>();
    // The component gets both the picture and the text, which share the button's face.
    speed.IkonkaDoWylaczenia = ui::image(faster.node(), "fast", {.at = {2, 8}, .size = {68, 68}}).node();
    speed.text = ui::title(faster.node(), fill(8, 4, 8, 20));
}

void addLevelAndWaveNumbers(Node& canvas) {
    Text& level = ui::title(canvas, {.anchor = anchor::TopLeft, .at = {edge + 8, -128}, .size = {340, 76}},
                            {.size = 44, .align = Align::Left});
    level.node().add<KtoryLevel>().Text = level;
    Text& wave = ui::title(canvas, {.anchor = anchor::TopLeft, .at = {edge + 8, -200}, .size = {340, 54}},
                           {.size = 44, .color = ui::gold, .align = Align::Left});
    wave.node().add<KtoraFalaText>().Text = wave;
}

/// Large letters across the sky that are typed in and blown away.
TextPlayer& addBanner(Node& parent, Color color, float height) {
    // Upright screens lift the banner by 350, so the level title goes from 60 to 410 and the wave
    // banner from 210 to 560.
    Text& text = ui::title(parent, {.at = {0, height}, .size = {1000, 170}}, {.size = 130, .color = color});
    ui::whenUpright(text.node(), {.at = {0, height + 350}, .size = {1000, 170}});
    return text.node().add<TextPlayer>();
}

Node& addLevelTitle(GameScene& scene) {
    TextPlayer& player = addBanner(scene.levelCanvas, ui::white, 60);
    Node& node = player.node();
    ResetTextAnimatorOnEnable& typing = node.add<ResetTextAnimatorOnEnable>();
    typing.TextAnimP = player;
    typing.TextFromLoc = "Level";
    typing.KtoryLevel = true;
    ExitTextAnimator& leaving = node.add<ExitTextAnimator>();
    leaving.TextAnimP = player;
    leaving.WylaczPo = 1.4f;
    leaving.Sound = sound(Sfx::Whip);
    scene.game.TextKtoryLewel = node.get<Text>();
    return node;
}

Node& addWaveBanner(Node& canvas) {
    Node& holder = ui::box(canvas, "Wave banner");
    WaveText& wave = holder.add<WaveText>();
    wave.AudioS = sound(Sfx::WaveHorn);
    wave.TextAnimP = addBanner(holder, ui::red, 210);
    // Hands back the text's node and not the holder, so switching the titles off leaves WaveText
    // active on its holder.
    return wave.TextAnimP->node();
}

struct Outcome {
    std::string crown, ribbon, title, hint;
};

Node& addOutcomeTitle(Node& canvas, const Outcome& outcome) {
    // The title's term also serves as the node's name.
    Node& node = ui::box(canvas, outcome.title, {.at = {0, 130}, .size = {820, 420}});
    Pulse& pulse = node.add<Pulse>();
    pulse.throb = 0.03f;
    pulse.stay = 2.2f;
    ui::image(node, outcome.crown, {.anchor = anchor::Top});
    ui::ribbon(node, {.at = {0, -50}, .size = {820, 140}}, {.term = outcome.title, .size = 72}, outcome.ribbon);
    ui::title(node, {.anchor = anchor::Bottom, .size = {960, 70}}, {.term = outcome.hint, .size = 48});
    return node;
}

void addTitles(GameScene& scene) {
    GameMenager& game = scene.game;
    Node& canvas = scene.levelCanvas;
    game.ObiekWinGameText = addOutcomeTitle(canvas, {"hud/crown-won", "ribbon-blue", "SiegeBroken", "PlaceTheRoof"});
    game.KonecGryGameOver = addOutcomeTitle(canvas, {"hud/crown-broken", "ribbon-red", "CastleFallen", "NoOneLeft"});
    game.AudioWinGame = sound(Sfx::Win);
    game.AudioKoniecGameOver = sound(Sfx::GameOver);

    // Comes after the two outcome titles are stored in the game, since the list reads them back
    // from there.
    const std::vector<Ref<Node>> titles{addLevelTitle(scene), addWaveBanner(canvas), game.ObiekWinGameText,
                                        game.KonecGryGameOver};
    for (Ref<Node> title : titles) title->setActive(false);
    // The canvas component gets the same four titles that were just switched off, so a further
    // title needs only a place in this list.
    canvas.add<DisableOnEnable>().ListaDoWylaczenia = titles;
}

}  // namespace

void addHud(GameScene& scene) {
    addQueueStrip(scene);
    addLevelAndWaveNumbers(scene.levelCanvas);
    addProducerStrip(scene);
    addTitles(scene);
    addLevelButtons(scene);
    addLevelPowerUps(scene);
    scene.game.PrefabCoinInGame = siteCoin();
    scene.blockSpawner.spareStartingBlocks = spareStartingBlocks();
    helper().PrefabHitPoints_Red = damageNumber();
}

MojeZasobyNaStart& addStartingBlocks(Node& parent) {
    constexpr Vec2 size{1000, 170};
    Node& node = ui::box(parent, "Starting blocks", {.size = size});
    const ui::Grid icons{.cell = startingBlockCell, .spacing = {12, 0}, .rows = 1, .shrinkToFit = true};
    // Copied from the icon grid with only the cell's height changed, so widths, gaps and shrinking
    // stay alike and each count keeps below its icon. Eight cells take 980 of the 1000; from nine
    // on, both grids have to shrink.
    ui::Grid counts = icons;
    counts.cell.y = startingBlockCountHeight;

    MojeZasobyNaStart& panel = node.add<MojeZasobyNaStart>();
    panel.MojRectTransform = node.get<UiRect>();
    panel.PanetlGrid1 = ui::grid(node, "Icons", {.at = {0, 22}, .size = {size.x, icons.cell.y}}, icons);
    // The rows overlap a little: the icons reach down to -30, and the counts, 66 high around -51,
    // reach up to -18, so the numbers lie over the icons' lower edge.
    panel.PanetlGrid2 = ui::grid(node, "Counts", {.at = {0, -51}, .size = {size.x, counts.cell.y}}, counts);
    panel.IkonkaTloTextPrefab = startingBlockCount();
    panel.IkonkaTloPrefab = makeTemplate("Starting block", [](Node& root) {
        ui::place(root, {.size = startingBlockCell});
        ui::image(root, "panel-parchment", fill());
        addIconEffects(addIcon(root, 12)).LocalMovePoz = {0, 20};
    });
    return panel;
}

Ui_KlockiPanel& addPowerUpPanel(Node& parent) {
    GridLayout& grid = ui::grid(
        parent, "Power-ups", {.anchor = anchor::TopLeft, .at = {edge, -270}, .size = powerUpArea(1, 6)},
        {.cell = powerUpCell, .spacing = powerUpSpacing, .align = Align::Left, .vertical = VerticalAlign::Top});
    // Panel, grid and container are one node, so resizing the panel's node, as addLevelPowerUps()
    // does, resizes the grid.
    Ui_KlockiPanel& panel = grid.node().add<Ui_KlockiPanel>();
    panel.Grid = grid;
    panel.Kontener = grid.node();
    panel.IkonkaTloPrefab = powerUpButton();
    panel.PalecTutorialPref = pointingFinger();
    return panel;
}

Ref<Node> damageNumber() {
    return makeTemplate("Damage number", [](Node& root) {
        ui::place(root, {});
        Text& text = ui::title(root, {.size = {160, 60}}, {.size = 38, .color = Color::hex(0xff6a5a)});
        // The text is a child and not the root itself, so HitPoint can reach it apart from the
        // node it sits on.
        HitPoint& number = root.add<HitPoint>();
        number.PosOffset = 0.45f;
        number.TextM = text;
        number.InSideObj = text.node();
    });
}

Ref<Node> radialProgressBar() {
    return makeTemplate("Radial progress bar", [](Node& root) {
        ui::place(root, {.size = {44, 44}});
        ui::image(root, "circle", fill(), ui::ink);
        Image& progress = ui::image(root, "circle", fill(5), ui::green);
        progress.fill = Image::Fill::Radial;
        // Starts empty. The green circle, inset by 5 on a disc of 44, is 34 across and leaves a
        // dark rim around it.
        progress.fillAmount = 0;
        root.add<ProgresBarRadial>().ImagePrel = progress;
    });
}

}  // namespace oakhallow
