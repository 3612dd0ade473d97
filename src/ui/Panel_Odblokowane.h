#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class GridLayout;
class Ikonka;
class StoreItem;
class Text;

/// The name and the description beside the icon of a newly unlocked item.
class Ikonka_Odblokowana : public Component {
public:
    Ref<Text> TextTitle;
    Ref<Text> TextDescription;
    Ref<Node> lockedMark;  ///< Holds the frame until the item drops into it.
};

/// The card that presents the items which the next stage unlocks. The island hands them out later.
class Panel_Odblokowane : public Component {
public:
    Ref<GridLayout> PanetlGrid1;
    Ref<Node> IkonkaTloPrefab;                        ///< The template of one item's plate.
    OrderedMap<StoreItem*, Ref<Ikonka>> ZespIkonkiD;  ///< The icons on show.

    /// Presents what a stage unlocks.
    void SprawdzCoBedzieOdblokowaneNaTymStageu(int Level);
    void Next();

private:
    void onStart() override;
    /// Drops the items in, one after another.
    Routine SpamujZasoby(std::vector<StoreItem*> items);
    Routine present(StoreItem* item);
};

}  // namespace oakhallow
