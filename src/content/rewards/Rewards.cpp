/*
 * Builds the templates for everything that shows a reward: the reward card, the chest screen, the
 * daily calendar and the bar with the chest's progress. The chest screen and the calendar both use
 * the card from rewardCard, and both get their flight targets, a power-up tray and a copy of the
 * bottom bar, from addDestinations. Chests are put together from the same sprite parts for icons,
 * pictures and the animated view, so the part names and chest measures at the top are shared by
 * all three. The builders only create nodes and fill the components' fields; parts that a
 * component reveals later start out hidden.
 */
#include "content/rewards/Rewards.h"

#include "castle/Ui_KlockiPanel.h"
#include "content/characters/Characters.h"
#include "content/effects/Effects.h"
#include "content/hud/Hud.h"
#include "content/hud/Icons.h"
#include "content/menus/Menus.h"
#include "content/sounds/Sounds.h"
#include "content/store/Store.h"
#include "content/ui/Kit.h"
#include "effects/Pulse.h"
#include "meta/DailyRewards.h"
#include "meta/StoreWidgets.h"
#include "meta/UI_DanieNagrody.h"
#include "meta/UI_IkonEfekt.h"
#include "meta/UI_Nagroda.h"
#include "meta/UI_RewardBar.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/canvas/Layout.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/IconFitting.h"
#include "ui/MyButtonText.h"
#include "ui/Widgets.h"

