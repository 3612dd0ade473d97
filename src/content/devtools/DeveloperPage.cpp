/*
 * Builds a framed panel of debug buttons inside the menu, and beside it a hammer button bound to
 * the page switcher. A table pairs each action's name and look with a `DebugLevelAdd` method, and
 * one loop turns its rows into buttons bound to the single `DebugLevelAdd` on the panel. The panel
 * is handed over hidden.
 */
#include "devtools/DeveloperPage.h"

#include "content/devtools/DeveloperTools.h"
#include "content/ui/Kit.h"
#include "ui/Podstrony.h"

namespace oakhallow {
namespace {

// `run` names a method without an object; the object is supplied where the button is bound.
struct Action {
    const char* name;
    ui::Face face;
    void (DebugLevelAdd::*run)();
};

}  // namespace

void addDeveloperPage(Node& menu, Podstrony& pages) {
    // Only developers see this page, so it is not translated.
    const Action actions[] = {
        {"stage-down", {.tone = ui::Tone::Blue, .text = "Stage -1"}, &DebugLevelAdd::Minus},
        {"stage-up", {.tone = ui::Tone::Blue, .text = "Stage +1"}, &DebugLevelAdd::Add},
        {"world-down", {.text = "World -1"}, &DebugLevelAdd::MinusDificulty},
        {"world-up", {.text = "World +1"}, &DebugLevelAdd::AddDificulty},
        {"take-coins", {.tone = ui::Tone::Gold, .text = "-100", .icon = "coin"}, &DebugLevelAdd::MinusCoins},
        {"add-coins", {.tone = ui::Tone::Gold, .text = "+100", .icon = "coin"}, &DebugLevelAdd::AddCoins},
        {"wipe-save", {.tone = ui::Tone::Red, .text = "Wipe save"}, &DebugLevelAdd::ResetData},
        {"add-gems", {.tone = ui::Tone::Violet, .text = "+100", .icon = "gem"}, &DebugLevelAdd::AddGems},
    };

    Node& panel = ui::panel(menu, {.at = {0, 20}, .size = {780, 700}}, ui::Panel::Framed);
    DebugLevelAdd& page = panel.add<DebugLevelAdd>();
    page.TextWorld = ui::title(panel, {.anchor = anchor::Top, .at = {0, -44}, .size = {600, 80}});
    // Eight actions in two columns make four lines, 4 * 116 + 3 * 14 = 506 units high, which fits
    // the 700 - 130 - 40 = 530 left by the insets. A fifth line would need 636.
    Node& buttons =
        ui::grid(panel, "Actions", fill(40, 130, 40, 40), {.cell = {320, 116}, .spacing = {20, 14}, .columns = 2})
            .node();
    for (const Action& action : actions)
        ui::button(buttons, action.name, {}, action.face).clicked.bind(page, action.run);
    panel.setActive(false);
    pages.DebgPage = panel;

    Button& toggle = ui::button(menu, "developer", {.anchor = anchor::centredOn(1, 1), .at = {-76, -196}},
                                {.tone = ui::Tone::Red, .icon = "hammer"});
    toggle.clicked.bind(pages, &Podstrony::WlaczDebugPage);
    toggle.node().add<DebugBtn>();
}

}  // namespace oakhallow
