/*
 * Fills two grids in step, icons in one and counts in the other, and keeps maps by store item so
 * that a count can be found and rewritten later. Filling only adds, so `UsunWszystkie` has to come
 * before a refill. In the menu a fill also discards the level's previous copy of the panel and
 * schedules a new one for when the icons have settled.
 */
#include "ui/MojeZasobyNaStart.h"

#include "castle/SpamerKlockow.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Text.h"
#include "shared/MyFunction.h"
#include "ui/Ikonka.h"
#include "ui/UI_SamoGenerujace.h"
#include "ui/Widgets.h"

namespace oakhallow {
namespace {

bool isInMenu() { return GameMenager::instance->MyGameState() == GameState::Menu; }

void emptyGrid(GridLayout& grid) {
    for (Ref<Node> cell : grid.node().children()) cell->setActive(false);  // Out of the layout at once.
    destroyChildren(grid.node());
    grid.setEnabled(true);
}

Routine copyWhenSettled(Ref<MojeZasobyNaStart> panel) {
    // `Ikonka::showWhenSettled` switches the pictures on after two frames, so a copy taken after
    // three has them showing.
    co_await frames(3);
    // By now the panel may be gone or the menu left, and then no copy is made.
    if (panel && isInMenu()) panel->ZrobKopie();
}

}  // namespace

void MojeZasobyNaStart::UsunWszystkie() {
    for (const auto& [item, icon] : ZespIkonkiD) {
        if (icon) destroy(icon->node());  // It may have left the grid for the queue.
    }
    emptyGrid(*PanetlGrid1);
    emptyGrid(*PanetlGrid2);
    ZespIkonkiD.clear();
    ZespIkonkiTextD.clear();
    ZespamowaneSTIle.clear();
}

void MojeZasobyNaStart::SpamowanieZasobowZeSpamerKlockow() {
    GameMenager& game = *GameMenager::instance;
    if (isInMenu()) {
        // The game manager's reference is emptied along with the copy, because `ZrobKopie` does
        // nothing while one is set.
        if (const auto copy = std::exchange(game.MojeZasobyNaStartInGame, {})) destroy(copy->node());
        SpamujSelfGenListe();
        game.start(copyWhenSettled(this));
    }
    const SpamerKlockow& spawner = *SpamerKlockow::instance;
    SpamujZasoby(spawner.KL_BuMaterials);
    SpamujZasoby(spawner.KL_CastleDefense);
    SpamujZasoby(spawner.KL_Units);
    SpamujZasoby(spawner.KL_CastleResidents);
    SpamujZasoby(spawner.KL_Dachy);
    // Runs last, because it only rewrites counts that the calls above have created.
    UpdateIleExtra();
}

void MojeZasobyNaStart::SpamujZasoby(const std::vector<SetKlocka>& entries) {
    for (const SetKlocka& entry : entries) {
        StoreItem* item = entry.StoreItemKlocka;
        const Ref<Ikonka> icon = instantiate(IkonkaTloPrefab, PanetlGrid1->node())->get<Ikonka>();
        helper().SpamujIkonke(icon, item->iconTemplate(), PanetlGrid1->node(), true)->showWhenSettled();
        helper().SprawdzCzyOdblokowany(item, icon);
        ZespIkonkiD[item] = icon;

        const Ref<UI_Text> count = instantiate(IkonkaTloTextPrefab, PanetlGrid2->node())->get<UI_Text>();
        // This is the base supply alone; `UpdateIleExtra` adds the bought extras.
        count->textObj->setText(std::to_string(entry.Ile));
        ZespIkonkiTextD[item] = count;
        ZespamowaneSTIle[item] = entry.Ile;
    }
}

void MojeZasobyNaStart::UpdateIleExtra() {
    for (const auto& [item, entry] : SpamerKlockow::instance->AllZestawDict) {
        const Ref<UI_Text> count = ZespIkonkiTextD.valueOr(item);
        if (!count) continue;  // Such as the quarry, which is never dealt itself.
        // A base of 4 with 2 bought extras shows 6. The sum is computed afresh from the spawner's
        // entry, so repeated calls don't add the extras twice.
        ZespamowaneSTIle[item] = entry.Ile + entry.IleKupionnychDodatkowych;
        count->textObj->setText(std::to_string(ZespamowaneSTIle[item]));
    }
}

void MojeZasobyNaStart::SpamujSelfGenListe() {
    UI_SamoGenerujace& strip = *GameMenager::instance->UI_SamoGenerujaceSkr;
    strip.node().setParent(GameMenager::instance->CanvasRatcastMenu, false);
    strip.node().setSiblingIndex(0);
    strip.node().get<UiRect>()->setAnchoredPosition({285, -73});
    strip.Reset();
    strip.SprawdzKtoreSelgGenyIStworzIkonki();
    strip.node().setActive(false);
}

void MojeZasobyNaStart::ZrobKopie() {
    logInfo("ZrobKopie");
    const Ref<GameMenager> game = GameMenager::instance;
    if (!game || game->MojeZasobyNaStartInGame) return;
    const Ref<Node> copy = instantiate(node(), game->CanvasInGame);
    game->MojeZasobyNaStartInGame = copy->get<MojeZasobyNaStart>();
    // The copy hangs under another parent, so size and position are carried over explicitly to
    // make it cover the same spot.
    game->MojeZasobyNaStartInGame->MojRectTransform->setSize(MojRectTransform->size());
    copy->setPosition(node().position());
}

}  // namespace oakhallow
