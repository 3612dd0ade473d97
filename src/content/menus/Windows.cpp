/*
 * Builds the settings and pause cards and the exit, language, save-failure and congratulations
 * windows as templates. Each function follows the same path: it makes a frame under the template's
 * root, puts the controlling component on the root or on a node inside, and binds the buttons to
 * that component's methods. Where a component has to change something later, such as a switch or a
 * text, the builder stores a reference to it in the component's field. The private helpers lay out
 * the rows, switches and links of the settings card and the entry of the language list.
 */
#include "content/menus/Menus.h"

#include "content/effects/Effects.h"
#include "content/scenes/GameScene.h"
#include "content/ui/Kit.h"
#include "devtools/DeveloperPage.h"
#include "platform/render/ParticleSystem.h"
#include "ui/MyButtonText.h"
#include "ui/Settings.h"
#include "ui/Widgets.h"
#include "ui/WindowButtons.h"

namespace oakhallow {

namespace {

using SettingsAction = void (Panel_Setings::*)();

// Places a button by its centre, 124 above the frame's bottom edge; being 130 high, it leaves 59
// free beneath it. Two of width 350 at x = -190 and 190 stand 30 apart.
constexpr Place bottomButton(float x, float width) {
    return {.anchor = anchor::centredOn(0.5f, 0), .at = {x, 124}, .size = {width, 130}};
}

// The label's margins hold the row together: 120 on the left clears the icon, which ends at 98,
// and 360 on the right leaves room for a switch or for the 310 wide language plate.
Node& addSettingRow(Node& rows, const std::string& name, const std::string& icon, const std::string& term) {
    Node& row = ui::box(rows, name, {.size = {840, 104}});
    ui::image(row, "panel-slot", fill());
    ui::image(row, icon, {.anchor = anchor::Left, .at = {22, -2}, .size = {76, 76}});
    ui::label(row, fill(120, 8, 360, 4), {.term = term, .size = 44, .align = Align::Left});
    return row;
}

/// Returns the switch's "on" mark, which covers its "off" look.
Node& addSwitch(Node& row, Panel_Setings& page, SettingsAction action) {
    // Both looks use the same spot and differ in colour and in the side of the knob, so showing or
    // hiding the upper one is enough to flip the switch.
    const auto addTrack = [&row](Color color, float knobX) -> Node& {
        Node& track = ui::image(row, "menus/switch-track", {.anchor = anchor::Right, .at = {-20, -2}}, color).node();
        ui::image(track, "disc", {.at = {knobX, 0}, .size = {66, 66}}, ui::cream);
        return track;
    };
    // The "off" track has to come first, since the "on" track must lie over it. It is never
    // hidden, which is why its node is not returned.
    addTrack(Color::hex(0x8d8696), -37);
    // The whole row takes the tap, not just the track, which makes for a wider target.
    ui::makeButton(row).clicked.bind(page, action);
    return addTrack(Color::hex(0x62c24e), 37);
}

void addSwitches(Node& frame, Panel_Setings& page) {
    // The height is exact: four rows of 104 and three gaps of 6 make 434. Another row needs a
    // taller column, and only 24 are free above the links.
    Node& rows = ui::column(frame, "Switches", {.anchor = anchor::Top, .at = {0, -112}, .size = {840, 434}}, 6).node();
    page.JestMuzyka = addSwitch(addSettingRow(rows, "music", "music", "Music"), page, &Panel_Setings::MusicOnOf);
    page.JestSFX = addSwitch(addSettingRow(rows, "sound", "sound", "Sounds"), page, &Panel_Setings::SoudOnOff);
    page.JestWibracja =
        addSwitch(addSettingRow(rows, "vibration", "vibration", "Vibration"), page, &Panel_Setings::ButtonWibracje);

    // The fourth row has no switch: its plate shows a text that the page fills in, and tapping the
    // row calls Language.
    Node& language = addSettingRow(rows, "language", "globe", "Language");
    Node& plate =
        ui::image(language, "button-blue", {.anchor = anchor::Right, .at = {-20, -2}, .size = {310, 88}}).node();
    page.TextJakiJEzyk = ui::title(plate, fill(20, 4, 20, 16), {.size = 42});
    ui::makeButton(language).clicked.bind(page, &Panel_Setings::Language);
}

void addLinks(Node& frame, Panel_Setings& page) {
    struct Link {
        const char* name;
        const char* term;
        const char* icon;
        SettingsAction action;
    };
    // The order here is the order on the card, three to the upper row and the rest below.
    const Link links[] = {
        {"rate", "RateUs", "star", &Panel_Setings::RateApp},
        {"feedback", "Feedback", "mail", &Panel_Setings::Feedback},
        {"website", "Website", "castle", &Panel_Setings::OakhallowKlik},
        {"privacy", "Privacy", "lock", &Panel_Setings::Privacy},
        {"terms", "Terms", "scroll", &Panel_Setings::TermOfUse},
    };
    // Three links above and two below, each row as wide as the switches: the long names of the legal pages get the
    // room of a wider button.
    constexpr float width = 842, height = 104, spacing = 10;
    Node& rows = ui::column(frame, "Links",
                            {.anchor = anchor::Bottom, .at = {0, 72}, .size = {width, 2 * height + spacing}}, spacing)
                     .node();
    const std::size_t aboveCount = 3;
    // The step uses the count set inside the body. With five links the first pass takes 3 buttons
    // of (842 - 20) / 3 = 274, the second starts at 3 and takes 2 of (842 - 10) / 2 = 416, and
    // `first` = 5 ends the loop. Seven links would need a third row, for which the column's height
    // has no room.
    for (std::size_t first = 0, count = aboveCount; first < std::size(links); first += count) {
        count = std::min(aboveCount, std::size(links) - first);
        const float buttonWidth = (width - spacing * static_cast<float>(count - 1)) / static_cast<float>(count);
        Node& row = ui::row(rows, "Row", {.size = {width, height}}, spacing).node();
        for (std::size_t i = first; i < first + count; ++i) {
            ui::button(row, links[i].name, {.size = {buttonWidth, height}},
                       {.tone = ui::Tone::Wood, .term = links[i].term, .icon = links[i].icon, .size = 32})
                .clicked.bind(page, links[i].action);
        }
    }
}

// The result is the button itself, not the root it was built under: child(0) takes it out. The
// button must therefore remain the first thing added to that root.
Ref<Node> languageButton() {
    return makeTemplate("Language button",
                        [](Node& root) {
                            ui::place(root, {});
                            MyButtonText& entry =
                                ui::twoLineButton(root, "language", {.size = {560, 112}}, {.tone = ui::Tone::Blue});
                            // The tick is part of every entry, and the entry holds its node so
                            // that it can be shown or hidden.
                            entry.IkonkaDostepnosci =
                                ui::image(entry.node(), "check",
                                          {.anchor = anchor::Right, .at = {-24, 8}, .size = {72, 72}})
                                    .node();
                        })
        ->child(0);
}

}  // namespace

// The page component is added before the frame's contents because the switches, links and back
// button all bind to it.
Ref<Node> settingsCard() {
    return makeTemplate("Settings", [](Node& root) {
        ui::place(root);
        ui::backdrop(root);
        Panel_Setings& page = root.add<Panel_Setings>();
        root.add<WlaczDebugHack>();
        Node& frame = ui::panel(root, {.at = {0, -86}, .size = {960, 860}}, ui::Panel::Framed);
        ui::ribbon(frame, {.anchor = anchor::Top, .at = {0, 48}}, {.term = "Settings"});
        addSwitches(frame, page);
        addLinks(frame, page);
        // Left without a text here; the page holds the label. Its top, 34 + 38 = 72 above the
        // frame's bottom, just meets the lowest link.
        page.TextVersion = ui::label(frame, {.anchor = anchor::Bottom, .at = {0, 34}, .size = {300, 38}}, {.size = 26});
        ui::button(root, "back", {.anchor = anchor::centredOn(0, 1), .at = {78, -68}},
                   {.tone = ui::Tone::Blue, .icon = "arrow-left"})
            .clicked.bind(page, &Panel_Setings::Exit);
    });
}

Ref<Node> pauseCard() {
    return makeTemplate("Pause", [](Node& root) {
        Node& frame = ui::window(root, {.title = "Paused", .size = {720, 520}, .ownVeil = true});
        // The card's component sits on the root, and both buttons call it, so leaving a level and
        // resuming it go through the same object.
        OknoPauza& card = root.add<OknoPauza>();
        auto& inFront = root.add<CanvasInFront>();  // Over the coins in flight and the counters too.
        inFront.order = PausedMenu;
        inFront.usualOrder = Menu;
        ui::button(frame, "resume", {.at = {0, 50}, .size = {520, 140}}, {.term = "Resume", .icon = "play"})
            .clicked.bind(card, &OknoPauza::BtnResume);
        ui::button(frame, "quit", bottomButton(0, 520), {.tone = ui::Tone::Red, .term = "GiveUp", .icon = "door"})
            .clicked.bind(card, &OknoPauza::BtnQuit);
    });
}

Ref<Node> exitWindow() {
    return makeTemplate("Exit window", [](Node& root) {
        Node& frame = ui::window(root, {.title = "ExitTitle", .size = {860, 560}});
        ui::image(frame, "menus/king-marker", {.at = {-250, 50}, .size = {150, 190}});
        ui::label(frame, {.at = {100, 56}, .size = {500, 190}}, {.term = "ExitQuestion", .size = 44});
        // No click is bound here: the button carries its own Btn_Quit, whereas "close" beside it
        // calls a component on the window's root.
        ui::button(frame, "quit", bottomButton(-190, 350), {.tone = ui::Tone::Red, .term = "Leave"})
            .node()
            .add<Btn_Quit>();
        ui::button(frame, "close", bottomButton(190, 350), {.term = "Stay"})
            .clicked.bind(root.add<ZamykanieOkna>(), &ZamykanieOkna::OnClick);
    });
}

Ref<Node> languageWindow() {
    return makeTemplate("Language window", [](Node& root) {
        Node& frame = ui::window(root, {.title = "Language", .size = {760, 760}, .closeButton = true});
        // The top margin of 190 leaves room for the label with the chosen language, which takes up
        // 112 to 176 below the frame's top.
        UI_Language& list = ui::column(frame, "Languages", fill(60, 190, 60, 56), 14).node().add<UI_Language>();
        // The column is built empty; UI_Language receives the template for its entries. They are
        // 560 wide, within the 640 that the margins leave.
        list.ButtonPref = languageButton();
        list.WybranyJezykTekst =
            ui::label(frame, {.anchor = anchor::Top, .at = {0, -112}, .size = {560, 64}}, {.size = 46});
    });
}

Ref<Node> saveFailureWindow(const std::string& name, const std::string& terms) {
    // One builder serves both save notices. With "NotSaved" it asks for the terms NotSavedTitle,
    // NotSavedText and NotSavedOk, so a new notice needs all three.
    return makeTemplate(name, [terms](Node& root) {
        Node& frame = ui::window(root, {.title = terms + "Title", .size = {900, 640}});
        ui::image(frame, "scroll", {.at = {-280, 60}, .size = {170, 170}});
        ui::label(frame, {.at = {90, 60}, .size = {540, 250}}, {.term = terms + "Text", .size = 40});
        ui::button(frame, "close", bottomButton(0, 420), {.term = terms + "Ok"})
            .clicked.bind(root.add<ZamykanieOkna>(), &ZamykanieOkna::OnClick);
        root.add<AndroidBackXButton>();
    });
}

Ref<Node> congratulationsWindow() {
    return makeTemplate("Congratulations", [](Node& root) {
        Node& frame = ui::window(root, {.title = "Congratulations", .size = {900, 840}});
        ui::rays(frame, {.at = {0, 140}, .size = {520, 520}});
        ui::image(frame, "menus/victory", {.at = {0, 150}, .size = {420, 302}});
        ui::label(frame, {.at = {0, -112}, .size = {760, 180}}, {.term = "WorldCompleted", .size = 40});
        // Set to play on enabling, the confetti needs no call from the window's component.
        addParticles(frame, Particles::Confetti, 420).playOnEnable = true;
        ui::button(frame, "next-world", bottomButton(0, 560), {.term = "NextWorld"})
            .clicked.bind(root.add<Okno_Gratulacje>(), &Okno_Gratulacje::Click);
    });
}

}  // namespace oakhallow
