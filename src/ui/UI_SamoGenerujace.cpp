/*
 * Keeps a row of icons, one for each self-generating item, with a bar for its progress. Two maps
 * keyed by item hold the icon and its bar; they are filled together and cleared together. Progress
 * and production effects for an item without an icon are ignored.
 */
#include "ui/UI_SamoGenerujace.h"

#include "audio/AudioEvent_.h"
#include "castle/SpamerKlockow.h"
#include "data/StoreItem.h"
#include "meta/StoreWidgets.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Layout.h"
#include "shared/MyFunction.h"
#include "ui/IconFitting.h"
#include "ui/Ikonka.h"

namespace oakhallow {
namespace {

Tween pop(Ref<Node> node, float amount) {
    helper().Sound_StoneSmallImp->Play(1, 0.6f);
    return punchScale(node, amount, 0.2f, 1);
}

}  // namespace

void UI_SamoGenerujace::SprawdzKtoreSelgGenyIStworzIkonki() {
    for (const auto& [item, entry] : SpamerKlockow::instance->AllZestawDict) {
        if (item->SelfGenerating) AddIkonke(item, false);
    }
}

void UI_SamoGenerujace::AddIkonke(StoreItem* item, bool punch) {
    // The reference points into the map, so filling `icon` below stores it. An item added again
    // keeps its icon and at most pops.
    Ref<Ikonka>& icon = BilblZespIkonek[item];
    if (!icon) {
        const Ref<Node> cell = instantiate(IkonkaTloPrefab, PanetlGrid1->node());
        icon = helper().SpamujIkonke(cell->get<Ikonka>(), item->iconTemplate(), PanetlGrid1->node(), false);
        BilblZespIkonekPrel[item] = cell->get<UI_Prel>();
        // Works only after the bar is in its map, where `UpdatePrel` looks it up.
        UpdatePrel(item, 0);
    }
    if (punch) pop(icon->node(), 1.2f);
}

void UI_SamoGenerujace::UpdatePrel(StoreItem* item, float progress) {
    if (const Ref<UI_Prel> bar = BilblZespIkonekPrel.valueOr(item)) bar->Prel->fillAmount = clamp01(progress);
}

void UI_SamoGenerujace::EfektWyprodukowania(StoreItem* item) {
    const Ref<Ikonka> icon = BilblZespIkonek.valueOr(item);
    if (!icon) return;
    // The pop plays on the bar's node, and the icon is centred when it ends.
    pop(BilblZespIkonekPrel.at(item)->node(), 0.8f).onComplete(icon, [icon] { icon->CentrowanieIkonki->Center(); });
}

void UI_SamoGenerujace::Reset() {
    for (const auto& [item, icon] : BilblZespIkonek) {
        if (icon) destroy(icon->node());
    }
    // Both maps are emptied so that `AddIkonke` builds new icons instead of finding entries for
    // destroyed ones.
    BilblZespIkonek.clear();
    BilblZespIkonekPrel.clear();
}

}  // namespace oakhallow
