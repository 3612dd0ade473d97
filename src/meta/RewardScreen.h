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

protected:
    static constexpr float flightSeconds = 0.4f;

    /// The store page that keeps the card's item.
    static RodzajPodstrony pageOf(const UI_Nagroda& card);

    /// Slides in a bottom bar that takes no touches, for cards to fly to.
    Routine showBar();
    /// Slides that bar out, if there is one.
    Routine hideBar();
    Node& pageButton(RodzajPodstrony page) const;
    /// Flies the card to `end`, where it vanishes into its page's button or the side panel.
    void flyHome(UI_Nagroda& card, Vec2 end);
    void sparkleAt(Vec2 position);

    Ref<DolneButtony> ZespMenuDol;  ///< That bar.

private:
    Tween PuchSkale;  ///< The last punch of a page button.
};

}  // namespace oakhallow
