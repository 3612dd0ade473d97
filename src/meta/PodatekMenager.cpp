/*
 * Counts down to the next tax, offers it when the time is up and pays it out as flying coins. The
 * countdown keeps the time of the last take in the player's record and raises an event once it is
 * over; the panel answers by switching its state. A take owes the coins, restarts the countdown
 * and goes back to waiting before the first coin flies. The room left in the treasury decides
 * whether the tax is offered and whether doubling it is, so changes of the coin total are followed
 * too. The label is counted separately and may lag behind the amount that a take pays.
 */
#include "meta/PodatekMenager.h"

#include "audio/AudioEvent_.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "inhabitants/Panel_Sala.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/render/ParticleSystem.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

constexpr const char* takesKey = "IleRazyPobranyPodatek";
constexpr const char* totalTakenKey = "IleWSumiePobralemPodatku";
constexpr float rentFlightSeconds = 0.2f;
constexpr float countingSecondsPerCoin = 0.05f;

void addToStored(PlayerData& record, const std::string& key, int amount) { record.IntDict[key] += amount; }

}  // namespace

void CzasDoPokazania::onEnable() { countdown_ = start(PokazujOdliczanie()); }

Routine CzasDoPokazania::PokazujOdliczanie() {
    // On the very first run there is no stored time, so one is made up. Without a head start the
    // full interval lies ahead; with it the time is set one interval back, so secondsLeft begins
    // at zero and the tax is due as soon as the clock moves on.
    if (!playerData().DateTimeDict.contains(NazwaZmiennej)) {
        logInfo("Pierwszy raz{} {}", NazwaZmiennej, formatDateTime(CzasOstatniegoPobrania));
        const double headStart = JesliPierwszyRazDawajOdRazu ? 60.0 * TimeIntervalInMinute : 0;
        DataCr::instance->SaveDateTime(NazwaZmiennej, addSeconds(Clock::localNow(), -headStart));
        DataCr::instance->saveThisFrame();
    }
    CzasOstatniegoPobrania = DataCr::instance->LoadDataTime(NazwaZmiennej);
    if (secondsLeft() >= 0) PokazCzasDoPodatku();  // Already in the first frame.
    co_await nextFrame();
    // The check itself raises the event when the tax is due, so the loop ends with the panel
    // already told.
    while (!CzyPodatekJestDostepny()) {
        PokazCzasDoPodatku();
        co_await seconds(1);
    }
}

double CzasDoPokazania::secondsLeft() const {
    // Positive while waiting, negative once due; exactly 0 still waits. At 30 minutes, a take 1790
    // s ago gives 10 and one 1801 s ago gives -1. Stored times must come from the same local
    // clock, or the time zone would shift the result.
    return 60.0 * TimeIntervalInMinute - secondsBetween(CzasOstatniegoPobrania, Clock::localNow());
}

// More than a query: it shows or hides the countdown and raises the event on each call made while
// the tax is due.
bool CzasDoPokazania::CzyPodatekJestDostepny() {
    const bool due = secondsLeft() < 0;
    CountDownText->node().setActive(!due);
    if (due) OnPodatekDostepny.raise();
    return due;
}

void CzasDoPokazania::PokazCzasDoPodatku() { CountDownText->setText(countdownText(secondsLeft())); }

void CzasDoPokazania::ZapiszCzasPobraniaIZacznijOdliczanie(DateTime time) {
    CzasOstatniegoPobrania = time;
    // Saved before the routine restarts, because that loads its start time from the record again.
    DataCr::instance->SaveDateTime(NazwaZmiennej, time);
    DataCr::instance->saveThisFrame();
    // Without the stop, a routine that is still waiting would go on beside the new one and write
    // to the same text.
    countdown_.stop();
    countdown_ = start(PokazujOdliczanie());
}

void PodatekMenager::onEnable() {
    // The countdown takes its length from here, so this has to be set before secondsLeft is asked.
    CzasDoPokazaniaSkr->TimeIntervalInMinute = helper().CoIleMinutPodatek;
    listen(CzasDoPokazaniaSkr->OnPodatekDostepny, &PodatekMenager::OnPodatekDostepny);
    listen(Actions::TCoinTextUpdate, &PodatekMenager::onCoins);
    if (opened_) PoczChwileAzKsiezSieZesp();  // Back from a page over the hall, whose princesses still stand.
}

// The hall is the card's root and starts first: the princesses that the player had stand in it now, so the panel is
// whole in the card's first frame.
void PodatekMenager::onStart() {
    opened_ = true;
    PoczChwileAzKsiezSieZesp();
}

