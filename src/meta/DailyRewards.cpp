#include "meta/DailyRewards.h"

#include "castle/Ui_KlockiPanel.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "flow/WinBooking.h"
#include "meta/UI_Nagroda.h"
#include "meta/UI_RewardBar.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/Text.h"
#include "services/ServerTimeChecker.h"
#include "shared/MyFunction.h"
#include "ui/DolneButtony.h"

namespace oakhallow {

namespace {

constexpr const char* lastClaimKey = "lastLoginDate";
/// The device's clock at the moment stored under `lastClaimKey`, which tells when that really was should the web's
/// time have run ahead then. A save from before it was kept has none.
constexpr const char* lastClaimDeviceKey = "lastLoginDeviceDate";
constexpr const char* indexKey = "currentRewardsIndex";
constexpr std::chrono::hours betweenClaims{20};
constexpr int daysInWeek = 7;

int claimedDays() { return std::max(DataCr::instance->LoadInt(indexKey), 0); }

/// Whether the menu is up with nothing going on that the calendar would cut short, or that would cut it short: a
/// reward bar that slides out opens its chest over the page.
bool menuIsIdle() {
    const Ref<GameMenager> game = GameMenager::instance;
    return game && game->MyGameStateT == GameState::Menu && !game->StronaZeSkrzynia && !game->LewelZdobyty &&
           !(WinBooking::instance && WinBooking::instance->stageOwed()) &&
           !(game->RewardBarZesp && game->RewardBarZesp->leaving());
}

void setAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) node->setActive(active);
}

/// Stores the trusted time of a claim, with the device's beside it.
void storeClaim(DateTime trusted) {
    DataCr::instance->SaveDateTime(lastClaimKey, trusted);
    DataCr::instance->SaveDateTime(lastClaimDeviceKey, Clock::localNow());
}

/// When a claim whose trusted time is still to come really happened: at the device's time of it, unless that is
/// still to come as well (a clock moved ahead, not the web's), or unknown.
DateTime realTimeOfClaim(DateTime now) {
    const std::optional<DateTime> device = parseDateTime(playerData().DateTimeDict.valueOr(lastClaimDeviceKey));
    return device && *device < now ? *device : now;
}

}  // namespace

Routine UI_DailyRewardsSpamer::askForTime() {
    co_await seconds(1);
    if (menuIsIdle()) ServerTimeChecker::instance->AktualnyCzasZSerwera(SprawdzCzyMinalDzien, false);
}

void UI_DailyRewardsSpamer::SprawdzCzyMinalDzien(DateTime now) {
    if (!menuIsIdle()) return;
    DataCr& data = *DataCr::instance;
    if (!playerData().DateTimeDict.contains(lastClaimKey)) {
        storeClaim(now);
        data.saveThisFrame();
        return;
    }
    DateTime last = data.LoadDataTime(lastClaimKey);
    if (last > now) {
        // A time that ran ahead once must not hold the calendar back for longer than its wait.
        const DateTime claimed = realTimeOfClaim(now);
        logWarning("The last daily reward was claimed at {}, which is still to come; it counts from {}",
                   formatDateTime(last), formatDateTime(claimed));
        last = claimed;
        data.SaveDateTime(lastClaimKey, claimed);
        data.saveThisFrame();
    }
    logInfo("lastLoginDate: {} AktualnyCzasZSerwera: {} currentRewardsIndex: {} lastLoginDate.AddMinutes(1): {}",
            formatDateTime(last), formatDateTime(now), claimedDays(), formatDateTime(last + std::chrono::minutes{1}));
    if (last + betweenClaims < now && claimedDays() < Panel_DailyRewards::days) {
        GameMenager::instance->SetMyGameState(GameState::DailyRwards);
    }
}

void Karta_DailyReward::SetKolor1() {
    setAllActive(Kolor1, true);
    setAllActive(Kolor2, false);
}

void Karta_DailyReward::SetKolor2() {
    setAllActive(Kolor1, false);
    setAllActive(Kolor2, true);
}

void Karta_DailyReward::SetOdebrane() {
    JesliNagrodaOdebranaWlacz->setActive(true);
    setAllActive(WylaczJesliNagrodaOdebrana, false);
}

void Karta_DailyReward::MoznaPobrac() {
    node().setLocalScale(1);
    TloJesliSelected->setActive(true);
    BtnKonter->setActive(true);
    BtnCoolect->clicked.subscribe(this, &Karta_DailyReward::Take);
}

void Karta_DailyReward::JeszczeNieZebraneCzekaja() { node().setLocalScale(0.8f); }

