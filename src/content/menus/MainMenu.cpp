/*
 * Assembles the main menu: the map page with its start controls, the store pages, the power-ups,
 * the starting blocks and the bar of tabs. `mainMenuCard` builds them in a fixed order, since
 * later parts look up earlier ones: the blocks' place in the store is sized from the main page's
 * strip, and the enemy preview is told what to make way for once the power-ups exist. `Podstrony`
 * holds the references to the pages and to the alternative places of shared parts. Many places are
 * given twice, for a wide and an upright screen, through `ui::whenUpright`.
 */
#include "content/menus/Menus.h"

#include <array>

#include "castle/Ui_KlockiPanel.h"
#include "content/devtools/DeveloperTools.h"
#include "content/hud/Hud.h"
#include "content/hud/Icons.h"
#include "content/sounds/Sounds.h"
#include "content/store/Store.h"
#include "content/ui/Kit.h"
#include "flow/StronaGlowna.h"
#include "meta/DailyRewards.h"
#include "meta/PodstronaSklepu.h"
#include "meta/StoreWidgets.h"
#include "platform/animation/Animator.h"
#include "ui/DolneButtony.h"
#include "ui/EnemyPreview.h"
#include "ui/MojeZasobyNaStart.h"
#include "ui/MyButtonText.h"
#include "ui/MyGrid.h"
#include "ui/Podstrony.h"
#include "ui/Widgets.h"

