/*
 * Draws one island of the level map and plays its part when a level is won. A cell is reused:
 * `SetOnUpdate` gives it another level's record, `Set` lays out scenery, colour, castle and head,
 * and then the gift strip is filled. The events reach every enabled cell, so each handler first
 * compares the level with its own. `CzyWAnimacji` in the shared record marks an island in the
 * middle of its unlocking, which holds back the king's head.
 */
#include "ui/UI_Level_Cell.h"

#include "audio/Vibrator.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "flow/StronaGlowna.h"
#include "flow/WinBooking.h"
#include "inhabitants/ObjectHooks.h"
#include "meta/CoNowegoNaWyspie.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Image.h"
#include "shared/Actions.h"
#include "ui/CastlePicture.h"
#include "ui/EnemyPreview.h"
#include "ui/LevelMap.h"
#include "ui/MojeZasobyNaStart.h"
#include "ui/MyButtonText.h"

namespace oakhallow {

void UI_Level_Cell::onCreate() {
    AllGrafikaDoWyszazenia = KontZGrafikaDoWysz->getAllInChildren<Image>();
    AllRandTurnOnList = KontZGrafikaDoWysz->getAllInChildren<RandTurnOn>();
}

void UI_Level_Cell::onEnable() {
    listen(Actions::OdblkowanyLewel, &UI_Level_Cell::OdblkowanyLewel);
    listen(Actions::WbranyLewelWScroll, &UI_Level_Cell::WbranyLewelWScroll);
    listen(Actions::ZakonczonyLewelIZdobytyZamek, &UI_Level_Cell::ZakonczonyLewelIZdobytyZamek);
    listen(Actions::WyspaZdobytaZgarnijNagrody, &UI_Level_Cell::WyspaZdobytaZgarnijNagrody);
}

void UI_Level_Cell::onDisable() { Zdobyty = false; }

// The record is taken even when the level is unchanged, since the map may pass a different one for
// it. The initial level of -1 lets the first real level through.
void UI_Level_Cell::SetOnUpdate(MapCellData* record) {
    itemData = record;
    if (record->KtorymJestemLewelem == JakimLevelemJestem) return;
    // Stops a castle still waiting to rise, which would otherwise appear on the island now shown
    // by this cell.
    stopRoutines();
    Zdobyty = false;
    JakimLevelemJestem = record->KtorymJestemLewelem;
    // `Set` must come before the gift strip, which relies on the `Zdobyty` and `JestemNaTymLewelu`
    // it works out.
    Set(record);
    InicjalizacjaNaPojawienieSie();
}

void UI_Level_Cell::Set(MapCellData* record) {
    itemData = record;
    chooseScenery();
    JestemNaTymLewelu = record->KtorymJestemLewelem == playerData().Stage;
    KontGlowa->setActive(awaitsPlayer());

    if (record->CzyOdblokowany) {
        ZakloroujWyspe();
    } else {
        WyszarzWyspe();
    }
    Zdobyty = record->CzyOdblokowany && WinBooking::conquered(JakimLevelemJestem);
    if (Zdobyty) loadZamekImageSkr->CzyWczytany(JakimLevelemJestem);
    ZamekZdoybty->setActive(Zdobyty);
}

// Seeds by level, so an island looks the same each time it is shown. Level 5 draws its angle with
// seed 5 and its choices with 128, 129, 130 and so on; reordering the choices changes the look of
// existing islands.
void UI_Level_Cell::chooseScenery() {
    constexpr int scenerySeed = 123;
    Random::seed(JakimLevelemJestem);
    const auto angle = static_cast<float>(Random::range(0, 360));
    for (const Ref<Node>& ground : Grounds) ground->setLocalRotation(angle);
    int seed = JakimLevelemJestem + scenerySeed;
    for (const Ref<RandTurnOn>& choice : AllRandTurnOnList) {
        Random::seed(seed++);
        choice->SetRandomFromSeed();
    }
    // The generator is shared, so leaving it on a fixed seed would make later random draws repeat.
    Random::reseedFromClock();
}

bool UI_Level_Cell::awaitsPlayer() const {
    return JakimLevelemJestem == playerData().Stage && !itemData->CzyWAnimacji && !GameMenager::instance->LewelZdobyty;
}

void UI_Level_Cell::InicjalizacjaNaPojawienieSie() {
    CoNowegoNaWyspieSkr->KroyLewel = itemData->KtorymJestemLewelem;
    // A conquered or current island has no gifts left to show, unless it is still being unlocked.
    // In that case the strip is filled and the flag is dropped.
    if ((Zdobyty || JestemNaTymLewelu) && !itemData->CzyWAnimacji) {
        CoNowegoNaWyspieSkr->UsunZespamowane();
        return;
    }
    CoNowegoNaWyspieSkr->SpamujIkonkiNowychRzeczy(WinBooking::itemsOnIsland(JakimLevelemJestem));
    itemData->CzyWAnimacji = false;
}

void UI_Level_Cell::Selected() {
    // Worked out again, because the player's stage may have moved on since the island was laid
    // out.
    JestemNaTymLewelu = JakimLevelemJestem == playerData().Stage;
    logInfo("Selected {0}JakimLevelemJestem {0}", JakimLevelemJestem);
    if (!JestemNaTymLewelu) logInfo("Exit {0}JakimLevelemJestem {0}", JakimLevelemJestem);
    StronaGlowna::instance->mojeZasobyNaStart->node().setActive(JestemNaTymLewelu);
    StronaGlowna::instance->BtnStart->node().setActive(JestemNaTymLewelu);
    if (UI_PanelWrogow::instance) UI_PanelWrogow::instance->node().setActive(JestemNaTymLewelu);
}

void UI_Level_Cell::PokazGlowKrotaPoOddaniuNagrod() { KontGlowa->setActive(true); }

void UI_Level_Cell::ZakloroujWyspe() {
    for (const Ref<Image>& image : AllGrafikaDoWyszazenia) image->look = MatStandard;
}

void UI_Level_Cell::WyszarzWyspe() {
    for (const Ref<Image>& image : AllGrafikaDoWyszazenia) image->look = MatSzary;
}

void UI_Level_Cell::WbranyLewelWScroll(int index) {
    // The scroll counts from 0 and levels from 1: index 4 is level 5.
    if (JakimLevelemJestem == index + 1 && awaitsPlayer()) KontGlowa->setActive(true);
}

void UI_Level_Cell::ZakonczonyLewelIZdobytyZamek(int level) {
    if (level != JakimLevelemJestem) return;
    KontGlowa->setActive(false);
    start(EfektWybudowaniaZamku());
}

Routine UI_Level_Cell::EfektWybudowaniaZamku() {
    co_await seconds(0.5f);
    // The picture is requested for this level before the castle's node is switched on and
    // animated.
    loadZamekImageSkr->CzyWczytany(JakimLevelemJestem);
    ZamekZdoybty->setActive(true);
    ZamekZdoybty->get<Animator>()->crossFade("Zamek Zdobyty", 0);
    Vibrator::Vibrate(HapticPreset::Success);
}

void UI_Level_Cell::OdblkowanyLewel(int level) {
    if (level != JakimLevelemJestem) return;
    // Both flags go into the record, not the cell, so they outlast the cell's switch to another
    // level.
    itemData->CzyWAnimacji = itemData->CzyOdblokowany = true;
    ZakloroujWyspe();
    Vibrator::Vibrate(HapticPreset::Success);
}

void UI_Level_Cell::WyspaZdobytaZgarnijNagrody(int level) {
    if (level != JakimLevelemJestem) return;
    itemData->CzyWAnimacji = false;  // From now on the island is paid, and shows no gifts when it is laid out again.
    CoNowegoNaWyspieSkr->ODblkoujIDajNagrody();
}

}  // namespace oakhallow
