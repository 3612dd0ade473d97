/*
 * Builds the island map of the main page and the template of one island on it. The cells are not
 * laid side by side: a cell's place on the map is a moment of the "cel2" animation, whose tracks
 * move, raise and scale its "island" node. Inside a cell, `UI_Level_Cell` holds the scenery, the
 * castle, the king marker and the gifts. Tracks find their nodes by name, so "island", "Picture"
 * and "Marker" must be spelt alike in the animation and in the node it moves.
 */
#include "content/menus/Menus.h"

#include "content/effects/Effects.h"
#include "content/hud/Icons.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "flow/StronaGlowna.h"
#include "inhabitants/ObjectHooks.h"
#include "meta/CoNowegoNaWyspie.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "ui/CastlePicture.h"
#include "ui/LevelMap.h"
#include "ui/UI_Level_Cell.h"

namespace oakhallow {

namespace {

constexpr float islandSpacing = 530;
constexpr float cellInterval = 0.2f;
constexpr Vec2 giftSize{170, 170};

const AnimationSet& wayAcrossTheMap() {
    // The whole clip covers 530 / 0.2 = 2650 units, so half of it is 1325. Neighbours are 0.2 of
    // the clip apart, hence 530 units: with one island at 0.5, where x is 0 and the scale 1, the
    // next is at 0.7, where x is 530, y is 24 and the scale 0.7.
    constexpr float reach = islandSpacing / cellInterval / 2;
    static const AnimationSet set{{{
        .name = "cel2",
        .tracks =
            {{"island", Channel::X, {{0, -reach}, {1, reach}}, Blend::Linear},
             {"island", Channel::Y, {{0, 70}, {0.1f, 70}, {0.3f, 24}, {0.5f, 0}, {0.7f, 24}, {0.9f, 70}, {1, 70}}},
             {"island",
              Channel::Scale,
              {{0, 0}, {0.06f, 0.64f}, {0.3f, 0.7f}, {0.5f, 1}, {0.7f, 0.7f}, {0.94f, 0.64f}, {1, 0}}}},
    }}};
    return set;
}

// The height overshoots while the width is still narrow, then the two swap, which stretches and
// squashes the castle as it rises. "Standing" has no tracks, so a castle in that clip is not
// moved.
const AnimationSet& castleRising() {
    static const AnimationSet set{{
        {.name = "Standing"},
        {.name = "Zamek Zdobyty",
         .seconds = 0.7f,
         .tracks = {{"Picture", Channel::ScaleY, {{0, 0}, {0.4f, 1.25f}, {0.7f, 0.92f}, {1, 1}}},
                    {"Picture", Channel::ScaleX, {{0, 0.6f}, {0.4f, 0.9f}, {0.7f, 1.06f}, {1, 1}}}},
         .events = {{0.1f, "Risen"}}},
    }};
    return set;
}

const AnimationSet& hovering() {
    static const AnimationSet set{
        {{.name = "Hover", .seconds = 1.6f, .loop = true, .tracks = {{"Marker", Channel::Y, swing(0, 18)}}}}};
    return set;
}

/// One of these pictures, chosen by the island's level.
void addChoice(Node& scenery, const std::string& family, const std::vector<std::string>& names, const Place& where) {
    Node& node = ui::box(scenery, family, {});
    RandTurnOn& choice = node.add<RandTurnOn>();
    choice.LosujZSeed = true;
    for (const std::string& name : names) {
        // A node is built for each name, in the order of `names`. The picture is found by family
        // and name, such as menus/island-meadow.
        choice.Dziecki.emplace_back(ui::image(node, fmt::format("menus/{}-{}", family, name), where).node());
    }
}

/// The island's origin is the middle of its lawn.
void addScenery(UI_Level_Cell& island) {
    Node& scenery = ui::box(island.node(), "Scenery", {});
    island.KontZGrafikaDoWysz = scenery;
    island.MatSzary = {.overlay = Color::hex(0xb9cfe6, 0.3f), .saturation = 0.15f};
    addChoice(scenery, "island", {"meadow", "autumn", "snow", "desert", "moor", "blossom"}, {.at = {0, -66}});

    Node& lawn = ui::box(scenery, "Lawn", {});
    // A fifth of the height lays the patches flat, like ground seen from a low angle.
    lawn.setLocalScale({1, 0.2f});
    island.Grounds.emplace_back(ui::image(lawn, "menus/patches").node());
    addChoice(scenery, "prop", {"sheep", "tent", "stones", "flowers"}, {.at = {-176, 16}});
    addChoice(scenery, "prop", {"well", "mushrooms", "sign", "barrels"}, {.at = {180, 14}});
}

void addCastle(UI_Level_Cell& island) {
    Node& castle = ui::box(island.node(), "Castle", {.at = {0, -16}});
    castle.setLocalScale(1.1f);
    Image& picture = ui::image(castle, "menus/castle", {.anchor = anchor::Bottom});
    // The tracks of `castleRising` look for this name. The picture is anchored at its bottom, so
    // growing from a height of 0 makes it rise out of the ground.
    picture.node().name = "Picture";
    island.ZamekZdoybty = castle;
    island.loadZamekImageSkr = island.node().add<LoadZamekImage>();
    island.loadZamekImageSkr->image = picture;

    Event<>& risen = castle.add<Animator>(castleRising()).event("Risen");
    // The handler keeps its own reference to the particles, as it runs long after this function
    // has returned.
    risen.bind([confetti = Ref(addParticles(castle, Particles::Confetti, 200))] {
        confetti->play();
        sound(Sfx::Reward)->Play(2, 1);
    });
    castle.setActive(false);
}

void addKingMarker(UI_Level_Cell& island) {
    Node& head = ui::box(island.node(), "King", {.at = {0, -8}});
    // The shadow is a circle squeezed to 70 by 18, so its aspect must not be kept. `hovering`
    // moves just "Marker": the king bobs while the shadow stays on the ground.
    ui::image(head, "circle", {.size = {70, 18}}, ui::ink.withAlpha(0.25f)).keepAspect = false;
    ui::image(head, "menus/king-marker", {.anchor = anchor::Bottom, .size = {146, 186}}).node().name = "Marker";
    head.add<Animator>(hovering());
    head.setActive(false);
    island.KontGlowa = head;
}

Ref<Node> giftIcon() {
    return makeTemplate("Island gift", [](Node& root) {
        ui::place(root, {.size = giftSize});
        ui::rays(root, fill(-70), ui::white);
        ui::image(root, "panel-parchment", fill());
        addIcon(root, 20);
    });
}

void addGifts(UI_Level_Cell& island) {
    Node& node = ui::box(island.node(), "Gifts", {.at = {0, 104}});
    CoNowegoNaWyspie& gifts = node.add<CoNowegoNaWyspie>();
    gifts.MyUI_Level_Cell = island;
    gifts.IkonkaTloPrefab = giftIcon();
    gifts.PanetlGrid1 =
        ui::grid(node, "Strip", {.size = {520, giftSize.y}}, {.cell = giftSize, .spacing = {14, 0}, .rows = 1});
    gifts.PartBLueBuff = addParticles(node, Particles::Magic, 220);
    island.CoNowegoNaWyspieSkr = gifts;
}

Ref<Node> mapCell() {
    return makeTemplate("Map cell", [](Node& root) {
        ui::place(root, {.at = {0, 214}});
        Node& body = ui::box(root, "island", {.size = {520, 440}});
        ui::veil(body, Color::clear());
        UI_Level_Cell& island = body.add<UI_Level_Cell>();
        addScenery(island);
        addCastle(island);
        addKingMarker(island);
        addGifts(island);

        Animator& way = root.add<Animator>(wayAcrossTheMap());  // First: the cell poses it whenever it is enabled.
        MapCell& cell = root.add<MapCell>();
        cell.UI_Level_CellSkr = island;
        cell.button = body.add<Button>();
        cell.animator = way;
        cell.AudioSelektet = sound(Sfx::WhipLow);
        cell.AudioTik = sound(Sfx::Tick);
        cell.Text_Level = ui::ribbon(body, {.at = {0, -112}, .size = {620, 140}}, {}, "ribbon-blue");
        // The text sits inside the ribbon, so its parent is scaled to shrink both: 620 units
        // become about 422, within the body's 520.
        cell.Text_Level->node().parent()->setLocalScale(0.68f);
    });
}

}  // namespace

void addLevelMap(StronaGlowna& page) {
    Node& place = ui::box(page.node(), "Map place", {.at = {0, 62}});
    ui::whenUpright(place, {.at = {0, 60}}, 1.5f);  // The next islands show enough to be tapped.
    Node& area = ui::box(place, "Map area", {});
    area.setLocalScale(0.82f);  // An island then fits between the enemy preview and the starting blocks.
    page.KontNaMapke = ui::box(area, "Map", {}).get<UiRect>();
    page.mapSlide = islandSpacing / 2;  // Out by half a spacing and in by half: the islands seem to move on by one.

    Node& view =
        ui::box(page.KontNaMapke->node(), "Islands", {.at = {0, StronaGlowna::restingMapHeight}, .size = {3000, 1100}});
    page.ScrollView = view.get<UiRect>();
    ui::veil(view, Color::clear());

    UI_MyScrollerMap& map = view.add<UI_MyScrollerMap>();
    map.scroller = view.add<Scroller>();
    // Must be the spacing that `reach` is worked out from, as `cellInterval` below must be the
    // same interval; otherwise the scroller and the animation disagree on how far apart the
    // islands are.
    map.scroller->cellWidth = islandSpacing;
    map.scrollView = view.add<MapScrollView>();
    map.scrollView->scroller = map.scroller;
    map.scrollView->cellPrefab = mapCell();
    map.scrollView->cellInterval = cellInterval;
    // Switched off but present, so that `NazwaLewelu` refers to a real label.
    map.NazwaLewelu = ui::label(area, {});
    map.NazwaLewelu->node().setActive(false);
}

}  // namespace oakhallow
