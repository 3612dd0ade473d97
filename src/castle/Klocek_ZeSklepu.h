#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class Box_Material;
class StoreItem;

/// Spreads the upgrade level of a block's store item over the materials of its boxes, the last boxes first.
class Klocek_ZeSklepu : public Component {
public:
    bool NieZmieniaj = false;  ///< Ignore the item: each box keeps the material that it was given.
    StoreItem* MojStoreItem = nullptr;
    std::vector<Ref<Box_Material>> BoxMaterials;  ///< Collected from the children when left empty.
    std::vector<Ref<Node>> BoksyUpgradowane;      ///< The boxes whose material the last refresh changed.

    /// Both refresh the block if the item is its own.
    void UpdateParemetry(StoreItem* item);
    void AnimujUpdateParemetry(StoreItem* item) { UpdateParemetry(item); }
    /// Applies the item's level to the boxes.
    void OdswierzParametry();
    void SetBoxMaterials();
    /// Shows each box in the material that it was given.
    void UstawToCoMaWybraneWBoxie();

private:
    void onEnable() override;
    void onStart() override;
};

}  // namespace oakhallow
