/*
 * Keeps the materials of a shop block's boxes in step with the level of its store item. It
 * refreshes on starting and whenever an action names that item, unless `NieZmieniaj` fixes the
 * materials. `MojStoreItem` has to be set before a refresh.
 */
#include "castle/Klocek_ZeSklepu.h"

#include "castle/Box_Material.h"
#include "data/StoreItem.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {

void Klocek_ZeSklepu::onEnable() {
    if (NieZmieniaj) return;
    listen(Actions::UpdateParemetry, &Klocek_ZeSklepu::UpdateParemetry);
    listen(Actions::AnimujUpdateParemetry, &Klocek_ZeSklepu::AnimujUpdateParemetry);
}

void Klocek_ZeSklepu::onStart() {
    if (BoxMaterials.empty()) SetBoxMaterials();
    if (NieZmieniaj) {
        UstawToCoMaWybraneWBoxie();
    } else {
        OdswierzParametry();
    }
}

void Klocek_ZeSklepu::SetBoxMaterials() { BoxMaterials = node().getAllInChildren<Box_Material>(); }

void Klocek_ZeSklepu::UpdateParemetry(StoreItem* item) {
    if (item == MojStoreItem) OdswierzParametry();
}

void Klocek_ZeSklepu::OdswierzParametry() {
    BoksyUpgradowane.clear();
    const int count = countOf(BoxMaterials);
    // Empty entries still count towards `count` and `index`, so the shares of the other boxes do
    // not shift.
    for (int index = 0; index < count; ++index) {
        const Ref<Box_Material> box = BoxMaterials[static_cast<std::size_t>(index)];
        if (!box) continue;
        // Set before the level, as it seeds the choice of looks. Index 2, `IndexId` 5 and 10
        // spawned blocks give 17, and the next box gets 18.
        box->UnikleID = index + MojStoreItem->IndexId + helper().IleKlockowZespamowanych;
        if (const Ref<Node> changed = box->SetPoziomUpgradu(MojStoreItem->PoziomUpgradu, count, index)) {
            BoksyUpgradowane.push_back(changed);
        }
    }
}

void Klocek_ZeSklepu::UstawToCoMaWybraneWBoxie() {
    for (const Ref<Box_Material>& box : BoxMaterials) box->CreateWzmocninie(box->JakiRodzajMaterialu, false);
}

}  // namespace oakhallow
