/*
 * Builds the preview of a stage's waves, with one window for each wave and in it one icon for each
 * kind of enemy. A rebuild removes the old windows, picks the level's plan from SpamerWrogow and
 * lets every new window fill itself from its wave.
 */
#include "ui/EnemyPreview.h"

#include "enemies/EnemyWavePack.h"
#include "enemies/SpamerWrogow.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Text.h"
#include "shared/MyFunction.h"
#include "ui/Ikonka.h"
#include "ui/MyGrid.h"
#include "ui/RemoveCell.h"
#include "ui/Widgets.h"

namespace oakhallow {

void PanelGridWrogow::SpamujIkonki(const Wave& wave) {
    OrderedMap<EnemyDetails::NameEnum, int> counts;
    // Groups of the same kind are added up: 5 and 3 of one kind and 2 of another make two icons,
    // marked 8 and 2.
    for (const Wrogowie& group : wave.PaczkaWrogowDoFali) counts[group.Name] += group.Ile;

    for (const auto& [kind, count] : counts) {
        const Ref<Node> cell = instantiate(IkonkaTloPrefab, MyGridSkr->node());
        const Ref<Ikonka> icon = cell->get<Ikonka>();
        helper().SpamujIkonke(icon, helper().biliotekaWrogow->EnemyDictionary.at(kind)->Ikonka, cell, true);
        icon->showWhenSettled();
        cell->get<UI_Text>()->textObj->setText(std::to_string(count));
        DictionaryIkonekWrogow[kind] = icon;
    }
}

void UI_PanelWrogow::onCreate() { instance = this; }

void UI_PanelWrogow::GenerujWrogowNaLewel(int Level) {
    // The list is emptied as the windows are removed, so it holds none of them even if the method
    // returns early below.
    for (const Ref<PanelGridWrogow>& window : std::exchange(WavePanels, {})) removeCell(window);
    const std::vector<InvasionSchedule>& plans = SpamerWrogow::instance->WavePackNaStart->LevelSetsPack;
    if (plans.empty()) return;
    // Levels past the last plan repeat it: with 10 plans, level 12 shows index 9. The clamp needs
    // at least one plan, hence the return above.
    for (const Wave& wave : plans[static_cast<std::size_t>(std::clamp(Level, 0, countOf(plans) - 1))].WavePack) {
        const Ref<PanelGridWrogow> window = instantiate(PanelGridWindowPrefab, node())->get<PanelGridWrogow>();
        window->SpamujIkonki(wave);
        window->MyGridSkr->UstawWielkoscMojegoRectTransform();
        WavePanels.push_back(window);
    }
}

}  // namespace oakhallow
