#pragma once

#include <string>
#include <vector>

#include "data/KsiezniczData.h"
#include "platform/scene/Scene.h"
#include "shared/Payouts.h"

namespace oakhallow {

class Animator;
class AudioEvent_;
class PodatekMenager;
class Text;
struct Gesture;

/// One princess on the ballroom's floor.
class Ksiezniczka_UI : public Component {
public:
    Ref<Node> KontIleKasy;  ///< Holds the rent label over her head.
    Ref<Text> TextIleKasy;  ///< The rent label.
    Ref<Animator> Anim;
    AudioEvent_* DzwiekNaSpadniecie = nullptr;                ///< The sound of her landing.
    KsiezniczData ksiezniczData;                              ///< A copy of her record.
    int Kierunek = -1;                                        ///< Her facing.
    Ref<Node> Konetner;                                       ///< The part of her that is turned.
    AudioEvent_* AudioPojawienieSieNapisuNadGlowa = nullptr;  ///< The sound of the label popping up.

    /// Faces a random side.
    void LosujKierunek();
    /// Dances, out of step with the others.
    void Tancujcie(const std::string& WybranyTaniec);
    /// Applauds.
    void Brawo();
    /// Drops in from above.
    void SpadamZGory();
    /// She has landed.
    void Tup();
    /// She is newly won: shows her rent, then joins the dance.
    void SwiezoZdobyty();

private:
    void onEnable() override;
    Routine turnNextFrame();
    Routine PoSwiezoZdobyty();
};

/// The ballroom card: the player's princesses dance, and those of the last level arrive and enter the record.
class Panel_Sala : public Component {
public:
    using Records = std::vector<KsiezniczData>;
    using Figures = std::vector<Ref<Ksiezniczka_UI>>;

    static inline Ref<Panel_Sala> instance;

    Ref<Node> PrefabKsiezczka;      ///< The template of a figure.
    Figures ZespamowaneKsiezczki;   ///< Every figure on the floor.
    Ref<Node> KontenerNaKsiezczki;  ///< Their parent.
    Vec2 RandomRangeX{0.2f, 0.8f};  ///< Where they may stand, as fractions of the screen.
    Vec2 RandomRangeY{0.2f, 0.4f};
    Vec2 SkalaRange{100, 120};            ///< Their scale at the back and at the front.
    float OffsetYNaDole = 0.2f;           ///< How far the others step back for newcomers.
    Records IleJuzMamKsiezniczek;         ///< Those owned when the card opened.
    Records IleZdobytych;                 ///< Those won in the last level.
    Ref<PodatekMenager> Podatek_Menager;  ///< The tax.
    Ref<Node> ZamknijBtn;                 ///< The close button.
    AudioEvent_* AudioApplause = nullptr;
    Ref<Node> ObjApplauseLoop;  ///< Switched on for newcomers.
    Ref<Node> developerButton;  ///< Shown in developer mode only.
    std::string WybranyTaniec;  ///< The dance of this showing.

    /// The tutorial has ended.
    void KoniecTutoriala();
    /// Places a dancing figure for each record, somewhere within the two ranges.
    void Spamuj(Vec2 RandomRangeXTemp, Vec2 RandomRangeYTemp, const Records& KsiezData);
    /// Shows the owned princesses, then offers the tax if it is due.
    void PokazToCoMam();
    /// Spreads princesses over the floor.
    void SamujKsiecznikiNaCalyEkran(const Records& Ksiezniczki);
    /// Shows the owned princesses, then brings in the new ones.
    void NaliczanieKsiecznczek();
    /// Places princesses by the king, applauding.
    void SapmujKsiecznikiTeCoJuzMamPrzyKrolu(const Records& ksiezniczki);
    /// Brings in newly won princesses, the last won first.
    void SapmujKsiecznikiSwiezoZdobyte(const Records& Ile);
    /// Counts the rents of these figures onto the tax.
    void DodajDoPodatkuCzynszNowychKsiezniczekF(const Figures& ListaNowychKsiezczki);
    /// A tap on the hall leaves it.
    void On_TouchUp(const Gesture& gesture);
    /// For developers: replays the arrival with three of the figures.
    void TestujZebrKsiezniczki();

private:
    void onEnable() override;
    void onStart() override;
    void dress(Ksiezniczka_UI& figure, const KsiezniczData& record) const;
    Routine PokazToCoMamE();
    Routine SapmujKsiecznikiSwiezoZdobyteE();
    /// Sets the figures going again after something has covered the hall, which stopped them.
    void resumeDancing();
    /// Goes on with the welcome after something has covered the hall and cut it short.
    void resumeWelcome();
    Routine Testowanie(Figures figures);

    bool tutorialRunning_ = false;
    bool touchMayClose_ = false;
    bool opened_ = false;     ///< The card has been shown; enabled again, it comes back from under something.
    bool welcoming_ = false;  ///< The newcomers' welcome has begun and the way out is not back yet.
    Records toWelcome_;       ///< Newcomers still to come in, the next one last.
    Figures uncounted_;       ///< Newcomers on the floor whose rents have not gone to the tax yet.
    Payout arrivals_;         ///< The newcomers' entry into the record.
};

}  // namespace oakhallow
