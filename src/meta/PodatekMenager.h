#pragma once

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class AudioEvent_;
class Button;
class Ksiezniczka_UI;
class Panel_Sala;
class ParticleSystem;
class Text;
class UiRect;

/// A countdown on the device's clock, from a time kept in the record.
class CzasDoPokazania : public Component {
public:
    float TimeIntervalInMinute = 2;
    DateTime CzasOstatniegoPobrania{};  ///< The last take, in local time.
    Ref<Text> CountDownText;
    std::string NazwaZmiennej;                 ///< The key of that time in the record.
    Event<> OnPodatekDostepny;                 ///< A check has found the interval over.
    bool JesliPierwszyRazDawajOdRazu = false;  ///< The very first interval is over at once.

    /// Whether the interval is over. It also shows or hides the countdown.
    bool CzyPodatekJestDostepny();
    /// Writes the time left into the label.
    void PokazCzasDoPodatku();
    /// Stores and saves the time of a take, and counts down from it.
    void ZapiszCzasPobraniaIZacznijOdliczanie(DateTime time);

private:
    void onEnable() override;
    /// Refreshes the label every second until the interval is over.
    Routine PokazujOdliczanie();
    double secondsLeft() const;

    RoutineHandle countdown_;
};

/// The ballroom's tax: once an interval the player may take the sum of the princesses' rents.
class PodatekMenager : public Component {
public:
    /// It can be taken, or the player waits for it.
    enum class Stan { MoznaPobrac = 0, CzekajNaPodatek = 1, Default = 2 };

    Ref<CzasDoPokazania> CzasDoPokazaniaSkr;  ///< The countdown.
    int PodatekDoPobrania = 0;                ///< The tax on show.
    Ref<Panel_Sala> PanelSala;                ///< The ballroom.
    Ref<Node> KontTextCZynsz;                 ///< Holds the tax label.
    Ref<Text> TextCzynsz;                     ///< The tax label.
    Ref<ParticleSystem> ParticleSystemPuf;    ///< Puffs when a rent arrives.
    AudioEvent_* AudioFjuu = nullptr;         ///< A rent takes off.
    AudioEvent_* AudioPuff = nullptr;         ///< A rent arrives.
    Ref<Node> BtnTakeObj;
    Ref<Node> BtnX2Obj;
    Ref<Node> Zegar;                                 ///< The hourglass.
    std::vector<Ref<Node>> DoWylGdyMoznaPobrac;      ///< Shown only while waiting.
    std::vector<Ref<Node>> DoWylGdyCzekajNaPodatek;  ///< Shown only while the tax can be taken.
    Ref<Node> CenterObiekt;                          ///< Where the coins start.
    Ref<Button> BtnReady;                            ///< Brings up the two buttons that take the tax.
    Ref<UiRect> Panel_CoinUI;                        ///< Where the coins fly.
    Ref<Node> PalecTutorial;                         ///< A finger that points until the first take.
    Ref<Node> SkarbiecPelny;  ///< The full treasury: shown in place of the buttons while the tax does not fit.

    /// The state.
    Stan JakiStan() const { return JakiStanT; }
    void SetJakiStan(Stan state);
    /// The sum of the rents in the hall.
    int PoliczPodatek() const;
    /// Shows the tax.
    void UpdateTextCzynsz();
    /// The tax has fallen due.
    void OnPodatekDostepny();
    /// Puts the two buttons in the place of `BtnReady`.
    void offerTake();
    void BtnTake();
    void BtnX2() { PodatekX2Nagroda(); }
    /// Takes the tax twice over.
    void PodatekX2Nagroda();
    /// Whether a tax of that amount can be taken now: all of it fits into the treasury.
    static bool fitsInTreasury(int tax);
    /// The tax of the princesses in the record.
    static int storedTax();
    /// Flies each figure's rent to the label and counts it on.
    void DodajDoPodatkuCzynszNowychKsiezniczek(const std::vector<Ref<Ksiezniczka_UI>>& KSieczniczki);

private:
    void onEnable() override;
    void onStart() override;
    /// Shows the tax of the princesses in the hall, and its state.
    void PoczChwileAzKsiezSieZesp();
    Routine PodatekX2NagrodaE();
    /// Restarts the interval and pays in flying coins what fits of `amount`.
    Routine PobieraniePodatkuEfekt(int amount);
    Routine DodajDoPodatkuCzynszNowychKsiezniczekE(std::vector<Ref<Ksiezniczka_UI>> figures);
    /// The rents of all princesses, even those still on their way into the hall.
    int fullTax() const;
    /// All of the tax fits into the treasury.
    bool fits() const;
    /// The doubled take pays more than the plain one.
    bool doublingPays() const;
    /// Follows the room left in the treasury.
    void onCoins(int);
    bool mayTake() const { return JakiStanT == Stan::MoznaPobrac && !doubling_; }
    void receiveRent(Ksiezniczka_UI& figure);

    Stan JakiStanT = Stan::Default;
    bool opened_ = false;       ///< Shown once already.
    Tween KontTextCzynszTween;  ///< The label's punch.
    Tween TempTween;            ///< The flight of a rent.
    RoutineHandle doubling_;
};

}  // namespace oakhallow