void PodatekMenager::PoczChwileAzKsiezSieZesp() {
    Panel_CoinUI = helper().CoinUI();
    // Starts the label again from the figures in the hall; rents that fly in later are added on
    // top.
    PodatekDoPobrania = PoliczPodatek();
    UpdateTextCzynsz();
    SetJakiStan(Stan::Default);
    // If the tax is due, the check raises the event and OnPodatekDostepny sets the same state
    // first; the outer call then repeats it.
    SetJakiStan(CzasDoPokazaniaSkr->CzyPodatekJestDostepny() ? Stan::MoznaPobrac : Stan::CzekajNaPodatek);
}

void PodatekMenager::SetJakiStan(Stan state) {
    JakiStanT = state;
    // Default is recorded without touching the panel, and onCoins ignores coin changes while it
    // holds.
    if (state == Stan::Default) return;

    const bool due = state == Stan::MoznaPobrac;
    // A tax that does not fit whole into the treasury stays due, but is not offered until there is room.
    const bool full = due && !fits();
    for (const Ref<Node>& part : DoWylGdyMoznaPobrac) part->setActive(!due);
    // With a full treasury both groups stay hidden and the sign below takes their place.
    for (const Ref<Node>& part : DoWylGdyCzekajNaPodatek) part->setActive(due && !full);
    SkarbiecPelny->setActive(full);
    if (full) {
        BtnTakeObj->setActive(false);
        BtnX2Obj->setActive(false);
    } else if (due) {
        // The pointing hand shows until the first take has been recorded.
        PalecTutorial->setActive(DataCr::instance->LoadInt(takesKey) == 0);
    } else {
        BtnTakeObj->setActive(false);
        BtnX2Obj->setActive(false);
        Zegar->setActive(true);
        completeTweens(Zegar);
    }
    tweenLocalRotation(Zegar, due ? 90 : 0, 1).ease(Ease::OutElastic);
    tweenScale(Zegar, due ? 0.7f : 0.5f, 0.2f).ease(Ease::InOutQuad);
    TextCzynsz->color.a = due ? 1 : 0.3f;
}

int PodatekMenager::PoliczPodatek() const {
    int sum = 0;
    for (const auto& figure : PanelSala->ZespamowaneKsiezczki) sum += figure->ksiezniczData.Czynsz;
    return sum;
}

// Sums the records of the princesses already owned and those newly won, not the figures. A take
// pays this sum, so it comes out whole even while the label is still counting up.
int PodatekMenager::fullTax() const {
    int sum = 0;
    for (const auto* records : {&PanelSala->IleJuzMamKsiezniczek, &PanelSala->IleZdobytych}) {
        for (const KsiezniczData& record : *records) sum += record.Czynsz;
    }
    return sum;
}

bool PodatekMenager::fits() const { return fitsInTreasury(fullTax()); }

// A tax that fills the treasury to the last coin still fits.
bool PodatekMenager::fitsInTreasury(int tax) { return tax <= Payouts::roomForCoins(); }

// Reads the player's record alone, so it needs none of the hall's lists.
int PodatekMenager::storedTax() {
    int sum = 0;
    for (const KsiezniczData& record : playerData().ListaKsiezniczek) sum += record.Czynsz;
    return sum;
}

// One coin of room beyond the single tax is enough. For a tax of 100, room for 100 allows just the
// plain take, while room for 150 offers the doubling as well.
bool PodatekMenager::doublingPays() const { return Payouts::roomForCoins() > fullTax(); }

void PodatekMenager::onCoins(int) {
    if (JakiStanT != Stan::MoznaPobrac) return;
    // True when the sign contradicts the room: shown though the tax fits, or hidden though it does
    // not. Other coin changes leave the state alone, so the clock's tweens are not restarted each
    // time.
    if (SkarbiecPelny->isActive() == fits()) SetJakiStan(Stan::MoznaPobrac);
    if (BtnTakeObj->isActive()) BtnX2Obj->setActive(doublingPays());
}

void PodatekMenager::UpdateTextCzynsz() {
    TextCzynsz->setText(fmt::format("<sprite name=coins>{}", PodatekDoPobrania));
}

void PodatekMenager::OnPodatekDostepny() {
    SetJakiStan(Stan::MoznaPobrac);
    logInfo("Podatek dostepny");
}

void PodatekMenager::offerTake() {
    // Asked again here and in the button handlers, because the room can change between showing a
    // button and pressing it.
    if (!fits()) return;
    BtnReady->node().setActive(false);
    BtnTakeObj->setActive(true);
    BtnX2Obj->setActive(doublingPays());
}

void PodatekMenager::BtnTake() {
    if (mayTake() && fits()) start(PobieraniePodatkuEfekt(fullTax()));
}

void PodatekMenager::PodatekX2Nagroda() {
    if (mayTake() && doublingPays()) doubling_ = start(PodatekX2NagrodaE());
}