namespace oakhallow {

namespace {

struct Tab {
    RodzajPodstrony page;
    const char* name;
    const char* icon;
    const char* term;
};

// This is also the order on the bar from left to right. The row grows with the list: six tabs of
// 176 units take 1056.
constexpr std::array tabs{
    Tab{RodzajPodstrony::StronaGlowna, "map", "castle", "TabMap"},
    Tab{RodzajPodstrony::MaterialyBud, "walls", "bricks", "TabWalls"},
    Tab{RodzajPodstrony::CastleDefence, "defences", "tower", "TabDefences"},
    Tab{RodzajPodstrony::CombatUnits, "units", "helmet", "TabUnits"},
    Tab{RodzajPodstrony::PowerUps, "power-ups", "bomb", "TabPowerUps"},
    Tab{RodzajPodstrony::SalaBalowa, "ballroom", "princess", "TabBallroom"},
};
constexpr Vec2 tabSize{176, 170};
// Room the store leaves for the power-ups. Their column at the left edge ends at 16 + 124 = 140
// units, inside these 156.
constexpr float powerUpRoom = 156;
constexpr float supplyRoom = 160;
constexpr Vec2 enemyCell{86, 100};
// Along an edge the size is added to the parent's, so a width of -920 means that much narrower:
// 1000 units in a card 1920 wide.
constexpr Place besideCounters{.anchor = anchor::TopEdge, .at = {-310, -8}, .size = {-920, 124}};

/// Shows one node exactly while another is switched off.
class StandIn : public Component {
public:
    Ref<Node> original, substitute;

private:
    // Running late in the frame picks up a switch made earlier in the same frame. `activeSelf`
    // leaves the parents out, so hiding the whole page does not count as the original being off.
    void onLateFrame() override { substitute->setActive(!original->activeSelf()); }
};

Ui_DostepneText& addMark(Node& tab, Vec2 at, float size, Color color, const std::string& sign) {
    const ui::Badge badge = ui::badge(tab, {.at = at, .size = {size, size}}, color, sign);
    badge.node.setActive(false);
    Ui_DostepneText& mark = badge.node.add<Ui_DostepneText>();
    mark.Text = badge.text;
    return mark;
}

// The layers from back to front are dots, square, disc, icon, lock, name and marks. The toggle
// keeps references to the ones it changes, while the icon goes to the button as its target
// graphic.
UI_MyToglgleBtn& addTab(Node& bar, const Tab& tab, float x) {
    constexpr Vec2 middle{0, 22};
    Node& node = ui::box(bar, tab.name, {.at = {x, 4}, .size = tabSize});
    UI_MyToglgleBtn& toggle = node.add<UI_MyToglgleBtn>();
    toggle.RodzajPodstrony = tab.page;
    toggle.SelectedColor = ui::gold;
    toggle.UnSelectedColor = Color::hex(0xe9d2a4);
    toggle.AudioClick = sound(Sfx::Click);
    // Goes from 0 past the goal to 1.12 at 0.6, then settles at 1, which gives a small bounce.
    toggle.AnimCurve = {{0, 0, 4}, {0.6f, 1.12f, 0}, {1, 1, 0}};
    toggle.KropkiBoki = ui::image(node, "menus/tab-dots", {.at = middle, .size = {176, 32}}).node();
    toggle.KropkiBoki->setLocalScale(0);
    toggle.Kwadrat = ui::image(node, "menus/tab-square", {.at = middle, .size = {114, 114}}).node();
    toggle.BtnTloKolo = ui::image(node, "disc", {.at = middle, .size = {116, 116}}, toggle.UnSelectedColor);
    Image& icon = ui::image(node, tab.icon, {.at = middle + Vec2{0, 3}, .size = {84, 84}});
    toggle.IkonkaKludki = ui::image(node, "lock", {.at = middle + Vec2{0, 3}, .size = {66, 66}}, Color::hex(0xc9bfc4));
    toggle.IkonkaKludki->look.saturation = 0.25f;
    toggle.IkonkaKludki->node().setActive(false);
    ui::title(node, {.at = {0, -52}, .size = {tabSize.x - 18, 40}}, {.term = tab.term, .size = 30, .color = ui::cream});

    toggle.DostepnyYelow = addMark(node, {52, 66}, 50, Color::hex(0xf5a623), "!");
    toggle.DostepnyBlue = addMark(node, {-52, 66}, 40, ui::blue, "+");
    toggle.DostepneRzeczyDoOdebrania = addMark(node, {56, 0}, 42, ui::white, "");
    ui::image(toggle.DostepneRzeczyDoOdebrania->node(), "check", fill(5));

    // The toggle has its own sound and motion.
    ui::veil(node, Color::clear());
    Button& button = node.add<Button>();
    button.targetGraphic = icon;
    Btn_Dol& opener = node.add<Btn_Dol>();
    opener.JakaPodstona = tab.page;
    button.clicked.bind(opener, &Btn_Dol::OnClick);
    return toggle;
}

void buildBottomBar(Node& root) {
    ui::place(root, {.anchor = anchor::BottomEdge, .size = {0, ui::bottomBarHeight}});
    // The wood runs 40 units past the sides and the bottom, so no border shows there, and starts
    // 26 below the bar's top, so the tabs can stand out above it.
    ui::panel(root, fill(-40, 26, -40, -40), ui::Panel::Wood);
    DolneButtony& bar = root.add<DolneButtony>();
    // Centres the row: with six tabs the first is at -176 × 5 / 2 = -440, followed by -264, -88,
    // 88, 264 and 440.
    float x = -tabSize.x * (tabs.size() - 1) / 2;
    for (const Tab& tab : tabs) {
        bar.AllButtons.emplace_back(addTab(root, tab, x));
        x += tabSize.x;
    }
}

Ref<Node> enemyIcon() {
    return makeTemplate("Enemy icon", [](Node& root) {
        ui::place(root, {.size = enemyCell});
        addIcon(root, 8);
        root.add<UI_Text>().textObj = ui::title(root, {.anchor = anchor::BottomRight, .at = {-2, -8}, .size = {70, 44}},
                                                {.size = 36, .align = Align::Right});
    });
}

Ref<Node> waveWindow() {
    return makeTemplate("Wave window", [](Node& root) {
        ui::place(root, {.size = enemyCell});
        ui::image(root, "panel-outlined", fill(-10, -2, -10, -8), Color::hex(0xf7c9b4));
        GridLayout& grid = ui::grid(root, "Enemies", fill(), {.cell = enemyCell, .rows = 1});
        MyGrid& sizer = grid.node().add<MyGrid>();
        sizer.Grid = grid;
        // The sizer gets the rectangle of the whole window and not the grid's own. Grid and
        // outlined panel both fill that root, so they follow its size.
        sizer.RecTrOfGrid = root.get<UiRect>();
        PanelGridWrogow& window = root.add<PanelGridWrogow>();
        window.IkonkaTloPrefab = enemyIcon();
        window.MyGridSkr = sizer;
    });
}

/// The waves of the stage, under the counters. Where the power-ups take a second row, as at 4:3, the preview gives way
/// to it and shrinks into the room on its right.
void addEnemyPreview(Node& controls) {
    Node& area = ui::box(controls, "Enemy preview area",
                         {.anchor = anchor::centredOn(0.5f, 1), .at = {0, -190}, .size = {1140, 110}});
    ui::whenUpright(area, {.anchor = anchor::centredOn(0.5f, 0.5f), .at = {0, 690}, .size = {1000, 110}});
    RowLayout& waves = ui::row(area, "Enemy preview", fill(), 30);
    // What it makes way for is not built yet; `mainMenuCard` sets `obstacle` once the power-ups
    // exist.
    waves.node().add<MakesWayFor>().gap = 24;
    waves.shrinkToFit = true;
    ui::image(waves.node(), "swords", {.size = {84, 84}});
    waves.node().add<UI_PanelWrogow>().PanelGridWindowPrefab = waveWindow();
}

/// The player's power-ups: a row left of the counters on the map, and a column at the left edge in the store. On an
/// upright screen they are always a row under the counters. They keep their size: where the row is short, as at 4:3,
/// it goes on in a second row, left of the enemy preview.
Node& addResources(Node& card, Podstrony& pages) {
    constexpr Vec2 row{780, 124};
    constexpr Place underCounters{.anchor = anchor::Top, .at = {0, -140}, .size = row};
    pages.resourcesOnMap = ui::box(card, "Resources on map", besideCounters);
    ui::whenUpright(*pages.resourcesOnMap, underCounters);
    // The same room turned on its side: 124 wide and 780 high.
    pages.resourcesInStore =
        ui::box(card, "Resources in store", {.anchor = anchor::TopLeft, .at = {16, -140}, .size = {row.y, row.x}});
    ui::whenUpright(*pages.resourcesInStore, underCounters);

    pages.PanelTopNaZasoby = ui::box(*pages.resourcesOnMap, "Resources of any page");
    pages.PanelBottomNaZasoby = ui::box(*pages.resourcesOnMap, "Resources of the main page");
    pages.Zasoby = ui::box(*pages.PanelTopNaZasoby, "Resources");
    GridLayout& grid = *addPowerUpPanel(*pages.Zasoby).Grid;
    grid.spacing = {12, 6};
    ui::place(grid.node());
    // The grid is returned rather than the box around it, as it is the grid that the enemy preview
    // has to make way for.
    return grid.node();
}

/// Where the starting blocks stand over a store page: left of the counters, or under the power-ups when upright.
void addSupplyInStore(Node& card, Podstrony& pages, const StronaGlowna& main) {
    const Node& strip = main.mojeZasobyNaStart->node();
    pages.supplyOnMap = strip.parent();
    // The result is the inner node, made for the strip's size. The area around it is its parent,
    // so it is the parent that gets the upright place below.
    pages.supplyInStore = ui::fitted(card, besideCounters, strip.get<UiRect>()->size());
    ui::whenUpright(*pages.supplyInStore->parent(),
                    {.anchor = anchor::TopEdge, .at = {0, -ui::topBarHeight - powerUpRoom}, .size = {-40, supplyRoom}});
}

/// The start button, and in its place on any other island the way back to the current one.
void addStartButton(Node& controls, StronaGlowna& page, Podstrony& pages) {
    constexpr Vec2 size{420, 126};
    Node& place =
        ui::box(controls, "Start place", {.anchor = anchor::centredOn(0.5f, 0), .at = {0, 248}, .size = size});
    ui::whenUpright(place, {.at = {0, -640}}, 1.35f);
    page.BtnStart = ui::twoLineButton(place, "start", {.size = size}, {.term = "StartLevel", .size = 62});
    page.BtnStart->button->clicked.bind(page, &StronaGlowna::StartGame);

    Button& back =
        ui::button(place, "current-stage", {.size = size}, {.tone = ui::Tone::Blue, .term = "ToTheKing", .size = 50});
    back.clicked.bind(pages, &Podstrony::WlaczStroneGlowna);
    // It sits on the shared parent, which it does not switch, so it keeps running whichever button
    // is off.
    StandIn& standIn = place.add<StandIn>();
    standIn.original = page.BtnStart->node();
    standIn.substitute = back.node();
}

StronaGlowna& addMainPage(Node& card, Podstrony& pages) {
    Node& node = ui::box(card, "Main page");
    node.add<PodstronaSklepu>().RodzajPodstrony = RodzajPodstrony::StronaGlowna;
    StronaGlowna& page = node.add<StronaGlowna>();
    addLevelMap(page);

    // Just over the start button: the line of its counts clears the button's top.
    Node& strip = ui::box(node, "Supply", {.anchor = anchor::Bottom, .at = {0, 398}});
    ui::whenUpright(strip, {.at = {0, -400}});
    page.mojeZasobyNaStart = addStartingBlocks(strip);

    // The map and the starting blocks stay outside this box, so whatever is done to the nodes in
    // `DoWylaczeniaGdyLewelNabijany` leaves them alone.
    Node& controls = ui::box(node, "Controls");
    page.DoWylaczeniaGdyLewelNabijany.emplace_back(controls);
    addEnemyPreview(controls);
    addStartButton(controls, page, pages);
    return page;
}

}  // namespace

Ref<Node> mainMenuCard() {
    return makeTemplate("Main menu", [](Node& root) {
        ui::place(root);
        Podstrony& pages = root.add<Podstrony>();
        pages.PalentTutorialPref = pointingFinger();
        root.add<UI_DailyRewardsSpamer>();
        ui::backdrop(root);

        StronaGlowna& main = addMainPage(root, pages);
        pages.StronaGlownaObj = main.node();
        Node& store = ui::box(root, "Store", fill(powerUpRoom, ui::topBarHeight, 12, ui::bottomBarHeight));
        // When upright, the power-ups (156) and the starting blocks (160) are stacked under the
        // top bar, so the store begins 316 units below it.
        ui::whenUpright(store, fill(0, ui::topBarHeight + powerUpRoom + supplyRoom, 0, ui::bottomBarHeight));
        pages.WszystkiePodstrony = addStorePages(store);
        // Has to follow the assignment, which replaces the whole list. The main page thus comes
        // last in it.
        pages.WszystkiePodstrony.push_back(main.node().get<PodstronaSklepu>());

        addSupplyInStore(root, pages, main);
        // Looks up the preview that `addMainPage` built, so that call must have come first.
        main.node().getInChildren<MakesWayFor>()->obstacle = addResources(root, pages);

        Node& controls = ui::box(root, "Controls");
        main.DoWylaczeniaGdyLewelNabijany.emplace_back(controls);
        buildBottomBar(controls.addChild("Bottom bar"));
        ui::button(controls, "settings", {.anchor = anchor::centredOn(1, 1), .at = {-76, -68}},
                   {.tone = ui::Tone::Blue, .icon = "settings"})
            .clicked.bind(pages, &Podstrony::WlaczSetingsy);
        addDeveloperPage(controls, pages);
    });
}

// One builder makes both the bar inside the menu and this separate template, so a change to the
// tabs reaches both.
Ref<Node> bottomBar() { return makeTemplate("Bottom bar", buildBottomBar); }

Ref<Node> pointingFinger() {
    return makeTemplate("Pointing finger", [](Node& root) {
        static const AnimationSet tapping{
            {{.name = "Tap",
              .seconds = 0.8f,
              .loop = true,
              .tracks = {{"Hand", Channel::Y, swing(0, -34)}, {"Hand", Channel::Scale, swing(0.9f, 1.05f)}}}}};
        ui::place(root, {});
        // It comes from above, as much of what it points at lies on the bottom edge.
        Node& arm = ui::box(root, "Arm", {});
        arm.setLocalRotation(150);
        // The pivot is on the picture's top edge, 0.35 of the way across, so scaling keeps that
        // point in place. As the arm is turned by 150 degrees, the track's -34 draws the hand
        // about 29 units up, away from the target, and back. The name is the one the tracks look
        // for.
        ui::image(arm, "finger", {.anchor = {.pivot = {0.35f, 1}}, .at = {0, -16}}).node().name = "Hand";
        root.add<Animator>(tapping);
    });
}

}  // namespace oakhallow
