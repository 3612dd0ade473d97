/*
 * Runs the bottom bar: the selected and unselected looks of its buttons, its slide in and out, its
 * locks, and a strip that is pulled to the nearest button. On creation the bar indexes its buttons
 * by page, opens the start page through Podstrony and then locks pages according to the player's
 * progress. Locking looks buttons up in that index, so it has to be filled first.
 */
#include "ui/DolneButtony.h"

#include "audio/AudioEvent_.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UiRect.h"
#include "platform/canvas/UiTweens.h"
#include "ui/Podstrony.h"

namespace oakhallow {

namespace {

constexpr float hiddenBarHeight = -230;
constexpr float slideSeconds = 0.25f;

}  // namespace

// The resting size is taken once, so repeated selections grow from it and do not add up: 1 goes to
// 1.1 each time.
void UI_MyToglgleBtn::onCreate() { StartScale = node().localScale().x; }

void UI_MyToglgleBtn::OnSelected() {
    AudioClick->Play(1, 1);
    // The previous tweens are brought to their ends first, so that an old and a new one never pull
    // at the same property.
    ResetTweens();
    MyTqween = tweenScale(node(), StartScale + 0.1f, 0.2f).ease(AnimCurve);
    KolorTween = tweenColor(BtnTloKolo, SelectedColor, 0.2f);
    KwadratTween = tweenLocalRotation(Kwadrat, 90, 0.4f).ease(AnimCurve);
    KropkiBokiTween = tweenScale(KropkiBoki, 1.1f, 0.3f);
    if (RodzajPodstrony == RodzajPodstrony::StronaGlowna) {
        logInfo("StronaGlownaOnSelected");
        logInfo("StartScale: {}", StartScale);
        logInfo("transform.localScale.x: {}", node().localScale().x);
        logInfo("MyTqween {}", MyTqween ? "running" : "ended");
    }
}

void UI_MyToglgleBtn::OnUnslected() {
    ResetTweens();
    MyTqween = tweenScale(node(), StartScale, 0.2f).ease(AnimCurve);
    KolorTween = tweenColor(BtnTloKolo, UnSelectedColor, 0.2f);
    KwadratTween = tweenLocalRotation(Kwadrat, 0, 0.2f).ease(AnimCurve);
    KropkiBokiTween = tweenScale(KropkiBoki, 0, 0.2f).ease(AnimCurve);
    if (RodzajPodstrony == RodzajPodstrony::StronaGlowna) logInfo("StronaGlownaOnUnslected");
}

void UI_MyToglgleBtn::ResetTweens() {
    for (const Tween& tween : {MyTqween, KolorTween, KwadratTween, KropkiBokiTween}) tween.complete();
}

void DolneButtony::onCreate() {
    using enum RodzajPodstrony;
    instance = this;
    for (const Ref<UI_MyToglgleBtn>& button : AllButtons) AllButtonsDict[button->RodzajPodstrony] = button;
    if (Podstrony::instance && !NieWlaczajStrony) Podstrony::instance->BtnWlacz(JakaStroneWlaczycNaStart);

    if (!DataCr::instance->LoadBool("SalaBalowaOdblokowana")) ZanlokujBtn(SalaBalowa);
    // All three conditions must hold. Stage 2, another difficulty or a set LewelZdobyty leaves
    // these four pages open.
    if (playerData().PoziomTrudnosci == 1 && playerData().Stage <= 1 && !GameMenager::instance->LewelZdobyty) {
        for (RodzajPodstrony page : {CastleDefence, MaterialyBud, CombatUnits, PowerUps}) ZanlokujBtn(page);
    }
}

void DolneButtony::onEnable() {
    // Taken again on enabling, so that a bar switched back on replaces another one that was
    // created or enabled in the meantime.
    instance = this;
    const Ref<UiRect> rect = node().get<UiRect>();
    // A slide that is still running, such as one from slideOut, would fight the new one over the
    // same position.
    slide_.kill();
    rect->setAnchoredY(hiddenBarHeight);
    slide_ = tweenAnchoredY(rect, 0, slideSeconds);
}

// The node stays enabled afterwards, so it has to be switched off and on again before the bar
// slides back in.
void DolneButtony::slideOut() {
    slide_.kill();
    slide_ = tweenAnchoredY(node().get<UiRect>(), hiddenBarHeight, slideSeconds).ease(Ease::InQuad);
}

// The page must have a button in AllButtons, since the lookup expects to find one.
void DolneButtony::ZanlokujBtn(RodzajPodstrony page) {
    const Ref<UI_MyToglgleBtn> toggle = AllButtonsDict.at(page);
    const Ref<Button> button = toggle->node().get<Button>();
    button->interactable = false;
    button->targetGraphic->node().setActive(false);
    toggle->IkonkaKludki->node().setActive(true);
}

void DolneButtony::WylaczBtn() {
    for (const Ref<UI_MyToglgleBtn>& toggle : AllButtons) toggle->node().get<Button>()->interactable = false;
}

void Btn_Dol::OnClick() { Podstrony::instance->BtnWlacz(JakaPodstona); }

void Swpie_Menu::onStart() {
    // Only the first gap is measured, so the buttons are taken to be evenly spaced.
    btnDistance = static_cast<int>(std::abs(bttn.at(1)->anchoredPosition().x - bttn.at(0)->anchoredPosition().x));
    panel->setAnchoredX(static_cast<float>(btnDistance * StartButton));
    if (StartButton == 0) minButtonNum = 1;
}

void Swpie_Menu::onFrame() {
    constexpr float strongestPull = 150;
    constexpr float pullGrowth = 50;
    if (Blokuj) return;
    distance.clear();
    for (const Ref<UiRect>& button : bttn)
        distance.push_back(std::abs(center->node().position().x - button->node().position().x));
    // Searching from the back lets the later button win a tie: distances of 50, 20 and 20 choose
    // index 2.
    const auto nearest = std::min_element(distance.rbegin(), distance.rend());
    minButtonNum = static_cast<int>(distance.rend() - nearest) - 1;
    // The nearest button is still tracked during a drag; only the pull rests.
    if (dragging) return;

    // The pull gains 50 a second and so takes about three seconds to reach 150. A drag pauses this
    // growth but does not start it over.
    if (SeedDampT < strongestPull) SeedDampT += pullGrowth * Time::delta();
    const float target = bttn[static_cast<std::size_t>(minButtonNum)]->anchoredPosition().x;
    panel->setAnchoredX(mix(panel->anchoredPosition().x, target, Time::delta() * SeedDampT));
}

}  // namespace oakhallow
