/*
 * Fills three views of one item: rows of statistics, a title with description, and icons of what
 * it produces. All listen to the same action, which brings them in line with the item at once. A
 * second action, for an animated update, refreshes the rows one after another and lets those whose
 * promised gain has arrived bounce. Rows and icons are kept in maps, so a change of item reuses
 * what still fits and removes the rest.
 */
#include "meta/ItemPanels.h"

#include "data/StoreItem.h"
#include "meta/StoreSound.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiTweens.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "ui/Ikonka.h"
#include "ui/RemoveCell.h"
#include "ui/Widgets.h"

namespace oakhallow {
namespace {

struct StatText {
    std::string text;
    bool improves = false;
};

/// A time is shown in seconds, and improves by getting shorter.
enum class Stat { Amount, Time };

// Gives the value at a level, followed by the gain that the next level brings. Levels past the end
// read the last entry, so the top level shows no gain: for {100, 120, 150}, level 1 gives 120 with
// +30, and level 2 just 150. An empty table gives empty text.
template <class T>
StatText describe(const std::vector<T>& table, int level, Stat stat) {
    if (table.empty()) return {};
    const auto entry = [&](int at) {
        return static_cast<double>(table[static_cast<std::size_t>(std::min(at, countOf(table) - 1))]);
    };
    const double change = entry(level + 1) - entry(level);
    StatText result{fmt::format("{:.6g}{}", entry(level), stat == Stat::Time ? "s" : ""),
                    stat == Stat::Time ? change < 0 : change > 0};
    if (result.improves) {
        result.text +=
            fmt::format("<size=100%><voffset=.0em><color=#D5F8CC> <b>{:+.4g}</b></color></voffset></size>", change);
    }
    return result;
}

}  // namespace

void Ui_Stats::onEnable() {
    listen(Actions::UpdateParemetry, &Ui_Stats::UpdateParemetry);
    listen(Actions::AnimujUpdateParemetry, &Ui_Stats::AnimujUpdateParemetry);
}

void Ui_Stats::UpdateParemetry(StoreItem* item) {
    if (!item) return;
    // An animation still running would write the earlier item's figures into these rows.
    AnimUpdateKontener.stop();
    const std::pair<Ref<Node>, bool> rows[] = {{P_StatsHealth, item->ShowHealthPoints},
                                               {P_StatsDamage, item->ShowDamage},
                                               {P_StatsRange, item->ShowRange},
                                               {P_SelfGenerating, item->ShowSelfGenerationTime},
                                               {P_StatsProductionTime, item->ShowProductionTime}};
    for (const auto& [rowTemplate, wanted] : rows) {
        Ref<StatsInfo> row = Zespamowane.valueOr(rowTemplate);
        // Erased first and put back only if wanted, so a row that is removed leaves no entry
        // behind.
        Zespamowane.erase(rowTemplate);
        if (wanted) {
            if (!row) row = instantiate(rowTemplate, Kontener)->get<StatsInfo>();
            // Each wanted row moves to the end in turn, so they finish in the order of the table
            // above, whichever of them existed before.
            row->node().setSiblingIndex(Kontener->childCount());
            Zespamowane[rowTemplate] = row;
        } else {
            removeCell(row);
        }
    }
    UpdateAllStarsImiditly(item);
    Grid->arrange();
}

void Ui_Stats::UpdateAllStarsImiditly(StoreItem* item) {
    for (const auto& [rowTemplate, row] : Zespamowane) UpdateStatsZmienna(rowTemplate, item, false);
}

void Ui_Stats::AnimujUpdateParemetry(StoreItem* item) {
    // A second request restarts the sequence instead of running beside the first.
    AnimUpdateKontener.stop();
    AnimUpdateKontener = start(animateRows(item));
}

Routine Ui_Stats::animateRows(StoreItem* item) {
    // The loop spans several frames, so it walks a copy and not the live map.
    const auto rows = Zespamowane;
    for (const auto& entry : rows) {
        UpdateStatsZmienna(entry.first, item, true);
        co_await seconds(0.2f);
    }
}

void Ui_Stats::UpdateStatsZmienna(Ref<Node> rowTemplate, StoreItem* item, bool animate) {
    const int level = item->PoziomUpgradu;
    // The last branch takes whatever is left, which is the production time; a further kind of row
    // needs its own case before it.
    const StatText stat = rowTemplate == P_StatsHealth      ? describe(item->HealthPoint, level, Stat::Amount)
                          : rowTemplate == P_StatsDamage    ? describe(item->Damage, level, Stat::Amount)
                          : rowTemplate == P_StatsRange     ? describe(item->Range, level, Stat::Amount)
                          : rowTemplate == P_SelfGenerating ? describe(item->Self_generation_time, level, Stat::Time)
                                                            : describe(item->Production_time, level, Stat::Time);
    StatsInfo& row = *Zespamowane.at(rowTemplate);
    // The flag remembers whether the row's previous text promised a gain. With {100, 120, 120},
    // the upgrade to level 1 bounces because level 0 promised +20; the one to level 2 does not, as
    // level 1 promised nothing.
    const bool wasPromised = std::exchange(row.BedzieUpgrade, stat.improves);
    row.UpdateText(stat.text);
    if (!animate || !wasPromised) return;

    // Ending the earlier punch puts the text back to its true scale; starting from the middle of
    // one would leave it distorted. The colour below is settled for the same reason.
    EfektPunch.complete();
    EfektPunch = punchScale(row.TextIle->node(), 1, 0.4f, 3);
    EfektTextPunch.complete();
    EfektTextPunch = tweenColor(row.TextIle, Color::white(), 0.4f).loops(2, Loop::Yoyo);
    playStoreSound(UnlockSound);
}

void UI_Opis::onEnable() { listen(Actions::UpdateParemetry, &UI_Opis::UpdateParemetry); }

void UI_Opis::UpdateParemetry(StoreItem* item) {
    if (!item) return;
    if (Tytul) {
        std::string title = translate(item->titleTerm());
        if (helper().DebugMoode) {
            title += fmt::format("<color=white> <size=50%>_{}______ilePoziomowUpgradu: {}", toString(item->itemName),
                                 item->CenaUpgrade.size());
        }
        Text->setText(title);
    }
    if (!Opis) return;
    if (!TextOpis) return logInfo("Nie udało się pobrać preferowanych wartości: the text is gone");
    TextOpis->setText(translate(item->descriptionTerm()));
    // Comes after the new text is set, as the height depends on it.
    fitHeightToText(*TextOpis);
}

void UI_Resid_CoProdukuje::onEnable() {
    listen(Actions::UpdateParemetry, &UI_Resid_CoProdukuje::UpdateParemetry);
    listen(Actions::AnimujUpdateParemetry, &UI_Resid_CoProdukuje::UpdateParemetry);
}

void UI_Resid_CoProdukuje::UpdateParemetry(StoreItem* item) {
    if (!item) return;
    // Adds what is lacking, then drops what is no longer produced. Going from products A and B to
    // B and C creates C, removes A and leaves B's icon untouched.
    for (StoreItem* product : item->RzeczyKtoreProdukuje) {
        if (!ZespIkonkiD.contains(product)) SpamujZasoby(product);
    }
    // Walks a copy, since the body erases from the map.
    for (const auto& [product, icon] : OrderedMap(ZespIkonkiD)) {
        if (contains(item->RzeczyKtoreProdukuje, product)) continue;
        removeCell(icon);
        ZespIkonkiD.erase(product);
    }
}

void UI_Resid_CoProdukuje::SpamujZasoby(StoreItem* product) {
    const Ref<Ikonka> icon = instantiate(IkonkaTloPrefab, KontGrid)->get<Ikonka>();
    helper().SpamujIkonke(icon, product->iconTemplate(), KontGrid, true);
    icon->showWhenSettled();
    helper().SprawdzCzyOdblokowany(product, icon);
    // Recording the icon also makes a product that is listed twice get only one.
    ZespIkonkiD[product] = icon;
}

}  // namespace oakhallow
