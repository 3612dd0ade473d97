// The four store pages: a board that presents the selected item, over a shelf with all of the page's items.

#include "content/hud/Icons.h"
#include "content/sounds/Sounds.h"
#include "content/store/Store.h"
#include "content/ui/Kit.h"
#include "meta/ItemPanels.h"
#include "meta/PodstronaSklepu.h"
#include "meta/StoreWidgets.h"
#include "meta/UI_IkonEfekt.h"
#include "meta/UI_PodBigObrazek.h"
#include "ui/Ikonka.h"
#include "ui/MyButtonText.h"
#include "ui/Widgets.h"

namespace oakhallow {
namespace {

using ui::Tone;

// The board of 560 and the shelf of 170 fill this height with 10 to spare; in the upright size
// they take 1056 and 690 with 14 to spare. A change to one of them has to fit the others.
constexpr Vec2 widePage{1480, 740};
constexpr Vec2 uprightPage{1040, 1760};
constexpr Vec2 buttonSize{340, 140};
constexpr Vec2 shelfCell{120, 120};
constexpr Color tokenColor = Color::hex(0x3fc9b8);

Ref<Node> smallIcon() {
    return makeTemplate("StoreIcon", [](Node& root) {
        ui::place(root, {.size = shelfCell});
        root.add<Image>();
        ui::image(root, "panel-parchment", fill());
        Ikonka& icon = addIcon(root, 12);
        // The marks share one place and cover one another, so just one can be seen properly at a
        // time. They stick out of the cell by 6 units at the right and 8 at the top.
        const auto mark = [&](const std::string& picture) -> Node& {
            return ui::image(root, picture, {.anchor = anchor::TopRight, .at = {6, 8}, .size = {46, 46}}).node();
        };
        icon.IkoDostepna = mark("arrow-up");
        icon.IkoDostepna2 = mark("gift");
        icon.IkoDostepna3_Zegar = mark("clock");
        const ui::Badge owned =
            ui::badge(root, {.anchor = anchor::BottomRight, .at = {6, -6}, .size = {46, 46}}, ui::blue);
        icon.IleTegoMam = owned.node.add<UI_ileTegoMam>();
        icon.IleTegoMam->TextMP = owned.text;
    });
}

Ref<Node> selectionFrame() {
    return makeTemplate("StoreSelection", [](Node& root) {
        ui::place(root, {.size = shelfCell});
        // The negative margin makes the frame 144 units wide around a cell of 120, so that its rim
        // shows outside the icon drawn over it.
        ui::image(root, "frame-selected", fill(-12));
    });
}

Ref<Node> bigIcon() {
    return makeTemplate("StoreBigIcon", [](Node& root) {
        ui::place(root);
        addIconEffects(addIcon(root));
    });
}

Ref<Node> statRow(const std::string& term, const std::string& picture) {
    return makeTemplate(term, [&](Node& root) {
        ui::place(root);
        ui::image(root, "panel-dark", fill());
        ui::image(root, picture, {.anchor = anchor::Left, .at = {12, 0}, .size = {52, 52}});
        ui::label(root, fill(78, 4, 220, 4), {.term = term, .size = 32, .color = ui::cream, .align = Align::Left});
        // The value takes 196 + 24 = 220 units at the right, which is the margin that the label
        // keeps free there. Widen one and the other has to follow, or long terms run into the
        // numbers.
        const Place value{.anchor = anchor::Right, .at = {-24, 0}, .size = {196, 60}};
        root.add<StatsInfo>().TextIle = ui::title(root, value, {.size = 44, .color = ui::gold, .align = Align::Right});
    });
}

void addShelf(Node& sheet, PodstronaSklepu& page) {
    Node& shelf = ui::panel(sheet, {.anchor = anchor::BottomEdge, .size = {0, 170}}, ui::Panel::Wood);
    ui::whenUpright(shelf, {.anchor = anchor::BottomEdge, .size = {0, 690}});
    // Both grids get the same place, cell and spacing, so a spot in one lies exactly over the same
    // spot in the other. On a wide shelf eleven cells take 11 x 120 + 10 x 10 = 1420 of the 1440
    // units; upright, four by three take 510 x 384 of 540 x 390, enlarged 1.6 times.
    const auto cells = [&](const std::string& name) -> GridLayout& {
        GridLayout& grid =
            ui::grid(shelf, name, {.at = {0, 4}, .size = {1440, 130}}, {.cell = shelfCell, .spacing = {10, 12}});
        ui::whenUpright(grid.node(), {.at = {0, 4}, .size = {540, 390}}, 1.6f);
        return grid;
    };
    GridLayout& frames = cells("Frames");
    // With its layout off the grid does not pull its children into cells, so the selection frame
    // can stand behind an icon other than the first.
    frames.setEnabled(false);
    page.PanetlTloSelected = frames.node();
    page.IkoTloSelected = selectionFrame();
    page.PanelGridSklepu = cells("Icons").node();
    page.IkonkaTloPrefab = smallIcon();
}

void addDescription(Node& board) {
    // The alcove ends at 52 + 440 = 492 and the buttons begin at 1480 - 220 - 175 = 1085, so 516
    // to 1076 fits between them. Upright, the text moves below both.
    Node& info = ui::box(board, "Info", {.anchor = anchor::Left, .at = {516, 0}, .size = {560, 470}});
    ui::whenUpright(info, {.anchor = anchor::Bottom, .at = {0, 44}, .size = {920, 450}});

    UI_Opis& words = info.add<UI_Opis>();
    words.Tytul = words.Opis = true;
    words.Text = ui::title(info, {.anchor = anchor::TopEdge, .size = {0, 84}}, {.size = 64, .color = ui::gold});
    words.TextOpis = ui::label(info, {.anchor = anchor::TopEdge, .at = {0, -90}, .size = {0, 130}},
                               {.size = 35, .vertical = VerticalAlign::Top});

    Ui_Stats& stats = info.add<Ui_Stats>();
    // Three rows take 3 x 70 + 2 x 8 = 226 of the 230 units. Rows gather at the bottom, so a short
    // list leaves its gap above itself.
    stats.Grid = ui::grid(info, "Stats", {.anchor = anchor::Bottom, .size = {560, 230}},
                          {.cell = {560, 70}, .spacing = {0, 8}, .columns = 1, .vertical = VerticalAlign::Bottom});
    stats.Grid->setEnabled(false);
    stats.Kontener = stats.Grid->node();
    stats.P_StatsHealth = statRow("StatHealth", "heart");
    stats.P_StatsDamage = statRow("StatDamage", "sword");
    stats.P_StatsRange = statRow("StatRange", "range");
    stats.P_SelfGenerating = statRow("StatSelfGeneration", "bricks");
    stats.P_StatsProductionTime = statRow("StatProductionTime", "clock");
    stats.UnlockSound = sound(Sfx::Unlock);
}

Ref<Node> productIcon() {
    return makeTemplate("StoreProduct", [](Node& root) {
        ui::place(root);
        ui::image(root, "panel-parchment", fill());
        ui::image(root, "hammer", {.anchor = anchor::BottomRight, .at = {12, -10}, .size = {44, 44}});
        addIcon(root, 10);
    });
}

void addLevel(Node& alcove, UI_PodBigObrazek& view) {
    Node& plate = ui::image(alcove, "panel-dark", {.anchor = anchor::Bottom, .at = {0, -18}, .size = {400, 76}}).node();
    view.TextKtoryLevel = ui::title(plate, fill(20, 4, 20, 4), {.size = 52});

    view.PrelUpgradeToken =
        addProgressBar(plate, {.anchor = anchor::Right, .at = {-12, 0}, .size = {170, 52}}, tokenColor);
    Node& bar = view.PrelUpgradeToken->node();
    // The token covers the bar's first 60 - 36 = 24 units, which is why the number in the bar
    // starts at 24.
    ui::image(bar, "token", {.anchor = anchor::Left, .at = {-36, 0}, .size = {60, 60}});
    view.TextIlePotrzebaTokenow = ui::title(bar, fill(24, 2, 10, 2), {.size = 36});
    // Centred 120 left of the bar's edge, this text ends 40 units before it, just short of the
    // token at 36. As the bar's child it is hidden along with it.
    const Place beside{.anchor = anchor::centredOn(0, 0.5f), .at = {-120, 0}, .size = {160, 64}};
    view.TextNadPreloaderem = ui::title(bar, beside, {.size = 44});
}

// Children are drawn in the order they are added, so the rays lie behind the big icon and the lock
// over it. `page.My_UI_PodBigObrazek` must be set before this call, because the level's fields
// belong to that view.
void addAlcove(Node& board, PodstronaSklepu& page) {
    Node& alcove =
        ui::image(board, "store/alcove", {.anchor = anchor::Left, .at = {52, 12}, .size = {440, 440}}).node();
    ui::whenUpright(alcove, {.anchor = anchor::TopLeft, .at = {56, -56}}, 1.1f);
    ui::rays(alcove, {.at = {0, 10}, .size = {420, 420}}, ui::white.withAlpha(0.55f));

    page.PanelForBigIkon = ui::box(alcove, "BigIcon", {.at = {0, 10}, .size = {310, 310}});
    page.IkonkaPivDolTloPrefab = bigIcon();
    page.IkonkaLock = ui::image(alcove, "lock", {.at = {0, -50}, .size = {150, 150}}).node();

    UI_Resid_CoProdukuje& products = alcove.add<UI_Resid_CoProdukuje>();
    products.KontGrid = ui::grid(alcove, "Products", {.anchor = anchor::TopRight, .at = {-22, -18}, .size = {400, 96}},
                                 {.cell = {96, 96}, .spacing = {14, 0}, .align = Align::Right})
                            .node();
    products.IkonkaTloPrefab = productIcon();
    addLevel(alcove, *page.My_UI_PodBigObrazek);
}

// The button gets no words here. Its size equals the grid's cell, because its lines are measured
// from that size when it is built.
MyButtonText& addButton(Node& parent, const std::string& name, Tone tone) {
    return ui::twoLineButton(parent, name, {.size = buttonSize}, {.tone = tone, .size = 58});
}

void addCountdown(Node& buttons, UI_PodBigObrazek& view) {
    MyButtonText& countdown = addButton(buttons, "countdown", Tone::Wood);
    countdown.button->interactable = false;
    // The builder hides the upper line when it gets no term for it, so it is switched on here,
    // above the bar.
    countdown.KontGora->setActive(true);
    view.Btn_WTrakcieProdukcji = countdown;
    view.PrelProdukcja = addProgressBar(countdown.node(), {.at = {0, -16}, .size = {280, 44}}, ui::green);
}

// The box is the grid's child, not the button, so the button and its badge share one cell and can
// be hidden together.
void addUseButton(Node& buttons, UI_PodBigObrazek& view) {
    view.IleTegoMamKontener = ui::box(buttons, "Owned", {.size = buttonSize});
    view.Btn_Add = addButton(*view.IleTegoMamKontener, "use", Tone::Blue);
    view.Btn_Add->TextUp->node().setActive(false);  // The badge shows the count.
    // Without height the empty upper line takes no room in the column, even if it is switched on
    // later, and the middle line stays near the centre.
    view.Btn_Add->KontGora->get<UiRect>()->setHeight(0);
    const ui::Badge owned =
        ui::badge(*view.IleTegoMamKontener, {.anchor = anchor::centredOn(1, 1), .at = {-26, -30}, .size = {84, 84}});
    owned.text.style.size = 38;
    view.IletegoMamKolkoKonterner = owned.node;
    view.IleTegoMamText = owned.text;
}

void addButtons(Node& board, UI_PodBigObrazek& view, bool paysInGems) {
    // Three buttons take 3 x 140 + 2 x 16 = 452 of the 470 units; a fourth would need 608, so the
    // grid is allowed to shrink them.
    view.MyGridLayoutGroup =
        ui::grid(board, "Buttons", {.anchor = anchor::centredOn(1, 0.5f), .at = {-220, 0}, .size = {350, 470}},
                 {.cell = buttonSize, .spacing = {0, 16}, .shrinkToFit = true});
    Node& buttons = view.MyGridLayoutGroup->node();
    ui::whenUpright(buttons, {.anchor = anchor::centredOn(1, 1), .at = {-250, -305}, .size = {380, 500}});
    view.Btn1 = addButton(buttons, "upgrade", Tone::Gold);
    view.Btn2 = addButton(buttons, paysInGems ? "buy" : "produce", paysInGems ? Tone::Violet : Tone::Gold);
    addCountdown(buttons, view);
    view.Btn_Boost = addButton(buttons, "boost", Tone::Violet);
    view.Btn_Green = addButton(buttons, "collect", Tone::Green);
    addUseButton(buttons, view);
}

PodstronaSklepu& addPage(Node& area, const std::string& name, RodzajPodstrony which, StoreItem::Rodzaj kind) {
    Node& root = ui::box(area, name);
    // Switched off first, so that the page is not active while its parts are still being added.
    root.setActive(false);
    PodstronaSklepu& page = root.add<PodstronaSklepu>();
    page.RodzajPodstrony = which;
    page.RodzajSklepu = kind;

    Node& sheet = ui::fitted(root, fill(8, 4, 8, 18), widePage, 1.15f);
    ui::whenUpright(sheet, {.size = uprightPage});
    addShelf(sheet, page);

    Node& board = ui::panel(sheet, {.anchor = anchor::TopEdge, .size = {0, 560}}, ui::Panel::Framed);
    ui::whenUpright(board, {.anchor = anchor::TopEdge, .size = {0, 1056}});
    UI_PodBigObrazek& view = board.add<UI_PodBigObrazek>();
    // The page and its view point at each other. Both links have to be in place before
    // `addAlcove`, which reaches the view through the page.
    view.MojaPodstronaSklepu = page;
    view.AudioUpgrade = sound(Sfx::Upgrade);
    view.AudioUpgrade2 = sound(Sfx::Purchase);
    page.My_UI_PodBigObrazek = view;
    addDescription(board);
    addButtons(board, view, kind == StoreItem::Rodzaj::PowerUps);
    addAlcove(board, page);  // Last, so that copies of the big icon fly over the rest.
    return page;
}

}  // namespace

std::vector<Ref<PodstronaSklepu>> addStorePages(Node& area) {
    using Kind = StoreItem::Rodzaj;
    // A braced list is evaluated from left to right, so the pages join `area` in the order in
    // which they are returned.
    return {addPage(area, "Walls", RodzajPodstrony::MaterialyBud, Kind::MatBudowlane),
            addPage(area, "Defences", RodzajPodstrony::CastleDefence, Kind::CastleDefence),
            addPage(area, "Units", RodzajPodstrony::CombatUnits, Kind::CombatUnits),
            addPage(area, "PowerUps", RodzajPodstrony::PowerUps, Kind::PowerUps)};
}

}  // namespace oakhallow
