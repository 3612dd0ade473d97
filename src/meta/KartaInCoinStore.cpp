/*
 * Runs one offer card of the coin store, from its look through the click to the reward. onStart
 * fits the texts, timer and click handler to the kind of offer, and a routine then refreshes the
 * look about once a second. A click takes one of four paths (free chest, gem price, purchase or
 * page visit), and these meet in DajNagrode, which hands out or celebrates the reward and then
 * saves. The timer fields filled in by onStart are shared by the refresh, the countdown text and
 * the claim, so they have to be set before the first refresh.
 */
#include "meta/KartaInCoinStore.h"

#include "audio/AudioEvent_.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "meta/CoinsStore.h"
#include "meta/UI_Nagroda.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiRect.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/Device.h"
#include "services/InAppMenager.h"
#include "shared/MyFunction.h"
#include "ui/CoinUi_Fly.h"
#include "ui/MyButtonText.h"

namespace oakhallow {
namespace {

using Kind = KartaInCoinStore::RodzajZakupu;

// In minutes, as setTimer takes it: 2880 / 60 = 48 hours.
constexpr int starterPackMinutes = 2880;

struct SocialPage {
    // Doubles as the key of the saved "claimed" flag, so a changed spelling would make pages
    // visited earlier pay again.
    std::string visitedKey;
    std::string address;
};

SocialPage socialPage(Kind kind) {
    // The names bind by position: reordering the members of socialPages would swap the addresses
    // without a compile error.
    const auto& [facebook, twitter, youtube] = buildSettings().socialPages;
    if (kind == Kind::FreeGemsFacebook) return {"Facebook", facebook};
    if (kind == Kind::FreeGemsTweeter) return {"Tweeter", twitter};
    return {"Youtube", youtube};
}

void refuse() { helper().Ui_Error->Play(1, 1); }

}  // namespace

void KartaInCoinStore::onEnable() { start(keepRefreshing()); }

void KartaInCoinStore::onStart() {
    const MyFunction& shared = helper();
    switch (rodzajZakupu) {
        // Returns before the click handler is attached, so a card without a kind does not react to
        // its button.
        case Kind::None: return logInfo("Nie wybrano opcji");
        case Kind::WeeklyCoomonCheestZaDarmo:
            setTimer(shared.NAzwaWeeklyFreeCheestZmiennej, shared.CoIleMinutWeeklyFreeCheest, false);
            break;
        case Kind::DailyAa_CoomonCheest:
            setTimer(shared.NazwaDailyFreeCheestZaReklameZmiennej, shared.CoIleDailyFreeCheest, true);
            break;
        case Kind::RareCheestForGems:
        case Kind::EpicCheestForGems: break;
        case Kind::UnitsForGems:
            uiNagroda->CreateUnits(storeItem, IleUnitsow);
            TextUp->setTerm(storeItem->titleTerm());
            break;
        case Kind::CoinsForGems:
            TextNaDole->setText(fmt::format("<sprite name=gems>{}", CenaWGemsach));
            TextNaGorze->setText(std::to_string(IleNagrody));
            break;
        case Kind::GemsForIAP:
            showProductPrice();
            TextNaGorze->setText(std::to_string(IleNagrody));
            break;
        case Kind::FreeGemsFacebook:
        case Kind::FreeGemsTweeter:
        case Kind::FreeGemsYoutube: showButton(true, translate("Get Free Gems")); break;
        case Kind::StarterPack:
            setTimer("StarterPackTime", starterPackMinutes, false);
            showProductPrice();
            // Hides a pack bought earlier right here, without waiting for the first refresh.
            if (DataCr::instance->LoadBool(starterPackKey)) node().setActive(false);
            break;
    }
    (MyOwnButton ? MyOwnButton : Button->button)->clicked.subscribe(this, &KartaInCoinStore::OnClick);
}

void KartaInCoinStore::setTimer(const std::string& key, int minutes, bool readyAtFirst) {
    NazwaZmiennejKtoraBedeSprawdzal = key;
    CoIleMinut = minutes;
    CzyDostepnaZaOdRazuZaPierwszymRAzem = readyAtFirst;
}

bool KartaInCoinStore::timerIsUp() const {
    return helper().SprawdzCzyFreeChestJestDostepna(NazwaZmiennejKtoraBedeSprawdzal, CoIleMinut,
                                                    CzyDostepnaZaOdRazuZaPierwszymRAzem);
}

std::string KartaInCoinStore::timeLeft() const {
    return helper().IleCzasuPozostalo(NazwaZmiennejKtoraBedeSprawdzal, CoIleMinut);
}

void KartaInCoinStore::showProductPrice() {
    const std::string price = InAppMenager::instance->GetProductPrice(TypProduktu);
    // An empty price leaves the label with the text it already has.
    if (!price.empty()) TextNaDole->setText(price);
}

void KartaInCoinStore::showButton(bool colourful, const std::string& text) {
    if (colourful) {
        Button->SetKolorowy();
    } else {
        Button->SetSzaty();
    }
    Button->SetTextSrodek(text);
}

Routine KartaInCoinStore::keepRefreshing() {
    // The refresh reads the timer that onStart sets up; the frame's wait lets that happen first on
    // a new card.
    co_await nextFrame();
    while (true) {
        OdswiezKartySprawdzCzySaDostepneitc();
        co_await seconds(1);
    }
}

void KartaInCoinStore::OdswiezKartySprawdzCzySaDostepneitc() {
    switch (rodzajZakupu) {
        case Kind::WeeklyCoomonCheestZaDarmo:
        case Kind::DailyAa_CoomonCheest: return refreshFreeChest();
        case Kind::StarterPack:
            // For this kind a timer that is up means the offer has ended, whereas for a free chest
            // it means there is something to claim.
            if (DataCr::instance->LoadBool(starterPackKey) || timerIsUp()) return node().setActive(false);
            return TextUp->setText(timeLeft());
        case Kind::RareCheestForGems:
        case Kind::EpicCheestForGems:
        case Kind::UnitsForGems:
            // A gem price does not change while the card lives, so the button is written on the
            // first pass and left alone after that.
            if (!std::exchange(PierwszyRaz, true)) showButton(true, fmt::format("<sprite name=gems>x{}", CenaWGemsach));
            return;
        case Kind::FreeGemsFacebook:
        case Kind::FreeGemsTweeter:
        case Kind::FreeGemsYoutube:
            // Changes the look only: a click on a claimed card still opens the page, without a
            // second reward.
            if (DataCr::instance->LoadBool(socialPage(rodzajZakupu).visitedKey))
                showButton(false, translate("Claimed"));
            return;
        case Kind::None:
        case Kind::CoinsForGems:
        case Kind::GemsForIAP: return;
    }
}

void KartaInCoinStore::refreshFreeChest() {
    // Read once, so that the wrapping, the text and the pulse agree even if the time runs out in
    // the middle of this method.
    const bool ready = timerIsUp();
    Button->TextSrodek->style.wrap = ready;  // A countdown reads as one figure: it shrinks to keep to one line.
    showButton(ready, ready ? translate("Claim") : timeLeft());
    // The countdown text above changes on each pass, but the pulse and the section's list change
    // only when readiness flips. PierwszyRaz lets the first pass through: a chest that is not
    // ready would otherwise match the initial Aktywny and skip its setup.
    if (PierwszyRaz && ready == Aktywny) return;

    PierwszyRaz = true;
    Aktywny = ready;
    Button->IkonkaDostepnosci->setActive(ready);
    // The old pulse ends before the scale is reset, or it could go on writing its own scale over
    // the 1.
    TweenButtona.complete();
    Button->node().setLocalScale(1);
    if (ready) {
        TweenButtona = tweenScale(Button->node(), 0.95f, 0.2f).loops(Tween::forever, Loop::Yoyo).ease(Ease::InOutQuad);
        sklepPodstrona->DodajDoRzeczyNaKtoreMnieStac(node());
    } else {
        sklepPodstrona->OdejmijRzeczyNaKtoreMnieStac(node());
    }
}

void KartaInCoinStore::OnClick() {
    switch (rodzajZakupu) {
        case Kind::None: return;
        case Kind::WeeklyCoomonCheestZaDarmo:
        case Kind::DailyAa_CoomonCheest: return takeFreeChest();
        case Kind::RareCheestForGems:
        case Kind::EpicCheestForGems:
        case Kind::UnitsForGems:
        case Kind::CoinsForGems: return payGems();
        case Kind::GemsForIAP:
        case Kind::StarterPack: return purchase();
        case Kind::FreeGemsFacebook:
        case Kind::FreeGemsTweeter:
        case Kind::FreeGemsYoutube: return visitPage();
    }
}

void KartaInCoinStore::takeFreeChest() {
    // The look may be up to a second old, so the click asks the timer again.
    if (!timerIsUp()) return refuse();
    // Comes before DajNagrode, which starts with a refresh that reads this same timer key.
    helper().ZebranyFreeChest(NazwaZmiennejKtoraBedeSprawdzal);
    if (rodzajZakupu == Kind::WeeklyCoomonCheestZaDarmo) helper().Ui_Price->Play(1, 1);
    DajNagrode();
}

void KartaInCoinStore::payGems() {
    PlayerData& record = playerData();
    // A balance equal to the price is enough: 80 gems buy an offer of 80 and leave 0.
    if (record.TotalGems < CenaWGemsach) {
        logInfo("Nie masz wystarczajaco Gemsow");
        return refuse();
    }
    if (rodzajZakupu != Kind::CoinsForGems) logInfo("Mam wystarczajaco Gemsow");
    record.TotalGems -= CenaWGemsach;
    GameMenager::instance->OdswiezTextTotalGems(record.TotalGems);
    DataCr::instance->saveThisFrame();
    DajNagrode();
}

void KartaInCoinStore::purchase() {
    // The answer may come after the card is gone. The Ref is tested then, and without a card just
    // the celebration is dropped.
    InAppMenager::instance->BuyProduct(TypProduktu, [card = Ref(this)] {
        logInfo("Udalo sie kupic");
        if (card) card->DajNagrode();
    });
}

void KartaInCoinStore::visitPage() {
    // The gems are owed before the link opens, since that may send the game to the background for good.
    const SocialPage page = socialPage(rodzajZakupu);
    // The flag is set in the same step as the debt, so a second click during the half-second wait
    // owes nothing more.
    if (!DataCr::instance->LoadBool(page.visitedKey)) {
        DataCr::instance->SaveBool(page.visitedKey, true);
        // Must be stored before rewardVisit starts, since DajNagrode hands the gems over from this
        // member.
        visitReward_ = Payouts::oweGems(*this, IleNagrody);
        start(rewardVisit());
    }
    openLink(page.address);
}

Routine KartaInCoinStore::rewardVisit() {
    co_await seconds(0.5f);
    DajNagrode();
}

void KartaInCoinStore::DajNagrode() {
    logInfo("Daje nagrode");
    // Refreshes first, so a claimed chest or visited page already looks spent while its reward is
    // being shown.
    OdswiezKartySprawdzCzySaDostepneitc();
    GameMenager& game = *GameMenager::instance;
    switch (rodzajZakupu) {
        case Kind::None: break;
        case Kind::WeeklyCoomonCheestZaDarmo:
        case Kind::DailyAa_CoomonCheest: game.OpenCommonCheest(true); break;
        case Kind::RareCheestForGems: game.OpenRarCheest(); break;
        case Kind::EpicCheestForGems: game.OpenEpicCheest(); break;
        case Kind::UnitsForGems: game.DanieUnitsNagrodu(storeItem, IleUnitsow); break;
        case Kind::CoinsForGems:
            throwForShow(helper().CoinUIAnimBezDodawaniaMonet, IleNagrody, node().position());
            helper().AddCoinsTween(IleNagrody, countUpDelay);
            break;
        case Kind::GemsForIAP:
        case Kind::StarterPack: celebratePurchase(); break;
        case Kind::FreeGemsFacebook:
        case Kind::FreeGemsTweeter:
        case Kind::FreeGemsYoutube:
            throwForShow(helper().GemUIAnimBezDodawaniaMonet, IleNagrody, node().position());
            // Counts up by what handOver returns, not by IleNagrody, so a debt that is no longer
            // open adds nothing here.
            if (const int gems = visitReward_.handOver(IleNagrody)) helper().AddGemsTween(gems, countUpDelay);
            break;
    }
    game.SaveData();
}

void KartaInCoinStore::celebratePurchase() {
    // The purchase service's listener has credited and saved the goods, whether or not this card lived to see it.
    const ProductContents contents = contentsOf(TypProduktu);
    throwForShow(helper().CoinUIAnimBezDodawaniaMonet, contents.coins, node().position());
    throwForShow(helper().GemUIAnimBezDodawaniaMonet, contents.gems, node().position());
    // `toCome` is the share of the goods not yet shown. With 1500 coins on record, 500 of them
    // bought, 1 shows 1000, 0.5 shows 1250 and 0 shows 1500. The live totals are read at each
    // step, so coins earned meanwhile show as well. Multiplying in double keeps large amounts
    // exact where float would round them.
    const auto showCounters = [contents](float toCome) {
        helper().TotalCoinsUpdateText(playerData().TotalCoins - roundToInt(contents.coins * double{toCome}));
        helper().TotalGemsUpdateText(playerData().TotalGems - roundToInt(contents.gems * double{toCome}));
    };
    // The tween starts after a delay; without this call the counters could show the full totals
    // before the goods fly in.
    showCounters(1);
    // Tied to the game manager and not to the card, and the lambda holds its own copy of the
    // contents, so the count can finish without the card.
    tweenBetween(GameMenager::instance, 1.0f, 0, 0.5f, showCounters).delay(countUpDelay).ease(Ease::InOutQuad);
    helper().UI_Purchase->Play(1, 1);
}

}  // namespace oakhallow
