/*
 * Runs the ballroom: it copies the owned and the newly won princesses, places a figure for each
 * record it shows, and sends the newcomers' rents to the tax. With nobody new, the owned ones
 * spread out and dance; otherwise they applaud at the back while newcomers drop in one by one. The
 * welcome is a routine whose progress lives in `toWelcome_` and `uncounted_`, so that enabling the
 * card again can pick it up where it stopped. The close button returns once the welcome is over
 * and the tutorial is done.
 */
#include "inhabitants/Panel_Sala.h"

#include "audio/AudioEvent_.h"
#include "audio/AudioManager.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "inhabitants/LosujSkinSkel.h"
#include "meta/PodatekMenager.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "shared/Actions.h"
#include "shared/ExtRandom.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

constexpr float secondsBetweenArrivals = 0.2f;
/// More than play brings in many worlds; a stored list that is longer would stall the ballroom.
constexpr std::size_t mostPrincesses = 500;

bool tutorialDone() { return DataCr::instance->LoadBool("TutWSali"); }

/// Moves princesses from the level's winnings into the record, the last won first.
void welcomeWonPrincesses(int count) {
    auto& won = GameMenager::instance->ZdobyteKsiazniczki;
    // Stops early when the winnings run out: a count of 5 with 3 won moves 3.
    for (; count > 0 && !won.empty(); --count) {
        playerData().ListaKsiezniczek.push_back(won.back());
        won.pop_back();
    }
}

}  // namespace

void Ksiezniczka_UI::onEnable() { start(turnNextFrame()); }

Routine Ksiezniczka_UI::turnNextFrame() {
    co_await nextFrame();
    LosujKierunek();
}

void Ksiezniczka_UI::LosujKierunek() {
    Kierunek = Random::range(0, 2) == 1 ? 1 : -1;
    Konetner->setYaw(Kierunek == 1 ? 180 : 0);
}

void Ksiezniczka_UI::Tancujcie(const std::string& WybranyTaniec) { Anim->play(WybranyTaniec, Random::value()); }

void Ksiezniczka_UI::Brawo() { Anim->play("Brawo", Random::range(0.0f, 0.3f)); }

void Ksiezniczka_UI::SpadamZGory() { Anim->play("SpadaZNieba"); }

void Ksiezniczka_UI::Tup() { DzwiekNaSpadniecie->Play(1, 1); }

void Ksiezniczka_UI::SwiezoZdobyty() {
    helper().Whip->Play(2, 1);
    TextIleKasy->setText(fmt::format("<sprite name=coins>{}", ksiezniczData.Czynsz));
    start(PoSwiezoZdobyty());
}

// The label appears 0.3 seconds into the drop and grows from nothing in 0.4 seconds. The dance
// then replaces the falling animation, using the ballroom's current choice so that she joins the
// others.
Routine Ksiezniczka_UI::PoSwiezoZdobyty() {
    co_await seconds(0.3f);
    KontIleKasy->setActive(true);
    KontIleKasy->setLocalScale(0);
    tweenScale(KontIleKasy, 1, 0.4f).ease(Ease::OutBack);
    AudioPojawienieSieNapisuNadGlowa->Play(1, 1);
    Tancujcie(Panel_Sala::instance->WybranyTaniec);
}

// On the first showing both flags are still false, so nothing is resumed and `onStart` sets the
// hall up.
void Panel_Sala::onEnable() {
    listen(Actions::KoniecTutoriala, &Panel_Sala::KoniecTutoriala);
    // Decided when the touch begins: one that starts over a control or during the tutorial does
    // not close the card, even if it is released elsewhere or after the tutorial ends.
    listen(Input::touchStart,
           [this](const Gesture& touch) { touchMayClose_ = !tutorialRunning_ && !touch.startedOverUi; });
    listen(Input::touchUp, &Panel_Sala::On_TouchUp);
    if (opened_) resumeDancing();
    if (welcoming_) resumeWelcome();
}

void Panel_Sala::onStart() {
    DataCr::instance->SaveBool("SalaBalowaOdblokowana", true);
    AudioManager::instance->LoadAddressable_MusicAndPlay(helper().DiscoMusic, true);
    instance = this;
    // Must be chosen before any figure is placed, because `dress` starts this dance at once.
    WybranyTaniec = Random::range(0, 2) == 0 ? "Dance1" : "Dance2";
    IleJuzMamKsiezniczek = playerData().ListaKsiezniczek;
    if (IleJuzMamKsiezniczek.size() > mostPrincesses) {
        logWarning("The ballroom receives the first {} of the {} stored princesses", mostPrincesses,
                   IleJuzMamKsiezniczek.size());
        IleJuzMamKsiezniczek.resize(mostPrincesses);
    }
    // A copy, like the owned list above. Arrivals shrink the winnings and lengthen the record,
    // while these two keep the split as it was on opening, which `resumeDancing` relies on.
    IleZdobytych = GameMenager::instance->ZdobyteKsiazniczki;

    if (IleZdobytych.empty()) {
        PokazToCoMam();
        if (tutorialDone()) ZamknijBtn->setActive(true);
    } else {
        NaliczanieKsiecznczek();
    }
    developerButton->setActive(helper().DebugMoode);
    // In developer mode the tutorial runs even if it was finished before.
    tutorialRunning_ = !tutorialDone() || helper().DebugMoode;
    if (tutorialRunning_) instantiate(GameMenager::instance->Tutorial2, node());
    opened_ = true;
}

