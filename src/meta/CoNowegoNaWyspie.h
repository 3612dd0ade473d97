#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class GridLayout;
class Ikonka;
class ParticleSystem;
class StoreItem;
class UI_Level_Cell;
class UI_Nagroda;

/// The strip over an island that shows what reaching it gives, and hands that out.
class CoNowegoNaWyspie : public Component {
public:
    Ref<UI_Level_Cell> MyUI_Level_Cell;
    Ref<GridLayout> PanetlGrid1;
    Ref<Node> IkonkaTloPrefab;                        ///< The template of an icon.
    OrderedMap<StoreItem*, Ref<Ikonka>> ZespIkonkiD;  ///< The icons on show.
    std::vector<Ref<UI_Nagroda>> SkrzyniaZNagroda;    ///< The chest's card, if one is on show.
    Ref<ParticleSystem> PartBLueBuff;                 ///< Plays on each item that is handed out.
    int KroyLewel = 0;                                ///< The island's level.

    /// Shows these items, or else the island's chest if it has one.
    void SpamujIkonkiNowychRzeczy(const std::vector<StoreItem*>& items);
    /// Empties the strip.
    void UsunZespamowane();
    /// Starts the handout.
    void ODblkoujIDajNagrody();

private:
    void onEnable() override;

    /// Takes an item's icon, and the chest, off the strip.
    void UsunZWyspyTaIkonke(StoreItem* item);
    /// Adds the icons or the chest.
    void SpamujZasoby(const std::vector<StoreItem*>& items);
    /// The handout.
    Routine EfektRozdNagrod();
    void handOut(StoreItem* item, Ref<Node> icon);
    void removeChest();
};

}  // namespace oakhallow
