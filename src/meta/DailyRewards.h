#pragma once

#include "meta/NagrodaClass.h"
#include "meta/RewardScreen.h"
#include "platform/core/Clock.h"

namespace oakhallow {

class Button;
class GridLayout;
class Panel_DailyRewards;
class Text;

/// Looks at the trusted time a second after it starts, and opens the calendar when a day's reward is due.
class UI_DailyRewardsSpamer : public Component {
public:
    /// "Check whether a day has passed", given the trusted time.
    static void SprawdzCzyMinalDzien(DateTime now);

private:
    void onStart() override { start(askForTime()); }
    Routine askForTime();
};

/// One day of the calendar.
class Karta_DailyReward : public Component {
public:
    Ref<Node> TloJesliSelected;  ///< Marks the day to collect.
    Ref<Panel_DailyRewards> PanelDailyRewards;
    Ref<Text> TextKtoryDzien;                           ///< The day's label.
    Ref<UI_Nagroda> ZespNagroda;                        ///< Its reward card.
    std::vector<Ref<Node>> Kolor1, Kolor2;              ///< The looks of an ordinary and of a special day.
    Ref<Node> PanelToSpam;                              ///< Takes the reward card.
    Ref<Node> JesliNagrodaOdebranaWlacz;                ///< Shown once it is claimed.
    std::vector<Ref<Node>> WylaczJesliNagrodaOdebrana;  ///< Hidden then.
    Ref<Node> BtnKonter;                                ///< Holds the button.
    Ref<Button> BtnCoolect;
    std::vector<Ref<Node>> WlaczNaOdebrano;  ///< Shown at the moment of collecting.

    void SetKolor1();
    void SetKolor2();
    /// The look of a claimed day.
    void SetOdebrane();
    /// The day can be collected.
    void MoznaPobrac();
    /// The day is still to come.
    void JeszczeNieZebraneCzekaja();
    void Take();
};

/// The calendar of fourteen rewards, which are collected in order, at most one in twenty hours.
class Panel_DailyRewards : public RewardScreen {
public:
    static constexpr int days = 14;

    Ref<Node> PrefabTloIkonki;  ///< A day's template.
    Ref<Node> UINagrodaPrefab;  ///< A reward card's template.
    Ref<GridLayout> Grid;
    std::vector<Ref<Karta_DailyReward>> ZespKart;  ///< The days.
    Rewards ListaNagrod;                           ///< Their rewards.
    int currentRewardsIndex = 0;                   ///< Days claimed before this one.

    /// Adds the day of that index.
    void SpamujKarte(int day);
    /// Grants today's reward, with its show, and ends the calendar.
    void EfektZebranejNagrody(Ref<UI_Nagroda> card);
    /// Moves on to the next menu card.
    void NaKoniec();
    /// Asks for the trusted time, to store it as that of the claim.
    static void ZapiszDate();
    static void ZapiszAktualnyCzasJakoOstatniLogin(DateTime now);

private:
    void onCreate() override;
    void onStart() override { start(dealDays()); }

    /// Fills `ListaNagrod`.
    void TworzeListeNagrod();
    Routine dealDays();
    Routine deliver(Ref<UI_Nagroda> card);
};

}  // namespace oakhallow
