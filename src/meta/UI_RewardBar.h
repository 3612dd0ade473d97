#pragma once

#include "meta/NagrodaClass.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

struct PlayerData;

class ParticleSystem;
class Skeleton;
class UI_prelRect;
class UiRect;

/// The bar that the guide holds out. Points from levels fill it, and a full bar is worth a common chest.
class UI_RewardBar : public Component {
public:
    Ref<Skeleton> SkelAnim;  ///< The guide.
    Ref<UI_prelRect> UI_PrelRectSkr;
    Ref<Node> ProgresObjekt;  ///< Hidden while the chest can be taken.
    Ref<Node> BtnTake;
    Ref<UiRect> KontPaski;                ///< The strip.
    Ref<UiRect> Kont, Kont2;              ///< The containers that slide in.
    Ref<Node> KoniecPreloadera;           ///< The end of the fill.
    Ref<ParticleSystem> PartNaNabijanie;  ///< Played there for each point.

    // Copies of the record.
    int IleZabranychRewardow = 0;  ///< Times filled.
    int IlePotrzebaPunktow = 0;    ///< Points needed.
    int IleJestPunktow = 0;        ///< Points on the bar.
    bool CzyGotowy = false;        ///< A chest is waiting.

    /// Adds points to the record alone, with or without a bar on show.
    static void bookPoints(int points);
    static void bookPoints(PlayerData& record, int points);

    /// Slides in.
    void Inicjalizacja();
    /// Adds one point; `quiet` leaves out the sparks.
    void NabijaniePunktow(bool quiet);
    /// Slides out and opens the chest.
    void BtnTakeWcisniety();
    /// Slides out and leaves the chest waiting.
    void Zamknij();
    bool leaving() const { return leaving_; }

private:
    /// The points needed after so many fillings.
    static int PrzeliczIlePunktow(int fillings);
    /// Books a filling.
    static void Gotowy(PlayerData& record);

    void onFrame() override { showRecord(); }

    void showRecord();
    /// Shows the button in place of the progress.
    void WyswietlButtonTake();
    Routine slideIn();
    Routine slideOut();

    bool leaving_ = false;
    Payout chest_;
    Rewards chestContents_;  ///< Its contents, drawn when it is owed.
};

}  // namespace oakhallow