void Panel_Sala::KoniecTutoriala() {
    tutorialRunning_ = false;
    ZamknijBtn->setActive(true);
}

void Panel_Sala::On_TouchUp(const Gesture&) {
    // The flag is cleared as it is read, so one touch leaves the card at most once.
    if (std::exchange(touchMayClose_, false)) GameMenager::instance->NextMenuKarta();
}

void Panel_Sala::Spamuj(Vec2 RandomRangeXTemp, Vec2 RandomRangeYTemp, const Records& KsiezData) {
    for (const KsiezniczData& record : KsiezData) {
        const float x = Random::range(RandomRangeXTemp.x, RandomRangeXTemp.y);
        const float y = Random::range(RandomRangeYTemp.x, RandomRangeYTemp.y);
        const Vec2 spot = helper().CameraUI()->viewportToWorld({x, y});
        const Ref<Node> dancer = instantiate(PrefabKsiezczka, spot, 0, KontenerNaKsiezczki);
        // The lower a figure stands, the nearer and larger it is. With the default ranges, y = 0.2
        // gives scale 120, 0.3 gives 110 and 0.4 gives 100.
        dancer->setLocalScale(mix(SkalaRange.y, SkalaRange.x, fractionBetween(RandomRangeY.x, RandomRangeY.y, y)));

        const auto figure = dancer->get<Ksiezniczka_UI>();
        dress(*figure, record);
        ZespamowaneKsiezczki.push_back(figure);
    }
}

void Panel_Sala::dress(Ksiezniczka_UI& figure, const KsiezniczData& record) const {
    LosujSkinSkel& looks = *figure.node().get<LosujSkinSkel>();
    looks.SetSkin(record.MojSkin);
    looks.TurnOnPlaceHolder(LosujSkinSkel::frontHairSlot, record.Wlosy);
    looks.TurnOnPlaceHolder(LosujSkinSkel::backHairSlot, record.WlosyTyl);
    // `LosujSkinSkel` waits one frame before it picks, so this has to be set right after the
    // figure is created; otherwise a random look would replace the recorded one.
    looks.NieLosuj = true;
    figure.ksiezniczData = record;
    figure.Tancujcie(WybranyTaniec);
}

void Panel_Sala::PokazToCoMam() {
    SamujKsiecznikiNaCalyEkran(IleJuzMamKsiezniczek);
    start(PokazToCoMamE());
}

Routine Panel_Sala::PokazToCoMamE() {
    co_await seconds(0.8f);
    const Ref<Button> ready = Podatek_Menager->BtnReady;
    // The tax is opened by pressing its own button, and only if it is due and the button is
    // showing.
    if (Podatek_Menager->CzasDoPokazaniaSkr->CzyPodatekJestDostepny() && ready->node().isActive()) ready->click();
}

void Panel_Sala::SamujKsiecznikiNaCalyEkran(const Records& Ksiezniczki) {
    Spamuj(RandomRangeX, {RandomRangeY.x + 0.1f, RandomRangeY.y}, Ksiezniczki);
}

void Panel_Sala::NaliczanieKsiecznczek() {
    SapmujKsiecznikiTeCoJuzMamPrzyKrolu(IleJuzMamKsiezniczek);
    SapmujKsiecznikiSwiezoZdobyte(IleZdobytych);
}

void Panel_Sala::SapmujKsiecznikiTeCoJuzMamPrzyKrolu(const Records& ksiezniczki) {
    // With the default values both limits are 0.2 + 0.2 = 0.4, so the owned princesses form a row
    // at the back.
    Spamuj(RandomRangeX, {RandomRangeY.x + OffsetYNaDole, RandomRangeY.y}, ksiezniczki);
    // Replaces the dance begun by `dress`. It covers the whole floor, so it has to run before
    // newcomers are placed.
    for (const auto& figure : ZespamowaneKsiezczki) figure->Brawo();
}

