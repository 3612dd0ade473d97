#pragma once

#include "meta/NagrodaClass.h"
#include "meta/RewardScreen.h"

namespace oakhallow {

class Animator;
class AudioEvent_;
class GridLayout;
class MyButtonText;
class UiRect;

/// A chest on the chest screen. The animator of its node knows "Puknij" (a knock) and "OpenBox".
class Skrzynia : public Component {
public:
    Ref<Node> KontCalosc;  ///< The whole chest.
};

/// The screen that hands rewards over: out of a chest that opens at the third tap, or so many of one item.
/// They are the player's from the moment it opens.
class UI_DanieNagrody : public RewardScreen {
public:
    /// The kind of hand-over.
    enum class RodzajDaniaNAgrody { CoomonCheest, RareCheest, EpicCheest, StoreItem };

    static constexpr int priceOfAnother = 19;  ///< Gems.

    Ref<Node> NagrodaPrefab;                ///< A card's template.
    AudioEvent_* AudioStukanie = nullptr;   ///< The knock.
    Ref<ParticleSystem> PartiklePukniecia;  ///< The knock's particles.
    Ref<Skrzynia> KonSkrzyniaCoomon, KonSkrzyniaRare, KonSkrzyniaEpic;
    Ref<GridLayout> Grid;      ///< Holds the slots.
    Ref<Node> IkonkaTloPuste;  ///< An empty slot's template.
    Ref<Node> BtnClaim;
    Ref<MyButtonText> BtnBuyAnother;
    Ref<Node> tapHint;  ///< Shown while the chest waits for taps.

    Rewards Nagrody;
    int IleRazyPukniete = 0;  ///< Taps still needed.
    RodzajDaniaNAgrody JakimJestemRodzajemDaniaNagrody = RodzajDaniaNAgrody::CoomonCheest;
    bool CzyPropozycjaKupieniaNastepnejSkrzynki = false;  ///< Another chest is offered afterwards.

    /// Sets the screen up. `item` and `count` matter only for a store item; a chest's `contents` are drawn here
    /// unless they were drawn when it was owed.
    void Inicjacja(RodzajDaniaNAgrody kind, StoreItem* item, int count, bool offerAnother, Rewards contents = {});
    /// Opens the chest and spills its rewards.
    void OpenBox();
    /// Spills the rewards alone.
    void WysypywanieNagrod();
    /// Grants the rewards, one card after another, and closes the screen.
    void Claim();
    void OnClickBtnBuyAnother();

private:
    void onDisable() override;
    void onFrame() override;

    void showChest();
    void On_TouchStart();
    Routine spillChest();
    Routine spillItem();
    void makeSlots();
    Routine dealCards();
    void land(Vec2 position);
    Routine claimCards();
    void close();

    std::vector<Payout> owed_;      ///< One for each reward.
    Payout DajNastepnaSkrzynke;     ///< Another chest that has been bought.
    Rewards nextContents_;          ///< Its contents.
    Ref<Skrzynia> WybranaSkrzynia;  ///< The chest on show.
    Ref<Animator> Anim;
    std::vector<Ref<UiRect>> IkonkiTloPuzsteZespamowane;  ///< The slots.
    std::vector<Ref<UI_Nagroda>> ZespamowaneNagrody;      ///< The cards.
};

}  // namespace oakhallow