void Karta_DailyReward::Take() {
    if (!BtnKonter->activeSelf()) return;
    setAllActive(WlaczNaOdebrano, true);
    BtnKonter->setActive(false);
    SetOdebrane();
    PanelDailyRewards->EfektZebranejNagrody(ZespNagroda);
}

void Panel_DailyRewards::onCreate() {
    currentRewardsIndex = claimedDays();
    TworzeListeNagrod();
}

void Panel_DailyRewards::TworzeListeNagrod() {
    using enum RodzajNagrody;
    using enum ItemsName;
    const auto pieces = [](ItemsName item, int count) {
        return NagrodaClass{Jednostki, helper().AllStoreItemsDictionary.at(item), count};
    };
    const auto plain = [](RodzajNagrody kind, int count) { return NagrodaClass{kind, nullptr, count}; };
    ListaNagrod = {
        plain(Gems, 15),      pieces(PowerUps1, 1),  plain(Coins, 250),  pieces(PowerUps2, 1), plain(Gems, 25),
        pieces(PowerUps1, 2), plain(CommonChest, 1), pieces(Units2, 1),  plain(Coins, 700),    pieces(Wall1, 1),
        plain(Coins, 750),    pieces(Miotacz1, 1),   plain(Coins, 1000), plain(RareChest, 1),
    };
}

Routine Panel_DailyRewards::dealDays() {
    for (int day = 0; day < days; ++day) {
        SpamujKarte(day);
        co_await seconds(0.02f);
    }
}

void Panel_DailyRewards::SpamujKarte(int day) {
    Karta_DailyReward& card = *instantiate(PrefabTloIkonki, Grid->node())->get<Karta_DailyReward>();
    ZespKart.emplace_back(card);
    Grid->arrange();
    card.PanelDailyRewards = this;
    card.TextKtoryDzien->setText(fmt::format("{} {}", translate("Day"), day + 1));
    (day + 1) % daysInWeek == 0 ? card.SetKolor2() : card.SetKolor1();
    if (day < currentRewardsIndex) return card.SetOdebrane();

    const Ref<Node> reward = instantiate(UINagrodaPrefab, card.PanelToSpam);
    reward->get<UiRect>()->setSize(card.PanelToSpam->get<UiRect>()->size());
    card.ZespNagroda = reward->get<UI_Nagroda>();
    card.ZespNagroda->Create(ListaNagrod.at(static_cast<std::size_t>(day)));
    day == currentRewardsIndex ? card.MoznaPobrac() : card.JeszczeNieZebraneCzekaja();
}

void Panel_DailyRewards::EfektZebranejNagrody(Ref<UI_Nagroda> card) {
    // The day is spent in the same breath as its reward is owed, so no save holds one without the other.
    DataCr::instance->SaveInt(indexKey, currentRewardsIndex + 1);
    storeClaim(ServerTimeChecker::instance->bestKnownTime());
    card->promise();
    start(deliver(card));
}

Routine Panel_DailyRewards::deliver(Ref<UI_Nagroda> card) {
    const NagrodaClass reward = card->reward();
    if (reward.isChest()) {
        card->node().setParent(node().parent());  // It has to outlast the calendar, and goes with the frame.
        NaKoniec();
        card->Claim();
        destroy(card->node());
        co_return;
    }

    const bool toBar = reward.isForItem() && pageOf(*card) != RodzajPodstrony::PowerUps;
    if (toBar) co_await showBar();
    if (reward.isForItem() && !toBar) showTray({reward});  // It pops up while the card is on its way.
    card->Claim();
    if (reward.isForItem()) {
        flyHome(*card, toBar ? ZespMenuDol->node().position() : traySlot(*card->St));
        co_await seconds(flightSeconds);
    }
    co_await nextFrame();
    co_await hideBar();
    co_await seconds(1);
    NaKoniec();
}

void Panel_DailyRewards::NaKoniec() {
    ZapiszDate();
    GameMenager::instance->NextMenuKarta();
}

void Panel_DailyRewards::ZapiszDate() {
    ServerTimeChecker::instance->AktualnyCzasZSerwera(ZapiszAktualnyCzasJakoOstatniLogin, false);
}

void Panel_DailyRewards::ZapiszAktualnyCzasJakoOstatniLogin(DateTime now) {
    logInfo("Zapisuje date jako ostatni login{}", formatDateTime(now));
    storeClaim(now);
    DataCr::instance->saveThisFrame();
}

}  // namespace oakhallow
