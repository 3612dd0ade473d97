#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

class AudioEvent_;
class GridLayout;
class MyButtonText;
class PodstronaSklepu;
class StoreItem;
class Text;
class UI_prelRect;

/// The item view of a store page: the selected item's level, its tokens and its buttons. What it shows is in
/// UI_PodBigObrazek.cpp, what its buttons do in UI_PodBigObrazekActions.cpp.
class UI_PodBigObrazek : public Component {
public:
    Ref<PodstronaSklepu> MojaPodstronaSklepu;  ///< The page that owns the view.
    Ref<Text> TextKtoryLevel;                  ///< The level, or the stage that unlocks the item.
    Ref<UI_prelRect> PrelUpgradeToken;         ///< The token bar.
    Ref<Text> TextNadPreloaderem;              ///< The level, above that bar.
    Ref<Text> TextIlePotrzebaTokenow;          ///< Tokens held and needed.
    Ref<MyButtonText> Btn1;                    ///< Upgrade.
    Ref<MyButtonText> Btn2;                    ///< Buy Now, or Produce.
    Ref<MyButtonText> Btn_Add;                 ///< Use.
    Ref<MyButtonText> Btn_Boost;
    Ref<MyButtonText> Btn_Green;              ///< Collect.
    Ref<MyButtonText> Btn_WTrakcieProdukcji;  ///< The production's countdown.
    Ref<UI_prelRect> PrelProdukcja;           ///< The production's bar.
    AudioEvent_* AudioUpgrade = nullptr;      ///< When the level text changes.
    AudioEvent_* AudioUpgrade2 = nullptr;     ///< When an upgrade is paid.
    Ref<Text> IleTegoMamText;                 ///< The owned count.
    Ref<Node> IleTegoMamKontener;             ///< Holds that count and the Use button.
    Ref<Node> IletegoMamKolkoKonterner;       ///< The count's round badge.
    Ref<GridLayout> MyGridLayoutGroup;        ///< Lays out the buttons.

    StoreItem* WybranyST = nullptr;                      ///< The item shown.
    std::vector<Ref<Node>> BtnsZaCoinsyNaKtoreMnieStac;  ///< The coin buttons that the player can afford.

    /// Shows an item.
    void UpdateParemetry(StoreItem* item);
    /// Shows an item that has just been upgraded.
    void AnimujUpdateParemetry(StoreItem* item);
    /// Rebuilds the buttons.
    void UpdateAllButons(StoreItem* item);
    /// Refreshes the token bar.
    void UpdateTookenPreloader();

    void BtnUpgradeClick();
    /// Buys one more of a power-up.
    void BtnBuyConsumbeOnLevel();
    /// Buys an extra block for the current stage.
    void BtnBuyExtra();
    /// Turns an owned copy into an extra block.
    void BtnAdd();
    void ProduceClick();
    void BoostClick();
    void CollectClick();
    /// Adds one block of the item to the current stage's supply.
    void DodajeKupionyExtra();

private:
    using Action = void (UI_PodBigObrazek::*)();

    void onEnable() override;
    void onDisable() override;

    void resetButtons();
    void showButton(MyButtonText& button, const std::string& upper, const std::string& middle, Action action);
    void showCoinButton(MyButtonText& button, const std::string& term, int price, bool affordable, Action action);
    void showBuyButton(const StoreItem& item);
    void showUseButton(const StoreItem& item);
    void showProduction(StoreItem* item);
    void refreshStore();
    bool takeGems(int price);
    void takeCoins(int price);
    void flyCopyTo(Ref<Node> target);
    void celebrateExtra(bool wasInSupply);

    /// The upgrade animation.
    Routine AnimacjaC();
    /// The production's countdown.
    Routine PokazywanieCzasu();
    /// Ticks the bar up to full, then finishes the item's production.
    Routine EfektNaWcisnieciePrzuspieszProdukcjie(StoreItem* item);
    /// Punches the owned count after a collect.
    Routine EfektPunchNaBatonieAdd();

    Ref<Node> CollectStartZesp;                    ///< The flying star of a collect.
    Tween SkalowaineBtnGreen, SkalowanieBtnBoost;  ///< The pulses of Collect and Boost.
    Tween _tween, PunchPreloadet;                  ///< The punches of the level text and the token bar.
    Tween TweenText, TweenText2;                   ///< The punch and the flash of a starting block's count.
    RoutineHandle AnimacjaKontener;
    RoutineHandle PokazywanieCzasuCoSekunde;
    std::vector<StoreItem*> boosted_;  ///< Items whose boost is paid and still ticking.
};

}  // namespace oakhallow
