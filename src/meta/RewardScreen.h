#pragma once

#include <vector>

#include "platform/scene/Scene.h"
#include "ui/RodzajPodstrony.h"

namespace oakhallow {

class DolneButtony;
class ParticleSystem;
class UI_Nagroda;
class Ui_KlockiPanel;

/// What the chest screen and the calendar share: a claimed card flies to where its item is kept.
class RewardScreen : public Component {
public:
    Ref<Node> PrefabMenuDol;                       ///< The bottom bar's template.
    Ref<Ui_KlockiPanel> BocznyPanelZPowerupami;    ///< The side panel of power-ups.
    Ref<ParticleSystem> PartPojawienieSieNagrody;  ///< Played where a card lands.
    Ref<Node> powerUpTray;                         ///< Holds the side panel; shown while power-ups fly to it.

protected:
    static constexpr float flightSeconds = 0.4f;
    static constexpr float trayPopSeconds = 0.2f;

    /// The store page that keeps the card's item.
    static RodzajPodstrony pageOf(const UI_Nagroda& card);

    /// Slides in a bottom bar that takes no touches, for cards to fly to.
    Routine showBar();
    /// Slides that bar out, if there is one.
    Routine hideBar();
    /// Pops up the tray of the side panel, for power-ups to fly to.
    void showTray();
    Node& pageButton(RodzajPodstrony page) const;
    /// Flies the card to `end`, where it vanishes into its page's button or the side panel.
    void flyHome(UI_Nagroda& card, Vec2 end);
    /// The same along a path of the screen's own, which ends at its last point.
    void flyHome(UI_Nagroda& card, std::vector<Vec2> path);
    void sparkleAt(Vec2 position);

    Ref<DolneButtony> ZespMenuDol;  ///< That bar.

private:
    Tween PuchSkale;  ///< The last punch of a page button.
};

}  // namespace oakhallow
