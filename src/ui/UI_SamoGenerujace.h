#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class GridLayout;
class Ikonka;
class StoreItem;
class UI_Prel;

/// The strip of the level's self-generating items, each with the progress of its next block.
class UI_SamoGenerujace : public Component {
public:
    static inline Ref<UI_SamoGenerujace> instance;

    Ref<Node> IkonkaTloPrefab;                                 ///< The template of an icon with its progress.
    Ref<GridLayout> PanetlGrid1;                               ///< Holds the icons.
    OrderedMap<StoreItem*, Ref<Ikonka>> BilblZespIkonek;       ///< Each item's icon.
    OrderedMap<StoreItem*, Ref<UI_Prel>> BilblZespIkonekPrel;  ///< Each item's progress.

    /// Adds an icon for each self-generating item of the block spawner's supply.
    void SprawdzKtoreSelgGenyIStworzIkonki();
    /// Adds an item's icon. Producers of the same item share one.
    void AddIkonke(StoreItem* item, bool punch);
    /// Shows an item's progress, from 0 to 1.
    void UpdatePrel(StoreItem* item, float progress);
    /// Shows that an item's block is ready.
    void EfektWyprodukowania(StoreItem* item);
    /// Removes every icon.
    void Reset();

private:
    void onCreate() override { instance = this; }
};

}  // namespace oakhallow
