#include "ui/Panel_NaKoniecGry.h"

#include <optional>

#include "audio/AudioEvent_.h"
#include "audio/AudioManager.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "meta/UI_RewardBar.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/Text.h"
#include "platform/input/Input.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "ui/CoinUi_Fly.h"

namespace oakhallow {

namespace {

constexpr float secondsPerPoint = 0.015f;
constexpr int mostCoinsWithoutDoubling = 5;

constexpr const char* firstResultKey = "PierwszyRazNaliczanieWynmiku";
constexpr const char* recordKey = "Rekord";

/// True for a result that beats an earlier one.
bool beatsRecord(const PlayerData& record, int coins) {
    return record.BoolDict.valueOr(firstResultKey) && coins > record.IntDict.valueOr(recordKey);
}

void bookRecord(PlayerData& record, int coins) {
    if (record.BoolDict.valueOr(firstResultKey) && coins <= record.IntDict.valueOr(recordKey)) return;
    record.BoolDict[firstResultKey] = true;
    record.IntDict[recordKey] = coins;
}

}  // namespace

/// The level's result. It outlives the card, so that a count cut short can still be booked.
struct Panel_NaKoniecGry::Tally {
    bool won = false;
    int extraPoints = 0;
    std::optional<int> earned{};
    int counted = 0;
    bool newRecord = false;

    /// Fixed when first asked for, which gives coins that are still flying the time to land.
    int coins() {
        if (!earned) earned = std::max(0, playerData().TotalCoins - GameMenager::instance->IleCoinsowNaStart);
        return *earned;
    }
    int points() { return coins() + extraPoints; }
};

void Panel_NaKoniecGry::onStart() {
    const GameMenager& game = *GameMenager::instance;
    const bool won = game.JakiWynikGry == GameMenager::WynikGry::Win;
    BtnX2->setActive(false);
    TextIleCoinsowZdobyte->node().setActive(false);
    LogoWin->setActive(won);
    LogoLose->setActive(!won);
    if (!won) AudioManager::instance->LoadAddressable_MusicAndPlay(helper().OnGameOverKart, false);

    tally_ = std::make_shared<Tally>(Tally{won, won ? 0 : game.DodatkowePunkty});
    start(Pokeleji());
}

void Panel_NaKoniecGry::onEnable() {
    listen(Actions::TCoinTextUpdate, &Panel_NaKoniecGry::onCoins);
    onCoins(0);  // Coins may have come while a chest stood over the card.
}

void Panel_NaKoniecGry::onCoins(int) {
    if (Payouts::roomForCoins() == 0) BtnX2->setActive(false);
}

void Panel_NaKoniecGry::onDisable() {
    BtnNext->setActive(true);
    if (!tally_ || outcomeShown_ || !DataCr::instance) return;
    // The card may come back from behind a chest, and then shows the end of its count.
    showCoins(tally_->coins());
    oweTally();
    bookTally();
    showOutcome();
}

void Panel_NaKoniecGry::oweTally() {
    if (std::exchange(tallyOwed_, true)) return;
    const int coins = tally_->coins();
    const bool won = tally_->won;
    tally_->newRecord = won && beatsRecord(playerData(), coins);
    if (won) record_ = Payouts::oweSaved(*this, [coins](PlayerData& record) { bookRecord(record, coins); });
    uncounted_ = Payouts::oweSaved(
        *this, tally_->points() - tally_->counted,
        [](PlayerData& record, int points) { UI_RewardBar::bookPoints(record, points); },
        [tally = tally_](int points) { tally->counted += points; });
}

void Panel_NaKoniecGry::bookTally() {
    uncounted_.pay();
    record_.pay();
}

Routine Panel_NaKoniecGry::Pokeleji() {
    listen(Input::touchUp, &Panel_NaKoniecGry::On_TouchUp);
    co_await seconds(1);
    GameMenager::instance->ZespRewardBar();
    co_await seconds(1.2f);

    showCoins(tally_->coins());
    // From now on the file holds all the points and the record; the bar counts its way up to them.
    oweTally();
    logInfo(" IleCoinsowZdobutych: {}IlePuktow: {}", tally_->coins(), tally_->points());
    while (tally_->counted < tally_->points() && GameMenager::instance->RewardBarZesp) {
        UI_RewardBar& bar = *GameMenager::instance->RewardBarZesp;
        if (!bar.CzyGotowy) helper().Sound_Tick->Play(2, 1);
        uncounted_.handOver(1);  // To the bar, which books it.
        ++tally_->counted;
        bar.NabijaniePunktow(bar.CzyGotowy);
        co_await seconds(secondsPerPoint);
    }
    bookTally();
    showOutcome();
    co_await seconds(1.2f);
    BtnNext->setActive(true);
}

void Panel_NaKoniecGry::showCoins(int coins) {
    TextIleCoinsowZdobyte->node().setActive(true);
    TextIleCoinsowZdobyte->show(fmt::format("{}: <color=yellow><sprite name=coins>{}", translate("Coins"), coins));
}

void Panel_NaKoniecGry::showOutcome() {
    outcomeShown_ = true;
    IleCoinsowZdobutych = tally_->coins();
    RekordObj->setActive(tally_->newRecord);
    // A treasury that is full already would take none of the second helping.
    BtnX2->setActive(IleCoinsowZdobutych > mostCoinsWithoutDoubling && Payouts::roomForCoins() > 0);
}

void Panel_NaKoniecGry::On_TouchUp() {
    logInfo("On_TouchUp");
    BtnNext->setActive(true);
}

void Panel_NaKoniecGry::BtnNextClick() {
    GameMenager::instance->UsunRewardBar();
    GameMenager::instance->NextMenuKarta();
}

void Panel_NaKoniecGry::BtnX2Click() { DajNagrodeDubleCoins(); }

// Near the bound only what still fits is doubled, and the line shows what was really given.
void Panel_NaKoniecGry::DajNagrodeDubleCoins() {
    BtnX2->setActive(false);
    const int doubled = std::min(IleCoinsowZdobutych, Payouts::roomForCoins());
    throwForShow(helper().CoinUIAnimBezDodawaniaMonet, doubled, node().position());
    helper().AddCoinsTween(doubled, countUpDelay);
    showCoins(IleCoinsowZdobutych + doubled);
    GameMenager::instance->SaveData();
}

void Panel_NaKoniecGry::SoundPisanie() { TickPisanieAudio->Play(1, 0.6f); }

}  // namespace oakhallow