namespace oakhallow {
namespace {

using enum Channel;

/// The part of the parent between these fractions of its width and height.
constexpr Place span(float left, float bottom, float right, float top) {
    // The arguments run left, bottom, right, top, unlike those of ui::fill, whose second is the
    // top margin. On a card of 200 by 200, span(0.1f, 0.27f, 0.9f, 0.94f) covers 20 to 180 across
    // and 54 to 188 up.
    return {.anchor = {{left, bottom}, {right, top}}};
}

Node& hidden(Node& node) {
    node.setActive(false);
    return node;
}

// Chests are drawn in world units, standing on their origin.

constexpr Vec2 chestSize{3.1f, 2.8f};
// Height at which both the closed and the open lid are attached, and from which the confetti
// bursts.
constexpr float lidHeight = 1.33f;

// Chest::Rare with "lid" gives "rewards/chest-rare#lid". The names are indexed by the enum's
// value, so its order must match theirs, and a new kind of chest needs a name here.
std::string chestArt(Chest chest, const char* part) {
    constexpr const char* names[] = {"common", "rare", "epic"};
    return fmt::format("rewards/chest-{}#{}", names[static_cast<int>(chest)], part);
}

// The part's name serves both as the picture's name and as the node's, and the tracks in
// chestAnimation find the nodes by it. Renaming a part means changing all three.
void addChestPart(Node& body, Chest chest, const char* part, float height) {
    addSprite(body.addChild(part, {0, height}), chestArt(chest, part)).look.lit = false;
}

void addClosedChest(Node& body, Chest chest) {
    addChestPart(body, chest, "base", 0);
    addChestPart(body, chest, "lid", lidHeight);
}

Ref<Node> chestIcon(Chest chest) {
    return makeTemplate(chestArt(chest, "icon"), [chest](Node& root) {
        // A tenth more than the chest's width, 3.1 * 1.1 = 3.41, which leaves a margin at the
        // sides.
        root.add<SetDzielnikUiSkaleTo>().Dzielnik = chestSize.x * 1.1f;
        // A chest stands on its origin, so it is lowered by half its height, 1.4, to be centred on
        // the icon's middle.
        addClosedChest(root.addChild("Middle").addChild("Chest", {0, -chestSize.y / 2}), chest);
    });
}

Ref<Node> packIcon(const std::string& art) {
    return makeTemplate(art, [&](Node& root) {
        root.add<SetDzielnikUiSkaleTo>().Dzielnik = 1.1f;
        addSprite(root.addChild("Pack"), art).look.lit = false;
    });
}

Ref<Node> cardIconFrame() {
    return makeTemplate("Reward icon", [](Node& root) {
        ui::place(root);
        addIconEffects(addIcon(root)).LocalMovePoz = {0, 30};
    });
}

// A second face for the same card, covering it from edge to edge and hidden until it is needed. It
// has to be added after the ordinary picture and text in order to lie over them.
void addTokenFace(UI_Nagroda& card) {
    Node& face = hidden(ui::image(card.node(), "rewards/card-token", fill()).node());
    card.TloKartyTooken = face;
    card.PanelForTooken = ui::box(face, "Item", span(0.06f, 0.44f, 0.56f, 0.94f));
    ui::image(face, "token", span(0.6f, 0.66f, 0.9f, 0.93f));
    card.TextIleTockenow = ui::title(face, span(0.55f, 0.45f, 0.95f, 0.7f), {.size = 44});
    card.TextNadPreloaderem = ui::label(face, span(0.06f, 0.29f, 0.94f, 0.45f), {.size = 28});
    card.PrelUpgradeToken = addProgressBar(face, span(0.08f, 0.09f, 0.92f, 0.29f), ui::green);
    // Fastened to the right end of the bar's PrelRect, so the marker moves along when that
    // rectangle changes its width.
    card.KoniecPrel = ui::box(card.PrelUpgradeToken->PrelRect->node(), "End", {.anchor = anchor::Right});
    card.TextIlePotrzebaTokenow = ui::title(card.PrelUpgradeToken->node(), fill(), {.size = 28});
    card.PartIskry = addParticles(face, Particles::Sparks, 90);
}

// The chest screen

const AnimationSet& chestAnimation() {
    // clang-format off
    static const AnimationSet set{{
        {.name = "Idle", .seconds = 1.6f, .loop = true,
         .tracks = {{"Body", ScaleY, {{0, 1}, {0.5f, 1.04f}, {1, 1}}}, {"open-lid", Shown, {{0, 0}}}}},
        {.name = "Puknij", .seconds = 0.35f, .next = "Idle",
         .tracks = {{"Body", Angle, {{0, 0}, {0.2f, 8}, {0.5f, -6}, {0.8f, 2}, {1, 0}}},
                    {"Body", ScaleY, {{0, 1}, {0.15f, 0.85f}, {0.5f, 1.1f}, {1, 1}}},
                    {"lid", Y, {{0, 0}, {0.35f, 0.16f}, {0.7f, 0}}}, {"open-lid", Shown, {{0, 0}}}}},
        {.name = "OpenBox", .seconds = 1.3f,
         .tracks = {{"Body", Angle, {{0, 0}, {0.08f, 5}, {0.16f, -5}, {0.24f, 6}, {0.32f, -6}, {0.4f, 7}, {0.48f, -7}, {0.56f, 0}}},
                    {"Body", ScaleY, {{0, 1}, {0.6f, 0.78f}, {0.7f, 1.2f}, {0.85f, 0.95f}, {1, 1}}},
                    {"Body", ScaleX, {{0, 1}, {0.6f, 1.12f}, {0.7f, 0.92f}, {1, 1}}},
                    {"lid", Shown, {{0, 1}, {0.65f, 0}}}, {"open-lid", Shown, {{0, 0}, {0.65f, 1}}}},
         .events = {{0.65f, "Burst"}}},
    }};
    // clang-format on
    return set;
}

// Builds one chest with its animator, effects and sound, hidden. The chest screen calls this once
// for each kind and puts them all on the same spot, so no more than one should be shown at a time.
Skrzynia& addChestView(Node& screen, Chest chest) {
    Node& view = hidden(screen.addChild("Chest", {0, -300}));
    // The chest's parts are measured in world units; this scale brings them to the size of the
    // canvas around them.
    view.setLocalScale(artPixelsPerUnit);
    Node& body = view.addChild("Body");
    // Both lids are present from the start, and the Shown tracks of the clips decide which of them
    // is seen.
    addChestPart(body, chest, "open-lid", lidHeight);
    addClosedChest(body, chest);

    auto& animator = view.add<Animator>(chestAnimation());
    // "Mouth" hangs on the view and not on "Body", so the burst does not tilt or stretch with the
    // shaking chest.
    animator.on("Burst", addParticles(view.addChild("Mouth", {0, lidHeight}), Particles::Confetti, 2),
                &ParticleSystem::play);
    auto& creak = view.add<PlayAudioEvent_>();
    creak.Sound = sound(Sfx::ChestOpen);
    // A second listener on the same event, which keeps the sound in step with the lid and the
    // confetti.
    animator.on("Burst", creak, &PlayAudioEvent_::PlayS);

    auto& shown = view.add<Skrzynia>();
    shown.KontCalosc = view;
    return shown;
}

Ref<Node> emptySlot() {
    return makeTemplate("Reward slot", [](Node& root) {
        ui::place(root, {.size = {200, 200}});
        ui::image(root, "rewards/slot", fill());
    });
}

/// Where a tray of power-ups stands, and how many buttons it holds across and down.
struct TrayShape {
    Place place;  ///< Without its size, which the buttons give.
    int columns, rows;
};

/// Power-ups fly into a tray of their own, clear of the cards, the buttons and the title. It shows only while they fly,
/// and its buttons only show the stock.
void addPowerUpTray(RewardScreen& screen, TrayShape wide, TrayShape upright) {
    constexpr float frame = 12;    // Around the buttons.
    constexpr float caption = 66;  // Above them.
    // Made without a place, as its size depends on the grid of the panel that goes inside it.
    Node& tray = ui::panel(screen.node(), {}, ui::Panel::Wood);
    tray.setLocalScale(0);  // Folded away: the panel in it follows the stock from the start, as the page's own.
    Ui_KlockiPanel& powerUps = addPowerUpPanel(tray);
    powerUps.takesTouches = false;
    // These margins must equal those added in `placed`, or the buttons would no longer fit the
    // tray.
    powerUps.node().get<UiRect>()->setPlace(fill(frame, caption, frame, frame));

    const GridLayout& grid = *powerUps.Grid;
    const auto placed = [&](TrayShape shape) {
        const Vec2 cells{shape.columns, shape.rows};
        // Cells, the gaps between them, then the margins. Two columns and three rows need two
        // cells and one gap across plus 24, and three cells and two gaps up plus 78.
        shape.place.size = grid.cellSize * cells + grid.spacing * (cells - 1.f) + Vec2{2 * frame, caption + frame};
        return shape.place;
    };
    tray.get<UiRect>()->setPlace(placed(wide));
    // The same grid refilled to another shape; both shapes used here hold six buttons.
    ui::whenUpright(tray, placed(upright));
    // Anchored along the whole top edge, so the size is relative: -24 across leaves 12 at each
    // side, and the 50 high title is centred in the strip of 66.
    const Place top{.anchor = {{0, 1}, {1, 1}}, .at = {0, -caption / 2}, .size = {-2 * frame, caption - 16}};
    ui::title(tray, top, {.term = "TabPowerUps", .size = 38});
    screen.powerUpTray = tray;
    screen.BocznyPanelZPowerupami = powerUps;
}

// Both screens call this last, so that the tray and the sparkles come after the cards and buttons
// among the children.
void addDestinations(RewardScreen& screen, TrayShape wide, TrayShape upright) {
    screen.PrefabMenuDol = bottomBar();
    addPowerUpTray(screen, wide, upright);
    screen.PartPojawienieSieNagrody = addParticles(screen.node(), Particles::Sparkles, 220);
}

// The calendar

constexpr Vec2 daySize{190, 360};  // Tall enough for a Claim button that a thumb hits at 4:3 too.

// The parts fill the day's 360 from both ends: the title takes 6 to 58 from the top, the reward 58
// to 220, and the foot starts at 230. A change to daySize has to keep them apart.
Ref<Node> dayCard() {
    return makeTemplate("Day", [](Node& root) {
        ui::place(root, {.size = daySize});
        auto& day = root.add<Karta_DailyReward>();
        // Reaches 18 beyond the card on each side and is added first, so that only its rim shows
        // around the backgrounds.
        day.TloJesliSelected = hidden(ui::image(root, "rewards/halo", fill(-18)).node());
        day.Kolor1 = {ui::image(root, "rewards/card-token", fill()).node()};
        day.Kolor2 = {ui::image(root, "rewards/card-gold", fill()).node()};
        day.TextKtoryDzien = ui::title(root, {.anchor = anchor::Top, .at = {0, -6}, .size = {170, 52}}, {.size = 40});
        day.PanelToSpam = ui::box(root, "Reward", {.anchor = anchor::Top, .at = {0, -58}, .size = {162, 162}});

        const Place foot{.anchor = anchor::Bottom, .at = {0, 6}, .size = {178, 124}};
        Node& padlock = ui::image(ui::box(root, "Waiting", foot), "lock", {.at = {0, 6}, .size = {60, 60}}).node();
        // Shares the foot with the padlock. The box around the button is what gets switched, and
        // the button itself stays active inside it.
        day.BtnKonter = hidden(ui::box(root, "Button", foot));
        day.BtnCoolect = ui::button(*day.BtnKonter, "claim", fill(), {.term = "Claim", .size = 42});
        day.JesliNagrodaOdebranaWlacz = hidden(ui::image(root, "rewards/tick", {.at = {0, -20}}).node());
        day.WylaczJesliNagrodaOdebrana = {padlock, day.TloJesliSelected};

        ParticleSystem& confetti = addParticles(root, Particles::Confetti, 160);
        confetti.playOnEnable = true;
        // Hidden but set to play on enabling: switching the node on is all it takes to start the
        // confetti.
        day.WlaczNaOdebrano = {hidden(confetti.node())};
    });
}

}  // namespace

// Scales the chest to the wanted width and keeps its proportions. A width of 116 gives a scale of
// about 37.4 and a height of about 105, and the body is lowered by half of that to stand on the
// picture's bottom edge.
Node& addChestPicture(Node& parent, Chest chest, float width) {
    const float scale = width / chestSize.x;
    Node& picture = ui::box(parent, "Chest", {.size = chestSize * scale});
    Node& body = picture.addChild("Body", {0, -chestSize.y * scale / 2});
    body.setLocalScale(scale);
    addClosedChest(body, chest);
    return picture;
}

Ref<Node> rewardCard() {
    return makeTemplate("Reward card", [](Node& root) {
        ui::place(root, {.size = {200, 200}});
        auto& card = root.add<UI_Nagroda>();
        ui::image(root, "rewards/card", fill());
        card.Panel = ui::box(root, "Picture", span(0.1f, 0.27f, 0.9f, 0.94f));
        card.Text = ui::title(root, span(0.06f, 0.05f, 0.94f, 0.33f), {.size = 54});
        // The card holds templates for its possible icons here and puts none of them into its
        // picture area yet.
        card.IkonkaTloPrefab = cardIconFrame();
        card.Icon_LargeCoinPack = packIcon("rewards/coin-pack");
        card.Icon_SmallGemsPack = packIcon("rewards/gem-pack");
        card.Icon_CoomonChest = chestIcon(Chest::Common);
        card.Icon_RareChest = chestIcon(Chest::Rare);
        card.Icon_EpicChest = chestIcon(Chest::Epic);
        addTokenFace(card);
    });
}

Ref<Node> chestScreen() {
    return makeTemplate("Chest screen", [](Node& root) {
        ui::place(root);
        auto& screen = root.add<UI_DanieNagrody>();
        ui::veil(root, Color::hex(0x43306b));
        ui::rays(root, {.at = {0, -60}, .size = {1500, 1500}}, ui::gold.withAlpha(0.55f));
        screen.titleRect =
            ui::title(root, {.at = {0, 375}, .size = {800, 90}}, {.term = "YourReward", .size = 72, .color = ui::gold})
                .node()
                .get<UiRect>();

        screen.KonSkrzyniaCoomon = addChestView(root, Chest::Common);
        screen.KonSkrzyniaRare = addChestView(root, Chest::Rare);
        screen.KonSkrzyniaEpic = addChestView(root, Chest::Epic);
        screen.AudioStukanie = sound(Sfx::WoodHit);
        screen.PartiklePukniecia = addParticles(root, Particles::DustRing, 420);
        // The hint starts hidden and already carries its pulse, so showing the node is enough.
        screen.tapHint = hidden(ui::title(root, {.at = {0, 200}, .size = {800, 80}}, {.term = "TapToOpen"}).node());
        screen.tapHint->add<Pulse>();

        screen.Grid = ui::grid(root, "Slots", {.size = {900, 260}}, {.spacing = {12, 0}, .rows = 1});
        screen.IkonkaTloPuste = emptySlot();
        screen.NagrodaPrefab = rewardCard();
        auto& parts = root.add<UI_SpamerNagrod>();
        // Both fields lead to the same place: the grid's node as the container, and the grid
        // itself for the layout.
        parts.Kontener = screen.Grid->node();
        parts.PanetlGrid1 = screen.Grid;

        Node& buttons = ui::row(root, "Buttons", {.at = {0, -420}, .size = {900, 140}}, 40).node();
        // The label takes its number from the constant in UI_DanieNagrody, so the price need not
        // be repeated here. The sprite tag puts the gem picture into the text.
        const std::string price = fmt::format("{} <sprite name=gems>", UI_DanieNagrody::priceOfAnother);
        screen.BtnBuyAnother = ui::twoLineButton(buttons, "buy-another", {.size = {380, 140}},
                                                 {.tone = ui::Tone::Violet, .text = price}, "AnotherChest");
        screen.BtnBuyAnother->button->clicked.bind(screen, &UI_DanieNagrody::OnClickBtnBuyAnother);
        // Hidden after the click is bound; the two buttons, 380 wide with 40 between them, fit the
        // row of 900 together.
        hidden(screen.BtnBuyAnother->node());
        Button& claim = ui::button(buttons, "claim", {.size = {380, 140}}, {.term = "Claim"});
        claim.clicked.bind(screen, &UI_DanieNagrody::Claim);
        screen.BtnClaim = hidden(claim.node());
        // Beside the chest, under the cards, or above the bottom bar of an upright screen.
        addDestinations(screen, {{.anchor = anchor::Left, .at = {20, -130}}, 2, 3},
                        {{.anchor = anchor::Bottom, .at = {0, ui::bottomBarHeight + 30}}, 6, 1});
    });
}

Ref<Node> calendar() {
    return makeTemplate("Calendar", [](Node& root) {
        constexpr Vec2 wide{1500, 872};     // Two weeks in two rows.
        constexpr Vec2 upright{900, 1614};  // Four days a row.
        ui::place(root);
        auto& panel = root.add<Panel_DailyRewards>();
        ui::backdrop(root);
        // ui::fitted sets the board inside a holder, so an upright screen needs two changes: the
        // board's own size and the margins of the holder, its parent.
        Node& board = ui::fitted(root, fill(170, ui::topBarHeight + 70, 60, 60), wide);
        ui::whenUpright(board, {.size = upright});
        ui::whenUpright(*board.parent(), fill(60, 300, 60, 60));
        ui::panel(board, fill(), ui::Panel::Framed);
        // The rectangle wanted belongs to the parent of the node that ui::ribbon gives back, hence
        // the extra step up, which the plain title of the chest screen does not need.
        panel.titleRect =
            ui::ribbon(board, {.anchor = anchor::centredOn(0.5f, 1), .size = {780, 140}}, {.term = "DailyRewards"})
                .node()
                .parent()
                ->get<UiRect>();
        // The margins are matched to the days. The wide board leaves 1396 by 746, and seven
        // columns by two rows take 1390 by 730. The upright one leaves 796 by 1488, and four
        // columns by four rows take 790 by 1470. Larger days or gaps would break a row.
        panel.Grid =
            ui::grid(board, "Days", fill(54, 86, 50, 40),
                     {.cell = daySize, .spacing = {10, 10}, .align = Align::Left, .vertical = VerticalAlign::Top});
        panel.PrefabTloIkonki = dayCard();
        panel.UINagrodaPrefab = rewardCard();
        // A column in the margin beside the board, or a row under an upright one.
        addDestinations(panel, {{.anchor = anchor::Left, .at = {12, -70}}, 1, 6},
                        {{.anchor = anchor::Bottom, .at = {0, 16}}, 6, 1});
    });
}

Ref<Node> rewardBar() {
    return makeTemplate("Reward bar", [](Node& root) {
        constexpr Place corner{.anchor = anchor::BottomLeft};
        ui::place(root, {.anchor = anchor::BottomLeft, .at = {0, ui::bottomBarHeight}});
        auto& bar = root.add<UI_RewardBar>();

        // The strip hangs inside two nested boxes, and the bar holds both, so each can be moved
        // without disturbing the other.
        Node& slider = ui::box(root, "Strip slider", corner);
        bar.Kont2 = slider.get<UiRect>();
        // At -500 the strip lies off the screen's left edge, from -330 to -60. With the holder at
        // 0 it would stand from 170 to 440.
        Node& holder = ui::box(slider, "Strip holder", {.anchor = anchor::BottomLeft, .at = {-500, 0}});
        bar.KontPaski = holder.get<UiRect>();
        Node& strip = ui::panel(holder, {.anchor = anchor::Left, .at = {170, 78}, .size = {270, 124}}, ui::Panel::Wood);
        bar.ProgresObjekt = ui::box(strip, "Progress");
        bar.UI_PrelRectSkr =
            addProgressBar(*bar.ProgresObjekt, {.anchor = anchor::Left, .at = {26, 0}, .size = {190, 56}}, ui::gold);
        bar.KoniecPreloadera = ui::box(bar.UI_PrelRectSkr->PrelRect->node(), "End", {.anchor = anchor::Right});
        // Takes up the same end of the strip as the progress bar, 20 to 216 against 26 to 216, so
        // the two are meant to be seen in turn. The bar holds a node for each.
        Button& take = ui::button(strip, "take", {.anchor = anchor::Left, .at = {20, 0}, .size = {196, 100}},
                                  {.term = "Take", .size = 44});
        take.clicked.bind(bar, &UI_RewardBar::BtnTakeWcisniety);
        bar.BtnTake = take.node();
        addChestPicture(ui::box(strip, "Prize", {.anchor = anchor::Right, .at = {-4, 10}}), Chest::Common, 116);
        bar.PartNaNabijanie = addParticles(strip, Particles::Sparks, 80);

        // A branch of its own beside the slider, so the guide stays in place when the strip moves.
        Node& guide = ui::box(root, "Guide", corner);
        bar.Kont = guide.get<UiRect>();
        Node& stand = guide.addChild("Stand", {104, 0});
        stand.setLocalScale(0.44f);
        bar.SkelAnim = addGuide(stand);
    });
}

}  // namespace oakhallow
