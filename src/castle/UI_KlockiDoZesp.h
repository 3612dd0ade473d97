#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class AudioEvent_;
class GridLayout;
class Ikonka;
class StoreItem;
class UiRect;

/// The strip that shows the blocks waiting in the queue: a dozen of them when a level starts, then the first four.
class UI_KlockiDoZesp : public Component {
public:
    static inline Ref<UI_KlockiDoZesp> instance;
    static constexpr int expandedIcons = 12;
    static constexpr int collapsedIcons = 4;
    static constexpr float iconWidth = 80;

    Ref<Node> IkonkaTloPrefab;             ///< The template of an icon's frame.
    Ref<GridLayout> PanetlGrid1;           ///< Holds the icons.
    Ref<UiRect> UITlo;                     ///< The strip's background.
    Ref<Node> openingPlace;                ///< Where it lies during the opening show.
    Ref<UiRect> Rog;                       ///< Where the background goes after the opening show.
    Ref<Node> Kropeczki;                   ///< The dots that stand for blocks not shown.
    AudioEvent_* SoundZwijania = nullptr;  ///< The sound of collapsing.
    std::vector<Ref<Ikonka>> ZespIkonki;   ///< The icons, in the queue's order.
    bool PokazujTylkoTrzy = false;         ///< Collapsed.

    /// Adds an item's icon at a position of the queue.
    void SpamujIkonke(StoreItem* storeIte, int Index);
    /// Removes the first icon.
    void UsunPierwsza();
    /// Removes all icons.
    void UsunWszystkie();
    /// Expands the strip for the opening show.
    void SetTloNaStart();
    /// Hides the icons where they are, for the show to reveal them one by one.
    void hideIcons();
    /// Where on the canvas a position of the queue is shown; past the last icon for one that is not.
    Vec2 slotPosition(int index) const;
    /// Collapses the strip.
    void EfektZwiniecia();
    /// Removes all icons and forgets the finished copies.
    void Reset();

private:
    void onCreate() override;
    void onEnable() override;
    /// Hides the background while there is nothing on it.
    void onLateFrame() override;

    /// After a wait, shows only as many icons as the mode allows.
    Routine WlaczTylkoCztery(float WaitTime);
    /// Lets the layout run for a moment.
    void relayOut();
    Routine GridReset();
    /// Keeps a finished copy of a new icon for the item's later ones.
    Routine SkopiujDoBibliZIkonkami(Ref<Ikonka> ikonka, StoreItem* storeItem);
    Routine EfektZwinieciaE();

    OrderedMap<StoreItem*, Ref<Ikonka>> BilblZespIkonek;  ///< Those copies.
    RoutineHandle layoutSpell_;
};

}  // namespace oakhallow