Routine PodatekMenager::PodatekX2NagrodaE() {
    co_await seconds(0.1f);
    // The sum is taken after the wait, so it reflects the records at that moment.
    start(PobieraniePodatkuEfekt(2 * fullTax()));
}

// The tax is offered only when it fits whole, so only the doubled take can be cut short by the bound.
Routine PodatekMenager::PobieraniePodatkuEfekt(int amount) {
    // Doubling a tax of 100 asks for 200; with room for 150, 150 is paid, and the statistics
    // record 150 too.
    const int paid = std::min(amount, Payouts::roomForCoins());
    const Payout coins = Payouts::oweCoins(*this, paid);
    const Payout statistics = Payouts::oweSaved(*this, [paid](PlayerData& record) {
        addToStored(record, takesKey, 1);
        addToStored(record, totalTakenKey, paid);
    });
    // No wait lies between owing the coins and restarting the countdown, so the take and its new
    // start time fall in the same step.
    CzasDoPokazaniaSkr->ZapiszCzasPobraniaIZacznijOdliczanie(Clock::localNow());
    SetJakiStan(Stan::CzekajNaPodatek);

    while (coins.owed() > 0) {
        // Hands over up to as many coins per round as there are figures, with one flying coin for
        // each: 100 coins and 8 figures take 13 rounds.
        for (int batch = coins.handOver(countOf(PanelSala->ZespamowaneKsiezczki)); batch > 0; --batch) {
            helper().SpamUiFlyCoin(CenterObiekt->position(), helper().CameraUI(), Panel_CoinUI, "CoinUI",
                                   helper().CoinUIAnimSala);
        }
        co_await seconds(0.02f);
    }
    // The statistics are a debt of their own, settled once the last coin has been handed over.
    statistics.pay();
    GameMenager::instance->SaveData();
}

void PodatekMenager::DodajDoPodatkuCzynszNowychKsiezniczek(const std::vector<Ref<Ksiezniczka_UI>>& KSieczniczki) {
    start(DodajDoPodatkuCzynszNowychKsiezniczekE(KSieczniczki));
}

// Takes the list by value: the routine runs on over many frames, when the caller's vector may be
// gone.
Routine PodatekMenager::DodajDoPodatkuCzynszNowychKsiezniczekE(std::vector<Ref<Ksiezniczka_UI>> figures) {
    for (const Ref<Ksiezniczka_UI>& figure : figures) {
        const Vec2 from = figure->KontIleKasy->position();
        const Vec2 to = TextCzynsz->node().position();
        AudioFjuu->Play(3, 1);
        TempTween.complete();
        // The middle point keeps the start's x, so the path first runs vertically and then bends:
        // from (100, 400) to (300, 100) it passes by (100, 250).
        TempTween = tweenPath(figure->KontIleKasy, {from, {from.x, (from.y + to.y) / 2}, to}, rentFlightSeconds)
                        .ease(Ease::InOutQuad)
                        .onComplete(this, [this, figure] { receiveRent(*figure); });
        // Waits out the flight and then a short gap, so a new rent sets off about every 0.3 s.
        co_await seconds(rentFlightSeconds);
        co_await seconds(0.1f);
    }
}

void PodatekMenager::receiveRent(Ksiezniczka_UI& figure) {
    figure.KontIleKasy->setActive(false);
    KontTextCzynszTween.complete();
    KontTextCzynszTween = punchScale(KontTextCZynsz, 0.5f, 0.8f, 3, 0.5f);
    ParticleSystemPuf->node().setActive(true);
    ParticleSystemPuf->play();
    AudioPuff->Play(3, 1);

    // Each count-up adds only its own share, so that overlapping ones still end on the sum.
    const int rent = figure.ksiezniczData.Czynsz;
    // `counted` holds what this rent has added so far. Steps of 5 and then 8 add 5 and then 3, so
    // rents of 20 and 30 running together raise 100 to 150. It sits behind a shared pointer so
    // that the count survives from call to call.
    const auto countOn = [this, counted = std::make_shared<int>(0)](int share) {
        if (share == *counted) return;
        PodatekDoPobrania += share - std::exchange(*counted, share);
        UpdateTextCzynsz();
        helper().Sound_StoneSmallImp->Play(3, 1);
    };
    // At 0.05 s a coin, a rent of 20 counts for a second, longer than the gap between flights, so
    // count-ups do overlap.
    tweenBetween(this, 0, rent, static_cast<float>(rent) * countingSecondsPerCoin, countOn).onComplete(this, [this] {
        // If the tax is due when a rent has been counted in, the ready button is pressed for the
        // player.
        if (CzasDoPokazaniaSkr->CzyPodatekJestDostepny()) BtnReady->click();
    });
}

}  // namespace oakhallow
