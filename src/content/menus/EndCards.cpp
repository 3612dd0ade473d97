/*
 * Builds the two cards shown after a level: the result with its reward, and the newly unlocked
 * items. Each template lays out its nodes and hands the ones that change to a panel component,
 * `Panel_NaKoniecGry` or `Panel_Odblokowane`, whose methods the buttons call. Parts that wait for
 * their moment, such as the record badge, the shine and the result's next button, are built
 * switched off. Later children are drawn over earlier ones, so the order of the calls is also the
 * order of the layers.
 */
#include "content/menus/Menus.h"

#include "content/effects/Effects.h"
#include "content/hud/Icons.h"
#include "content/sounds/Sounds.h"
#include "content/store/Store.h"
#include "content/ui/Kit.h"
#include "effects/Pulse.h"
#include "meta/UI_IkonEfekt.h"
#include "platform/render/ParticleSystem.h"
#include "ui/Panel_NaKoniecGry.h"
#include "ui/Panel_Odblokowane.h"
#include "ui/WindowButtons.h"

namespace oakhallow {

namespace {

// Shared by the plate and the grid that holds it; the offsets inside the plate are chosen to fit
// it too.
constexpr Vec2 plateSize{440, 590};

/// The square in the middle of a card that every screen shows whole.
Node& addStage(Node& card) { return ui::box(card, "Stage", {.size = {1080, 1080}}); }

Node& addEmblem(Node& stage, const std::string& picture, const std::string& term, const std::string& ribbon) {
    Node& emblem = ui::box(stage, term, {.at = {0, 156}});
    emblem.add<Pulse>().throb = 0.02f;
    ui::image(emblem, picture, {.at = {0, 70}});
    ui::ribbon(emblem, {.at = {0, -126}}, {.term = term, .size = 72}, ribbon);
    return emblem;
}

// Playing on enable ties the burst to `parent`: switching on that node, or one above it, starts
// the particles without a further call.
void burstWhenShown(Node& parent, Particles kind, float scale) {
    addParticles(parent, kind, scale).playOnEnable = true;
}

Node& addRecordBadge(Node& stage) {
    Node& badge = ui::box(stage, "Record", {.at = {380, 220}});
    badge.setLocalRotation(-12);
    badge.add<Pulse>().sound = sound(Sfx::Applause);
    ui::image(badge, "star", {.at = {0, 64}, .size = {150, 150}});
    ui::title(badge, {.at = {0, -50}, .size = {250, 110}}, {.term = "NewRecord", .size = 46, .color = ui::gold})
        .style.wrap = true;
    // Off at first; `RekordObj` is the card's handle for showing it.
    badge.setActive(false);
    return badge;
}

Node& addNewLabel(Node& plate) {
    Node& label = ui::title(plate, {.anchor = anchor::centredOn(1, 1), .at = {-84, -50}, .size = {190, 70}},
                            {.term = "New", .size = 52, .color = ui::red})
                      .node();
    label.setLocalRotation(-16);
    label.add<Pulse>();
    label.setActive(false);
    return label;
}

Ref<Node> unlockedPlate() {
    return makeTemplate("Unlocked item", [](Node& root) {
        ui::place(root, {.size = plateSize});
        ui::panel(root, fill());
        // Measured down from the plate's top, the slot takes 26 to 316, the title 326 to 396 and
        // the description 402 to 558, which leaves 32 at the foot. Making one of them taller means
        // moving those below it.
        ui::panel(root, {.anchor = anchor::Top, .at = {0, -26}, .size = {388, 290}}, ui::Panel::Slot);
        constexpr Vec2 frameCentre{0, -172};
        // The frame is locked until its item drops in. The lock stands beside the icon rather than in it, since an
        // icon hides what it holds while its picture settles.
        Node& lock =
            ui::image(root, "lock", {.anchor = anchor::centredOn(0.5f, 1), .at = frameCentre, .size = {120, 120}},
                      Color::hex(0xc9bfc4))
                .node();
        Node& frame =
            ui::box(root, "Icon", {.anchor = anchor::centredOn(0.5f, 1), .at = frameCentre, .size = {250, 250}});
        Node& shine = ui::rays(frame, fill(-90), ui::white).node();
        // The sparkles hang under the shine, which is switched off just below, so they wait until
        // the shine is turned on.
        burstWhenShown(shine, Particles::Sparkles, 240);
        shine.setActive(false);
        UI_IkonEfekt& effects = addIconEffects(addIcon(frame));
        effects.DodatkowyEfektPart = shine;
        // The label belongs to the plate and not to the frame, so it can lie at the plate's
        // corner, over the icon.
        effects.Ikonka_TextNew = addNewLabel(root);

        Ikonka_Odblokowana& texts = root.add<Ikonka_Odblokowana>();
        texts.TextTitle = ui::title(root, {.anchor = anchor::Top, .at = {0, -326}, .size = {396, 70}},
                                    {.size = 50, .color = ui::gold});
        texts.TextDescription = ui::label(root, fill(28, 402, 28, 32), {.size = 32, .vertical = VerticalAlign::Top});
        texts.lockedMark = lock;
    });
}

}  // namespace

Ref<Node> endOfLevelCard() {
    return makeTemplate("End of level", [](Node& root) {
        ui::place(root);
        ui::backdrop(root);
        Panel_NaKoniecGry& card = root.add<Panel_NaKoniecGry>();

        card.LogoLose = ui::box(root, "Lost");
        ui::veil(*card.LogoLose, Color::hex(0x2b1d3e, 0.72f));
        addEmblem(addStage(*card.LogoLose), "menus/defeat", "Defeat", "ribbon-red");

        card.LogoWin = ui::box(root, "Won");
        ui::rays(*card.LogoWin, {.at = {0, 200}, .size = {1500, 1500}}, ui::cream);
        burstWhenShown(addEmblem(addStage(*card.LogoWin), "menus/victory", "Victory", "ribbon-blue"),
                       Particles::Confetti, 420);

        // Added after both outcomes, so the badge and the coins are drawn over either of them and
        // need to be built just once.
        Node& stage = addStage(root);
        card.RekordObj = addRecordBadge(stage);
        card.TickPisanieAudio = sound(Sfx::Tick);
        card.TextIleCoinsowZdobyte =
            ui::title(stage, {.at = {0, -96}, .size = {640, 100}}, {.size = 72}).node().add<TextPlayer>();
        // `TextPlayer` raises this event as it shows letters, and the card's `SoundPisanie`
        // answers it.
        card.TextIleCoinsowZdobyte->letterShown.bind(card, &Panel_NaKoniecGry::SoundPisanie);

        // The reward bar takes the bottom left corner.
        Node& buttons = ui::box(root, "Buttons", {.anchor = anchor::BottomRight, .at = {-260, 120}});
        ui::whenUpright(buttons, {.at = {0, -440}}, 1.2f);
        Button& twice = ui::button(buttons, "double", {.at = {0, 156}},
                                   {.tone = ui::Tone::Gold, .text = "<sprite name=coins> ×2", .size = 62});
        twice.clicked.bind(card, &Panel_NaKoniecGry::BtnX2Click);
        card.BtnX2 = twice.node();
        Button& next = ui::button(buttons, "next", {}, {.term = "Next"});
        next.clicked.bind(card, &Panel_NaKoniecGry::BtnNextClick);
        next.node().add<Btn_WyjdzDoMenu>();  // The back key presses it.
        card.BtnNext = next.node();
        // The card starts with just the doubling button on; `BtnNext` is kept so that this one can
        // be brought in later.
        card.BtnNext->setActive(false);
    });
}

Ref<Node> unlockedItemsCard() {
    return makeTemplate("Unlocked items", [](Node& root) {
        ui::place(root);
        ui::backdrop(root);
        ui::rays(root, {.size = {1800, 1800}}, ui::cream);
        Node& stage = addStage(root);
        ui::ribbon(stage, {.at = {0, 346}, .size = {860, 140}}, {.term = "NewItems"});

        Panel_Odblokowane& card = root.add<Panel_Odblokowane>();
        card.IkonkaTloPrefab = unlockedPlate();
        // Two plates take 2 × 440 + 36 = 916 units and fit. Three take 1392 and have to shrink to
        // about 0.74 to stay within 1030.
        card.PanetlGrid1 = ui::grid(stage, "Items", {.at = {0, -36}, .size = {1030, plateSize.y}},
                                    {.cell = plateSize, .spacing = {36, 0}, .rows = 1, .shrinkToFit = true});
        Button& next = ui::button(stage, "next", {.at = {0, -430}}, {.term = "Next"});
        next.clicked.bind(card, &Panel_Odblokowane::Next);
        next.node().add<Btn_WyjdzDoMenu>();
    });
}

}  // namespace oakhallow
