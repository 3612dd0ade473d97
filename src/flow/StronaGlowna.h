#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class MojeZasobyNaStart;
class MyButtonText;
class UiRect;

/// The main page of the menu: the level about to be played, on the map. After a win it moves on to the next island.
class StronaGlowna : public Component {
public:
    static inline Ref<StronaGlowna> instance;
    /// The anchored height of `ScrollView` when no win is being booked.
    static constexpr float restingMapHeight = -125;

    Ref<MojeZasobyNaStart> mojeZasobyNaStart;  ///< The strip of the level's starting blocks.
    Ref<UiRect> KontNaMapke;                   ///< Slides out and in when the level advances.
    float mapSlide = 265;  ///< How far it slides each way: so little that islands stay in view throughout.
    Ref<MyButtonText> BtnStart;
    std::vector<Ref<Node>> DoWylaczeniaGdyLewelNabijany;  ///< Hidden while a win is booked.
    Ref<UiRect> ScrollView;                               ///< The map; lowered while a win is booked.

    /// Fills the page for the current stage, or books the level just won.
    void Start();
    void StartGame();
    /// Fills the strip with the starting blocks of a level.
    void GenerujZestawStartowy(int level);
    /// Reports a won level to the analytics.
    static void OnLevelCompleted(int level);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override { Start(); }
    void onDisable() override;

    /// Shows the win on the map and moves on.
    Routine EfektPrzejsciaDoKolejenegoLewelu();
    Routine moveToNextIsland();
    Routine offerNextWorld();
    Routine openOwedChest();
    void showControls(bool shown);
    Ref<UiRect> stripRect() const;

    bool booking_ = false;
};

}  // namespace oakhallow
