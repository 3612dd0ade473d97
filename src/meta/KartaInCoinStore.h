#pragma once

#include <string>

#include "platform/scene/Scene.h"
#include "services/Products.h"
#include "shared/Payouts.h"

namespace oakhallow {

class Button;
class MyButtonText;
class SklepPodstrona;
class StoreItem;
class Text;
class UI_Nagroda;

/// One offer of the coin store. Its kind decides what it shows, costs and grants.
class KartaInCoinStore : public Component {
public:
    enum class RodzajZakupu {
        None,
        WeeklyCoomonCheestZaDarmo,  ///< A free chest every week.
        DailyAa_CoomonCheest,       ///< A free chest every day.
        RareCheestForGems,
        UnitsForGems,
        CoinsForGems,
        GemsForIAP,  ///< Gems from the purchase service.
        FreeGemsFacebook,
        FreeGemsTweeter,
        FreeGemsYoutube,
        EpicCheestForGems,
        StarterPack,
    };

    RodzajZakupu rodzajZakupu = RodzajZakupu::None;  ///< The kind of offer.
    Ref<SklepPodstrona> sklepPodstrona;              ///< Its section.
    Ref<MyButtonText> Button;                        ///< The button of chests, units and visits.
    Ref<class Button> MyOwnButton;                   ///< The button of the currency cards.
    Ref<Text> TextUp;                                ///< The unit's name, or the starter pack's countdown.
    Ref<Text> TextNaGorze;                           ///< The amount granted.
    Ref<Text> TextNaDole;                            ///< The price on `MyOwnButton`.
    int CenaWGemsach = 0;                            ///< The price in gems.
    int IleNagrody = 0;                              ///< Coins or gems granted.
    StoreItem* storeItem = nullptr;                  ///< The unit on sale.
    int IleUnitsow = 0;                              ///< How many of it.
    Ref<UI_Nagroda> uiNagroda;                       ///< The reward card that shows it.
    enum TypProduktu TypProduktu {};                 ///< The product of a purchase.

    void OnClick();
    /// Grants the reward.
    void DajNagrode();
    /// Brings the card's look up to date.
    void OdswiezKartySprawdzCzySaDostepneitc();

private:
    void onEnable() override;
    void onStart() override;

    void setTimer(const std::string& key, int minutes, bool readyAtFirst);
    bool timerIsUp() const;
    std::string timeLeft() const;
    void showProductPrice();
    void showButton(bool colourful, const std::string& text);
    void refreshFreeChest();
    void takeFreeChest();
    void payGems();
    void purchase();
    void visitPage();
    void celebratePurchase();

    Routine keepRefreshing();
    Routine rewardVisit();

    std::string NazwaZmiennejKtoraBedeSprawdzal;       ///< The timer's stored key.
    int CoIleMinut = 0;                                ///< Its length.
    bool CzyDostepnaZaOdRazuZaPierwszymRAzem = false;  ///< It is up the first time that it is read.
    bool PierwszyRaz = false;                          ///< The look has been set once.
    bool Aktywny = false;                              ///< A free chest shows as ready.
    Tween TweenButtona;                                ///< The pulse of a ready chest's button.
    Payout visitReward_;
};

}  // namespace oakhallow
