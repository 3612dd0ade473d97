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
constexpr float coinSoundInterval = 0.1f;

DateTime addMinutes(DateTime time, double minutes) { return addSeconds(time, minutes * 60); }

}  // namespace

void MyFunction::TotalCoinsUpdateText(int coins) { Actions::TCoinTextUpdate.raise(coins); }

void MyFunction::TotalGemsUpdateText(int gems) { Actions::TGemsTextUpdate.raise(gems); }

void MyFunction::AddCoinsTween(int amount, float delay) {
    const int balance = playerData().TotalCoins;
    countUp(Payouts::oweCoins(*GameMenager::instance, amount), amount, delay, balance, Actions::TCoinTextUpdate);
}

void MyFunction::AddGemsTween(int amount, float delay) {
    const int balance = playerData().TotalGems;
    countUp(Payouts::oweGems(*GameMenager::instance, amount), amount, delay, balance, Actions::TGemsTextUpdate);
}

void MyFunction::countUp(Payout payout, int amount, float delay, int balance, Event<int>& counter) {
    LastTimeSoundCoin = Time::now();
    const auto show = [this, payout, balance, &counter](int counted) {
        if (counted == 0 || payout.owed() == 0 || Time::now() - LastTimeSoundCoin <= coinSoundInterval) return;
        LastTimeSoundCoin = Time::now();
        Sound_Coin->Play(2, 1);
        counter.raise(balance + counted);
    };
    tweenBetween(GameMenager::instance, 0, amount, countUpTime, show)
        .delay(delay)
        .ease(Ease::InOutQuad)
        .onComplete(DataCr::instance, [payout] {
            payout.pay();
            DataCr::instance->SaveZmienne();
        });
}

bool MyFunction::CzyConsumbleJestKupiony(StoreItem* item) const {
    return playerData().ConsumbleOnLevel.valueOr(item->itemName) > 0;
}

void MyFunction::BuyConsumble(StoreItem* item) {
    int& stock = playerData().ConsumbleOnLevel[item->itemName];
    stock = std::max(stock, 0) + 1;  // An older save may hold less than nothing.
    Actions::ConsumbleItemKupiony.raise(item);
}

bool MyFunction::CzyJestDostepny(DateTime last, float minutes) const {
    return addMinutes(last, minutes) < Clock::localNow();
}

bool MyFunction::SprawdzCzyFreeChestJestDostepna(const std::string& key, int minutes, bool readyAtFirst) const {
    DataCr& data = *DataCr::instance;
    if (playerData().DateTimeDict.contains(key)) {
        return CzyJestDostepny(data.LoadDataTime(key), static_cast<float>(minutes));
    }
    data.SaveDateTime(key, addMinutes(Clock::localNow(), readyAtFirst ? -minutes : 0));
    data.SaveZmienne();
    return readyAtFirst;
}

void MyFunction::ZebranyFreeChest(const std::string& key) const {
    DataCr::instance->SaveDateTime(key, Clock::localNow());
}

std::string MyFunction::IleCzasuPozostalo(const std::string& key, int minutes) const {
    const DateTime ready = addMinutes(DataCr::instance->LoadDataTime(key), minutes);
    const auto left = static_cast<std::int64_t>(std::max(0.0, secondsBetween(Clock::localNow(), ready)));
    const std::int64_t d = left / 86400, h = left / 3600 % 24, min = left / 60 % 60, sec = left % 60;
    if (d > 0) {
        return fmt::format("{}{} : {:02}{} : {:02}{}", d, translate("d"), h, translate("h"), min, translate("min"));
    }
    if (h > 0) return fmt::format("{}{} : {:02}{}", h, translate("h"), min, translate("min"));
    return fmt::format("{}{} : {:02}{}", min, translate("min"), sec, translate("sec"));
}

std::vector<StoreItem*> MyFunction::SprawdzCoBedzieOdblokowaneNaTymStageu(int stage) const {
    logInfo("SprawdzCoBedzieOdblokowaneNaTymStageu: {}", stage);
    std::vector<StoreItem*> unlocked;
    if (stage == 0 || playerData().PoziomTrudnosci != 1) return unlocked;
    for (StoreItem* item : AllStoreItems) {
        if (item->DostepnyOdLewelu != stage) continue;
        logInfo("ListaRzeczyKtoreMogeOdblokowac: {}", item->name);
        unlocked.push_back(item);
    }
    return unlocked;
}

}  // namespace oakhallow
