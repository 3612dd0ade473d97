/*
 * Fills one store page from the catalogue, follows the selection and keeps the page's totals and
 * marks up to date. Inicjalizacja must run before SpamujIkonki, which builds the small icons and
 * their frames once and then shows the selected item. A tap on a small icon goes through ClickOn
 * to SpamujDuzaIkonke, which swaps the big icon, refreshes the items and raises UpdateParemetry
 * for the panels that listen. The picture and the padlock fall as tweens, and each must be
 * completed before the next one on the same node begins.
 */
#include "meta/PodstronaSklepu.h"

#include "castle/Klocek_ZeSklepu.h"
#include "meta/StoreSound.h"
#include "meta/StoreWidgets.h"
#include "meta/UI_IkonEfekt.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Layout.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "ui/IconFitting.h"
#include "ui/Ikonka.h"

namespace oakhallow {
namespace {

constexpr float dropTime = 0.2f;

/// Lifts a node far above its place and lets it fall back.
Tween drop(Node& node) {
    // The current position counts as the resting place: a drop begun while an earlier one is still
    // 1200 units up would end there.
    const Vec2 rest = node.localPosition();
    node.setLocalPosition(rest + Vec2{0, 2000});
    return tweenLocalPosition(node, rest, dropTime);
}

Ref<Node> pictureOf(const Ikonka& icon) { return icon.CentrowanieIkonki->ZespKlocekIkonka; }

}  // namespace

void PodstronaSklepu::onEnable() { listen(Actions::AnimujUpdateParemetry, &PodstronaSklepu::AnimujUpdateParemetry); }

void PodstronaSklepu::onFrame() {
    // The frames stay where they were placed, so a new size of their panel calls for a new
    // arrangement. Before the icons exist there are no frames, so the loop in SelectSmallIkonka
    // does not run and the null Selected is not read.
    if (PanetlTloSelected && PanetlTloSelected->get<UiRect>()->size() != framesLaidOutFor_) ResetTloGrid();
}

void PodstronaSklepu::Inicjalizacja() {
    using enum StoreItem::Rodzaj;
    const MyFunction& shared = helper();
    switch (RodzajSklepu) {
        case None: return;
        case MatBudowlane: ListaProduktow = shared.ST_BuildnisMaterials; break;
        case CastleDefence: ListaProduktow = shared.ST_CastleDefence; break;
        case PowerUps: ListaProduktow = shared.ST_PowerUps; break;
        case CombatUnits:
            ListaProduktow = shared.ST_CombatUnits;
            // Being first in the list also makes this the item that SpamujIkonki selects at the
            // start.
            ListaProduktow.insert(ListaProduktow.begin(), shared.AllStoreItems.at(0));  // The king.
            break;
        default: ListaProduktow.clear();
    }
}

void PodstronaSklepu::SpamujIkonki() {
    if (ListaProduktow.empty()) return;
    // Later calls keep the icons and the player's selection, and only show that item again.
    if (ZespIkonkiDictionary.empty()) {
        Selected = ListaProduktow.front();
        for (StoreItem* item : ListaProduktow) addSmallIcon(item);
        ResetTloGrid();
    }
    SpamujDuzaIkonke(Selected->itemName);
}

void PodstronaSklepu::addSmallIcon(StoreItem* item) {
    logInfo("Tu {}", node().name);
    const Ref<Ikonka> icon = instantiate(IkonkaTloPrefab, PanelGridSklepu)->get<Ikonka>();
    helper().SpamujIkonke(icon, item->iconTemplate(), PanelGridSklepu, false);
    helper().SprawdzCzyOdblokowany(item, icon);
    icon->IleTegoMam->MyST = item;
    DodajeFunkcjeButtonu(icon->node(), item->itemName);
    ZespIkonkiDictionary[item] = icon;
    StoreItemDict[item->itemName] = item;
    TloSelecrtedDict[item->itemName] = instantiate(IkoTloSelected, PanetlTloSelected);
}

void PodstronaSklepu::DodajeFunkcjeButtonu(Node& icon, ItemsName name) {
    icon.name = "item-" + toString(name);
    for (char& letter : icon.name) letter = static_cast<char>(std::tolower(letter));
    Image& touchArea = *icon.get<Image>();
    touchArea.setEnabled(true);
    touchArea.color = Color::white().withAlpha(0);
    touchArea.takesTouches = true;
    icon.add<Button>().clicked.bind(*this, &PodstronaSklepu::ClickOn, name);
}

void PodstronaSklepu::ResetTloGrid() {
    // Every frame is on while the grid arranges them, so each gets the cell that matches its icon;
    // afterwards all but the selected one go off again.
    for (const auto& [name, frame] : TloSelecrtedDict) frame->setActive(true);
    PanetlTloSelected->get<GridLayout>()->arrange();
    framesLaidOutFor_ = PanetlTloSelected->get<UiRect>()->size();
    SelectSmallIkonka();
}

void PodstronaSklepu::SelectSmallIkonka() {
    for (const auto& [name, frame] : TloSelecrtedDict) frame->setActive(name == Selected->itemName);
}

void PodstronaSklepu::ClickOn(ItemsName name) {
    logInfo("Kliknieto na {}", toString(name));
    SpamujDuzaIkonke(name);
    SelectSmallIkonka();
}

void PodstronaSklepu::SpamujDuzaIkonke(ItemsName name) {
    Selected = StoreItemDict.at(name);
    const Ref<Ikonka> icon = bigIconOf(Selected);
    for (const auto& [item, big] : ZespDuzaIkonaRzeczyD) big->node().setActive(false);
    // Otherwise the routine of an earlier selection could still wake after its two frames and show
    // its icon beside the new one.
    drop_.stop();
    drop_ = start(PoczkajAzSieUStaw(icon));
    Selected->Odswiez();
    UpdateParametry(Selected);
    helper().SprawdzCzyOdblokowany(Selected, icon);
    SprawczCzyOdblokowanyBigIkonka();
}

Ref<Ikonka> PodstronaSklepu::bigIconOf(StoreItem* item) {
    // This refers to the map's own slot, empty on the first request, so the assignment below also
    // keeps the icon for later selections.
    Ref<Ikonka>& icon = ZespDuzaIkonaRzeczyD[item];
    if (!icon) {
        icon = instantiate(IkonkaPivDolTloPrefab, PanelForBigIkon)->get<Ikonka>();
        icon->node().get<UiRect>()->setPlace(fill());
        helper().SpamujIkonke(icon, item->iconTemplate(), PanelGridSklepu, true);
    }
    return icon;
}

Routine PodstronaSklepu::PoczkajAzSieUStaw(Ref<Ikonka> icon) {
    // Brings the last picture to its resting place: its tween is separate from the routine that
    // was stopped.
    TeenSpadanie.complete();
    co_await frames(2);
    const Ref<Node> picture = pictureOf(*icon);
    completeTweens(picture);
    playStoreSound(helper().Whip);
    TeenSpadanie = drop(*picture);
    // Picture and icon are switched on only after the picture has been raised, so it is not seen
    // in place before it falls.
    picture->setActive(true);
    icon->node().setActive(true);
    co_await seconds(dropTime);
    playStoreSound(helper().ImpactHit);
}

void PodstronaSklepu::SprawczCzyOdblokowanyBigIkonka() {
    TeenSpadanieIkoLock.complete();
    IkonkaLock->setActive(!Selected->IsUnlocked);
    if (!Selected->IsUnlocked) TeenSpadanieIkoLock = drop(*IkonkaLock);
}

void PodstronaSklepu::UpdateParametry(StoreItem* item) {
    // The refresh comes first, so that a listener reading the page's totals finds the new ones.
    OdswiezCalaPodStroneStrone();
    Actions::UpdateParemetry.raise(item);
}

void PodstronaSklepu::OdswiezCalaPodStroneStrone() {
    NaKoreRzeczyMnieStac.clear();
    SumaRzeczyKtoreMam = 0;
    WyswietlIkoGotowe = false;
    for (StoreItem* item : ListaProduktow) {
        item->Odswiez();
        if (item->CzyWyprodukowanaIMoznaPobrac) WyswietlIkoGotowe = true;
        if (item->CzyMogeKupic) NaKoreRzeczyMnieStac.push_back(item);
        // Adds no more than the room left below the largest int: with a sum of 2147483640 and 10
        // copies, only 7 are added and the sum stops at 2147483647.
        SumaRzeczyKtoreMam += std::min(item->IleTegoMam, std::numeric_limits<int>::max() - SumaRzeczyKtoreMam);
        showMarks(item);
    }
    NaIleRzeczyMnieStac = countOf(NaKoreRzeczyMnieStac);
}

void PodstronaSklepu::showMarks(StoreItem* item) {
    // The recount can run before the small icons are built; the totals are still right, and only
    // the marks are left out.
    const Ref<Ikonka> icon = ZespIkonkiDictionary.valueOr(item);
    if (!icon) return;
    icon->IkoDostepna->setActive(item->CzyMogeKupic);
    icon->IkoDostepna2->setActive(item->CzyWyprodukowanaIMoznaPobrac);
    icon->IkoDostepna3_Zegar->setActive(item->JestemWTrakcieProdukcji);
    icon->IleTegoMam->node().setActive(item->IleTegoMam > 0);
    icon->IleTegoMam->SetIleMam(item->IleTegoMam);
    helper().SprawdzCzyOdblokowany(item, icon);
}

void PodstronaSklepu::AnimujUpdateParemetry(StoreItem* item) {
    // An item that has not yet been shown large on this page has no big icon, and the effect is
    // skipped.
    if (const Ref<Ikonka> icon = ZespDuzaIkonaRzeczyD.valueOr(item)) EfektUpgradeNaDuzejIkonce(*icon);
}

void PodstronaSklepu::EfektUpgradeNaDuzejIkonce(Ikonka& icon) {
    TeenSpadanie.complete();  // A hop starts from where the picture stands.
    UI_IkonEfekt& effects = *icon.node().get<UI_IkonEfekt>();
    effects.EfektNaUpgrade();
    // Only a picture with a Klocek_ZeSklepu has boxes to flash; the others get the unlocking
    // effect instead.
    if (pictureOf(icon)->get<Klocek_ZeSklepu>()) {
        start(flashChangedBoxes(icon));
    } else {
        effects.EfektOdblokowania();
    }
}

Routine PodstronaSklepu::flashChangedBoxes(Ref<Ikonka> icon) {
    co_await frames(2);
    icon->node().get<UI_IkonEfekt>()->EfektNaBoxach(pictureOf(*icon)->get<Klocek_ZeSklepu>()->BoksyUpgradowane);
}

}  // namespace oakhallow
