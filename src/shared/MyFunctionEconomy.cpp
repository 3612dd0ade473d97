// Currencies, consumables and timed rewards.

#include "audio/AudioEvent_.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Localisation.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "shared/Payouts.h"

namespace oakhallow {
namespace {

constexpr float countUpTime = 0.5f;
// Least gap in seconds between two coin sounds. It also paces the counter, since both happen in
// the same step of `countUp`.
constexpr float coinSoundInterval = 0.1f;

DateTime addMinutes(DateTime time, double minutes) { return addSeconds(time, minutes * 60); }

}  // namespace

void MyFunction::TotalCoinsUpdateText(int TotalCoinsText) { Actions::TCoinTextUpdate.raise(TotalCoinsText); }

void MyFunction::TotalGemsUpdateText(int TotalGemsText) { Actions::TGemsTextUpdate.raise(TotalGemsText); }

void MyFunction::AddCoinsTween(int Ile, float Delley) {
    // Read before the debt is made. If the owner's node is inactive, `oweCoins` credits at once,
    // and a later reading would already include `Ile`. With 100 held and 50 added, the count must
    // start from 100, not 150.
    const int IleKasuPrzedLAdowaniem = playerData().TotalCoins;
    countUp(Payouts::oweCoins(*GameMenager::instance, Ile), Ile, Delley, IleKasuPrzedLAdowaniem,
            Actions::TCoinTextUpdate);
}

void MyFunction::AddGemsTween(int Ile, float Delley) {
    const int IleGemsowPrzedDodatniem = playerData().TotalGems;
    countUp(Payouts::oweGems(*GameMenager::instance, Ile), Ile, Delley, IleGemsowPrzedDodatniem,
            Actions::TGemsTextUpdate);
}

// The reward is on the books before the animation starts, and the tween merely shows it growing.
// `LastTimeSoundCoin` is shared, so counts that overlap also share one sound rhythm.
void MyFunction::countUp(Payout payout, int amount, float delay, int balance, Event<int>& counter) {
    LastTimeSoundCoin = Time::now();
    const auto show = [this, payout, balance, &counter](int counted) {
        // Nothing is shown once the debt is settled by another route. That payment has already
        // raised the real total, and a further step would set the counter back.
        if (counted == 0 || payout.owed() == 0 || Time::now() - LastTimeSoundCoin <= coinSoundInterval) return;
        LastTimeSoundCoin = Time::now();
        Sound_Coin->Play(2, 1);
        // Added in 64 bits because the sum may not fit an int, then held to the same ceiling as
        // the balance.
        counter.raise(static_cast<int>(std::min<std::int64_t>(std::int64_t{balance} + counted, mostHeld)));
    };
    tweenBetween(GameMenager::instance, 0, amount, countUpTime, show)
        .delay(delay)
        .ease(Ease::InOutQuad)
        .onComplete(DataCr::instance, [payout] {
            // Harmless if the debt is already settled, as the receipt then finds nothing to pay.
            // Paying also raises the counter with the true total, which makes up for steps skipped
            // between sounds.
            payout.pay();
            DataCr::instance->saveThisFrame();
        });
}

bool MyFunction::CzyConsumbleJestKupiony(StoreItem* St) const {
    return playerData().ConsumbleOnLevel.valueOr(St->itemName) > 0;
}

void MyFunction::BuyConsumble(StoreItem* St) {
    // The record changes before the event, so listeners already find the new count.
    enterConsumable(playerData(), *St);
    Actions::ConsumbleItemKupiony.raise(St);
}

void MyFunction::enterConsumable(PlayerData& record, const StoreItem& St) { record.addConsumable(St.itemName, 1); }

bool MyFunction::CzyJestDostepny(DateTime CzasOstatniegoPobrania, float TimeIntervalInMinute) const {
    // The comparison is strict: taken at 12:00 with a 30 minute interval, it is still unavailable
    // at exactly 12:30:00.
    return addMinutes(CzasOstatniegoPobrania, TimeIntervalInMinute) < Clock::localNow();
}

bool MyFunction::SprawdzCzyFreeChestJestDostepna(const std::string& NazwaZmiennejCzasu, int CoIleMinut,
                                                 bool DostepnaZaPierwszymRazem) const {
    DataCr& data = *DataCr::instance;
    if (playerData().DateTimeDict.contains(NazwaZmiennejCzasu)) {
        return CzyJestDostepny(data.LoadDataTime(NazwaZmiennejCzasu), static_cast<float>(CoIleMinut));
    }
    // The first question starts the clock, so this const method writes data. With 60 minutes at
    // 12:00, a chest open from the start is stored as taken at 11:00, which keeps it open for
    // later questions. Otherwise 12:00 is stored and the full wait begins.
    data.SaveDateTime(NazwaZmiennejCzasu, addMinutes(Clock::localNow(), DostepnaZaPierwszymRazem ? -CoIleMinut : 0));
    data.saveThisFrame();
    return DostepnaZaPierwszymRazem;
}

void MyFunction::ZebranyFreeChest(const std::string& NazwaZmiennejCzasu) const {
    DataCr::instance->SaveDateTime(NazwaZmiennejCzasu, Clock::localNow());
}

std::string MyFunction::IleCzasuPozostalo(const std::string& NazwZmiennejCzasu, int CoIleMinut) const {
    const DateTime ready = addMinutes(DataCr::instance->LoadDataTime(NazwZmiennejCzasu), CoIleMinut);
    // A moment already past counts as zero, so the text never shows a negative time.
    const auto left = static_cast<std::int64_t>(std::max(0.0, secondsBetween(Clock::localNow(), ready)));
    // 93784 seconds give 1 day, 2 hours and 3 minutes; the last 4 seconds are dropped.
    const std::int64_t d = left / 86400, h = left / 3600 % 24, min = left / 60 % 60;
    if (d > 0) {
        return fmt::format("{}{} : {:02}{} : {:02}{}", d, translate("d"), h, translate("h"), min, translate("min"));
    }
    return countdownText(static_cast<double>(left));
}

// Hours wrap at 24, so a caller with a day or more left must show the days itself, as
// `IleCzasuPozostalo` does. Seconds appear below one hour: 3725 gives 1 h 02 min, and 125 gives 2
// min 05 sec.
std::string countdownText(double secondsLeft) {
    const auto left = static_cast<std::int64_t>(std::max(0.0, secondsLeft));
    const std::int64_t h = left / 3600 % 24, min = left / 60 % 60, sec = left % 60;
    if (h > 0) return fmt::format("{}{} : {:02}{}", h, translate("h"), min, translate("min"));
    return fmt::format("{}{} : {:02}{}", min, translate("min"), sec, translate("sec"));
}

std::vector<StoreItem*> MyFunction::SprawdzCoBedzieOdblokowaneNaTymStageu(int Level) const {
    logInfo("SprawdzCoBedzieOdblokowaneNaTymStageu: {}", Level);
    std::vector<StoreItem*> unlocked;
    // Level 0 and every difficulty other than 1 unlock nothing.
    if (Level == 0 || playerData().PoziomTrudnosci != 1) return unlocked;
    for (StoreItem* item : AllStoreItems) {
        // Matches the exact level, so items from earlier levels are not repeated.
        if (item->DostepnyOdLewelu != Level) continue;
        logInfo("ListaRzeczyKtoreMogeOdblokowac: {}", item->name);
        unlocked.push_back(item);
    }
    return unlocked;
}

}  // namespace oakhallow
