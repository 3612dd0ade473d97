#pragma once

#include <vector>

#include "meta/NagrodaClass.h"
#include "platform/scene/Scene.h"
#include "ui/RodzajPodstrony.h"

namespace oakhallow {

class DolneButtony;
class ParticleSystem;
class StoreItem;
class UI_Nagroda;
class Ui_KlockiPanel;
class UiRect;

/// What the chest screen and the calendar share: a claimed card flies to where its item is kept.
class RewardScreen : public Component {
public:
    Ref<Node> PrefabMenuDol;                       ///< The bottom bar's template.
    Ref<Ui_KlockiPanel> BocznyPanelZPowerupami;    ///< The side panel of power-ups.
    Ref<ParticleSystem> PartPojawienieSieNagrody;  ///< Played where a card lands.
    Ref<Node> powerUpTray;                         ///< Holds the side panel; unfolded while power-ups fly to it.
    Ref<UiRect> titleRect;                         ///< The page's title, which flying cards keep under.

protected:
    static constexpr float flightSeconds = 0.4f;

    /// The store page that keeps the card's item.
    static RodzajPodstrony pageOf(const UI_Nagroda& card);

    /// Slides in a bottom bar that takes no touches, for cards to fly to.
    Routine showBar();
    /// Slides that bar out, if there is one.
    Routine hideBar();
    /// Pops up the tray of the side panel, for the power-ups among these rewards to fly to.
    void showTray(const Rewards& arriving);
    Node& pageButton(RodzajPodstrony page) const;
    /// Where a power-up lands in the tray: on its own button, which waits there with the count it had.
    Vec2 traySlot(const StoreItem& powerUp);
    /// The curved path of a card of that height, with its arch kept under the title.
    std::vector<Vec2> flightPath(Vec2 from, Vec2 to, float cardHeight) const;
    /// Flies the card to `end`, where it vanishes into its page's button or the side panel.
    void flyHome(UI_Nagroda& card, Vec2 end);
    void sparkleAt(Vec2 position);

    Ref<DolneButtony> ZespMenuDol;  ///< That bar.

private:
    Tween PuchSkale;  ///< The last punch of a page button.
};

}  // namespace oakhallow
