/*
 * Keeps the item view in step with the selected item, WybranyST. Store events bring in an item;
 * UpdateParemetry redraws it at once, while AnimujUpdateParemetry changes the buttons first and
 * the level half a second later. Both go through UpdateAllButons, which clears the buttons and
 * then switches on those the item offers. A production adds a countdown routine that, once done,
 * raises the store events and so leads back to a fresh redraw.
 */
#include "meta/UI_PodBigObrazek.h"

#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "meta/StoreSound.h"
#include "meta/StoreWidgets.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/Text.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "ui/MyButtonText.h"

namespace oakhallow {
namespace {

using ButtonType = StoreItem::ButtonType;

std::string levelText(const StoreItem& item) { return fmt::format("{} {}", translate("Level"), item.PoziomUpgradu); }

/// The length in bytes of the first characters of a UTF-8 text.
std::size_t lengthOfFirst(int characters, const std::string& text) {
    // Counts lead bytes, since UTF-8 continuation bytes have the form 10xxxxxx, and stops at the
    // start of the character after the wanted ones. For 3 characters of three bytes each it stops
    // at byte 9; a shorter text gives its full size, so the result is a valid place to split.
    std::size_t length = 0;
    for (; length < text.size(); ++length) {
        const bool startsCharacter = (text[length] & 0xc0) != 0x80;
        if (startsCharacter && characters-- == 0) break;
    }
    return length;
}

std::string unlockText(int stage) {
    const std::string& words = translate("UnlocksAtStage");
    if (Localisation::current().name != "Japanese") return fmt::format("<size=60%>{}<size=100%> {}", words, stage);
    // In Japanese the stage number goes inside the phrase, after its third character, instead of
    // at the end.
    const std::size_t split = lengthOfFirst(3, words);
    return fmt::format("<size=60%>{}<size=100%>{}<size=60%>{}", words.substr(0, split), stage, words.substr(split));
}

bool offers(const StoreItem& item, ButtonType button) { return item.JakiButtonyDoWyswietleniaD.contains(button); }

Tween pulse(Node& button) {
    return tweenScale(button, 1.1f, 0.3f).loops(Tween::forever, Loop::Yoyo).ease(Ease::InOutQuad);
}

}  // namespace

void UI_PodBigObrazek::onEnable() {
    listen(Actions::UpdateParemetry, &UI_PodBigObrazek::UpdateParemetry);
    listen(Actions::AnimujUpdateParemetry, &UI_PodBigObrazek::AnimujUpdateParemetry);
}

// A boost counts as ticking only while the view is enabled; afterwards its item is treated like
// any other.
void UI_PodBigObrazek::onDisable() { boosted_.clear(); }

void UI_PodBigObrazek::UpdateParemetry(StoreItem* item) {
    if (!item) return;
    // The upgrade animation reads WybranyST after its wait, so it must not run on into another
    // item. For the same item it may finish.
    if (item != WybranyST) AnimacjaKontener.stop();
    WybranyST = item;
    // The bar and the plain level text exclude each other; a locked item gets the text, which then
    // names its stage.
    const bool showsTokens = item->IsUnlocked && item->WymagaUpgrTokenuDoUpgradowania;
    PrelUpgradeToken->node().setActive(showsTokens);
    TextKtoryLevel->node().setActive(!showsTokens);
    TextKtoryLevel->setText(item->IsUnlocked ? levelText(*item) : unlockText(item->DostepnyOdLewelu));
    if (showsTokens) {
        TextNadPreloaderem->setText(levelText(*item));
        UpdateTookenPreloader();
    }
    UpdateAllButons(item);
}

void UI_PodBigObrazek::AnimujUpdateParemetry(StoreItem* item) {
    // Unlike UpdateParemetry this takes no null, since the animation dereferences the item
    // straight away.
    WybranyST = item;
    AnimacjaKontener.stop();
    AnimacjaKontener = start(AnimacjaC());
}

Routine UI_PodBigObrazek::AnimacjaC() {
    UpdateAllButons(WybranyST);
    // The old level stays readable during this wait, so that the change coincides with the sound
    // and the punch.
    co_await seconds(0.5f);

    TextKtoryLevel->setText(levelText(*WybranyST));
    playStoreSound(AudioUpgrade);
    _tween.complete();
    _tween = punchScale(TextKtoryLevel->node(), 0.5f, 0.2f, 2);
    if (WybranyST->WymagaUpgrTokenuDoUpgradowania) {
        UpdateTookenPreloader();
        TextNadPreloaderem->setText(levelText(*WybranyST));
        punchScale(TextNadPreloaderem->node(), 0.2f, 0.2f, 2);
    }
}

void UI_PodBigObrazek::UpdateTookenPreloader() {
    if (WybranyST->WymagaUpgrTokenuDoUpgradowania)
        showTokensHeld(*WybranyST, *PrelUpgradeToken, *TextIlePotrzebaTokenow);
}

void UI_PodBigObrazek::UpdateAllButons(StoreItem* item) {
    logInfo("Oswiezam Button {}", toString(item->itemName));
    // The steps below only switch things on, so whatever the previous item left has to go first.
    resetButtons();
    if (item->IsUnlocked && offers(*item, ButtonType::Upgrade)) {
        showCoinButton(*Btn1, "Upgrade", item->CenaWCoins, item->canPayForUpgrade(),
                       &UI_PodBigObrazek::BtnUpgradeClick);
    }
    if (item->IsUnlocked && offers(*item, ButtonType::Buy)) showBuyButton(*item);
    // Owned copies can be used even if the item is locked, as IsUnlocked is not asked here.
    if (item->IleTegoMam > 0 && offers(*item, ButtonType::Add)) showUseButton(*item);
    // Produce shares Btn2 with Buy Now and comes later, so it would win if an item offered both.
    if (offers(*item, ButtonType::Produkuj)) {
        const int price = item->CenaZaBuyExtra;
        showCoinButton(*Btn2, "Produce", price, playerData().TotalCoins >= price, &UI_PodBigObrazek::ProduceClick);
    }
    if (offers(*item, ButtonType::CollectProdukcje)) {
        showButton(*Btn_Green, "", translate("Collect"), &UI_PodBigObrazek::CollectClick);
        SkalowaineBtnGreen = pulse(Btn_Green->node());
    }
    if (offers(*item, ButtonType::WTrakcieProdukcji)) showProduction(item);
}

void UI_PodBigObrazek::resetButtons() {
    BtnsZaCoinsyNaKtoreMnieStac.clear();
    // The countdown follows WybranyST and writes to these widgets, so it ends before they are set
    // up anew.
    PokazywanieCzasuCoSekunde.stop();
    for (const Ref<MyButtonText>& button : {Btn1, Btn2, Btn_Add, Btn_Boost, Btn_WTrakcieProdukcji, Btn_Green}) {
        button->node().setActive(false);
    }
    IleTegoMamKontener->setActive(false);
    SkalowaineBtnGreen.complete();
    SkalowanieBtnBoost.complete();
    // The pulses scale up to 1.1; setting the scale back keeps a button from staying enlarged.
    Btn_Green->node().setLocalScale(1);
    Btn_Boost->node().setLocalScale(1);
    MyGridLayoutGroup->columns = 0;
}

void UI_PodBigObrazek::showButton(MyButtonText& button, const std::string& upper, const std::string& middle,
                                  Action action) {
    button.node().setActive(true);
    button.KontGora->setActive(!upper.empty());
    button.SetTextUp(upper);
    button.SetTextSrodek(middle);
    button.SetKolorowy();
    // The buttons are reused on each rebuild. Without clearing, old actions would pile up and one
    // click would run several.
    button.button->clicked.clear();
    button.button->clicked.subscribe(this, action);
}

void UI_PodBigObrazek::showCoinButton(MyButtonText& button, const std::string& term, int price, bool affordable,
                                      Action action) {
    const char* coin = affordable ? "<sprite name=coins>" : "<sprite name=coins_gray>";
    showButton(button, translate(term), coin + std::to_string(price), action);
    if (affordable) {
        BtnsZaCoinsyNaKtoreMnieStac.emplace_back(button.node());
    } else {
        // Greying has to follow showButton, which restores the colours. The button keeps its
        // action, so a click on it still arrives there.
        button.SetSzaty();
    }
}

void UI_PodBigObrazek::showBuyButton(const StoreItem& item) {
    // The regular price is struck through and the price from buyNowPrice follows it.
    const std::string price =
        fmt::format("<sprite name=gems><s><color=#487D16>{}</color></s>{}", item.CenaZaBuyExtra, item.buyNowPrice());
    showButton(*Btn2, translate("Buy Now"), price,
               item.ConsumableAndCanBePurchasedOnLevel ? &UI_PodBigObrazek::BtnBuyConsumbeOnLevel
                                                       : &UI_PodBigObrazek::BtnBuyExtra);
}

void UI_PodBigObrazek::showUseButton(const StoreItem& item) {
    const std::string count = std::to_string(item.IleTegoMam);
    IleTegoMamKontener->setActive(true);
    showButton(*Btn_Add, count, "Use", &UI_PodBigObrazek::BtnAdd);
    IleTegoMamText->setText("x<size=130%>" + count);
}

void UI_PodBigObrazek::showProduction(StoreItem* item) {
    logInfo("JestemWTrakcieProdukcji __!!!!!!");
    Btn_WTrakcieProdukcji->node().setActive(true);
    MyGridLayoutGroup->columns = 1;
    // A paid boost moves the bar itself, so neither the Boost button nor a second countdown may
    // join in.
    if (contains(boosted_, item)) return;

    // Boost is offered from 2 minutes left; at 1 or less only the countdown runs.
    if (item->IleMinutPozostaloDoZakonczeniaProdukcji > 1) {
        showButton(*Btn_Boost, translate("Boost"), fmt::format("<sprite name=gems>{}", item->CenaZaBoost),
                   &UI_PodBigObrazek::BoostClick);
        SkalowanieBtnBoost = pulse(Btn_Boost->node());
    }
    PokazywanieCzasuCoSekunde = start(PokazywanieCzasu());
}

Routine UI_PodBigObrazek::PokazywanieCzasu() {
    logInfo("PokazywanieCzasu");
    // The item is asked ten times a second, which keeps the bar moving smoothly between whole
    // seconds.
    while (!WybranyST->CzyProdukowanyItemsJestJuzDostepny()) {
        WybranyST->PokazCzasProdukcji();
        Btn_WTrakcieProdukcji->SetTextUp(WybranyST->CountDownText);
        PrelProdukcja->SetPrelProc(clamp01(WybranyST->SkalaProgressu));
        co_await seconds(0.1f);
    }
    playStoreSound(helper().Ui_Price);
    // This comes last because the redraw it raises reaches resetButtons, which stops this very
    // routine.
    refreshStore();
}

void UI_PodBigObrazek::refreshStore() {
    // The item is brought up to date before the events, so that listeners read its new state.
    WybranyST->Odswiez();
    Actions::OdswiezStoreItemInAllStore.raise();
    Actions::UpdateParemetry.raise(WybranyST);
}

}  // namespace oakhallow
