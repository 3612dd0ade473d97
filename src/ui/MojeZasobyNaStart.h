#pragma once

#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class GridLayout;
class Ikonka;
class StoreItem;
class UI_Text;
class UiRect;
struct SetKlocka;

/// The row of blocks that a level starts with, each with its count. The one in the menu leaves a copy of itself on the
/// level's canvas, from which the blocks fly into the queue.
class MojeZasobyNaStart : public Component {
public:
    Ref<UiRect> MojRectTransform;   ///< The panel's own rectangle.
    Ref<Node> IkonkaTloPrefab;      ///< The template of an icon.
    Ref<Node> IkonkaTloTextPrefab;  ///< The template of a count.
    Ref<GridLayout> PanetlGrid1;    ///< Holds the icons.
    Ref<GridLayout> PanetlGrid2;    ///< Holds the counts, in the same order.

    OrderedMap<StoreItem*, int> ZespamowaneSTIle;          ///< How many blocks of each item the level starts with.
    OrderedMap<StoreItem*, Ref<Ikonka>> ZespIkonkiD;       ///< Each item's icon.
    OrderedMap<StoreItem*, Ref<UI_Text>> ZespIkonkiTextD;  ///< Each item's count.

    /// Empties the panel.
    void UsunWszystkie();
    /// Fills it from the block spawner's supply.
    void SpamowanieZasobowZeSpamerKlockow();
    /// Adds the entries of one of the spawner's lists.
    void SpamujZasoby(const std::vector<SetKlocka>& entries);
    /// Rewrites every count, extras included.
    void UpdateIleExtra();
    /// Rebuilds the strip of self-generating items, hidden.
    void SpamujSelfGenListe();
    /// Puts a copy of the panel on the level's canvas, unless one is there.
    void ZrobKopie();
    /// Does nothing: the panel keeps no cache of icons to clear.
    void WyczyscBibiloteki() {}
};

}  // namespace oakhallow