void Panel_Sala::SapmujKsiecznikiSwiezoZdobyte(const Records& Ile) {
    welcoming_ = true;
    // Copied in the order of the winnings. Both this list and `welcomeWonPrincesses` take from the
    // end, so the figure that drops in and the record that is entered belong to the same princess.
    toWelcome_ = Ile;
    arrivals_ = Payouts::owe(*this, countOf(Ile), welcomeWonPrincesses);
    start(SapmujKsiecznikiSwiezoZdobyteE());
}

Routine Panel_Sala::SapmujKsiecznikiSwiezoZdobyteE() {
    ZamknijBtn->setActive(false);
    AudioApplause->Play(2, 1);
    co_await seconds(0.1f);

    ObjApplauseLoop->setActive(true);
    while (!toWelcome_.empty()) {
        // Taken off the list before the wait, so that a welcome cut short and resumed brings no one in twice.
        const KsiezniczData record = toWelcome_.back();
        toWelcome_.pop_back();
        // The upper limit is 0.2 + 0.2 - 0.05 = 0.35 by default, which keeps newcomers just in
        // front of the row at 0.4.
        Spamuj({0.3f, 0.7f}, {0.1f, RandomRangeY.x + OffsetYNaDole - 0.05f}, {record});
        // `Spamuj` was given a single record, so the last figure on the floor is hers.
        const auto figure = uncounted_.emplace_back(ZespamowaneKsiezczki.back());
        logInfo("Tu5{}", figure->ksiezniczData.Czynsz);
        figure->SpadamZGory();
        figure->SwiezoZdobyty();
        arrivals_.pay(1);
        co_await seconds(secondsBetweenArrivals);
    }
    DataCr::instance->saveThisFrame();
    // The last newcomer's label needs 0.7 seconds to appear in full; with the 0.2 after her
    // arrival, 1.6 seconds pass before the rents are counted.
    co_await seconds(1.4f);

    // The list is emptied as it is handed over, so a later resume finds no rents to send twice.
    DodajDoPodatkuCzynszNowychKsiezniczekF(std::exchange(uncounted_, {}));
    co_await seconds(2);
    welcoming_ = false;
    if (tutorialDone()) ZamknijBtn->setActive(true);
}

// Switching the card off put every figure's animation back to its start. Those who were here before applaud the
// newcomers, as on arrival.
void Panel_Sala::resumeDancing() {
    // Owned figures were placed first, so their indices come before the newcomers'. With 10 owned
    // and 3 newcomers on the floor, figures 0 to 9 applaud and 10 to 12 dance. Without newcomers
    // everyone dances.
    const std::size_t applauding = IleZdobytych.empty() ? 0 : IleJuzMamKsiezniczek.size();
    for (std::size_t i = 0; i < ZespamowaneKsiezczki.size(); ++i) {
        Ksiezniczka_UI& figure = *ZespamowaneKsiezczki[i];
        if (i < applauding) {
            figure.Brawo();
        } else {
            figure.Tancujcie(WybranyTaniec);
        }
    }
}

// A chest screen switches the card off, which ends its routines, and on again when it closes. Switching off has
// already entered every newcomer into the record, and the tax has just counted the whole floor anew; what is left of
// the welcome is the newcomers still to come in, and then the way out.
void Panel_Sala::resumeWelcome() {
    // Rents still on their way or counting up belong to the tax's old count.
    killTweens(Podatek_Menager);
    for (const auto& figure : ZespamowaneKsiezczki) {
        killTweens(figure->KontIleKasy);
        figure->KontIleKasy->setActive(false);
    }
    // The tax's new count already includes these rents; keeping the figures here would add them
    // again.
    uncounted_.clear();
    if (!toWelcome_.empty()) {
        start(SapmujKsiecznikiSwiezoZdobyteE());
        return;
    }
    welcoming_ = false;
    if (tutorialDone()) ZamknijBtn->setActive(true);
}

void Panel_Sala::DodajDoPodatkuCzynszNowychKsiezniczekF(const Figures& ListaNowychKsiezczki) {
    Podatek_Menager->DodajDoPodatkuCzynszNowychKsiezniczek(ListaNowychKsiezczki);
}

void Panel_Sala::TestujZebrKsiezniczki() {
    Figures all = ZespamowaneKsiezczki;
    Figures three = ExtRandom::Shuffle(all);
    // With fewer than three figures on the floor, it takes those there are.
    three.resize(std::min<std::size_t>(three.size(), 3));
    start(Testowanie(three));
}

Routine Panel_Sala::Testowanie(Figures figures) {
    for (const auto& figure : figures) {
        figure->SpadamZGory();
        figure->SwiezoZdobyty();
        co_await seconds(secondsBetweenArrivals);
    }
    co_await seconds(0.4f);
    DodajDoPodatkuCzynszNowychKsiezniczekF(figures);
}

}  // namespace oakhallow
