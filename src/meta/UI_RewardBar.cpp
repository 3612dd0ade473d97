/*
 * Fills a bar with points and gives a common chest for each full bar that is taken. The saved
 * record leads: bookPoints changes it, with or without a bar on show, and showRecord copies it
 * into the fields and draws them, on each frame too. Gotowy turns a full bar into a waiting chest
 * and empties the count. Taking the chest and merely closing both end in Zamknij, whose slideOut
 * opens a chest that is owed and then destroys the node.
 */
#include "meta/UI_RewardBar.h"

#include "audio/AudioEvent_.h"
#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "meta/NagrodaClass.h"
#include "meta/StoreWidgets.h"
#include "platform/animation/Skeleton.h"
#include "platform/canvas/UiRect.h"
#include "platform/canvas/UiTweens.h"
#include "platform/render/ParticleSystem.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {
constexpr const char* pointsKey = "IleJestPunktow";
constexpr const char* fillingsKey = "IleZabranychRewardow";
constexpr const char* readyKey = "CzyGotowyRewardBar";

constexpr float slideSeconds = 0.2f;
constexpr float stripAway = -500;
constexpr float kontAway = -300;
constexpr float kont2Away = -700;
}  // namespace

// Each filling makes the next one 20 points dearer: 200 at first, 300 after 5, and 1000 from 40
// on. The lower clamp keeps the result at 20 or more, so showRecord can divide by it.
int UI_RewardBar::PrzeliczIlePunktow(int fillings) { return 20 * std::clamp(fillings, -9, 40) + 200; }

void UI_RewardBar::Gotowy(PlayerData& record) {
    ++record.IntDict[fillingsKey];
    record.IntDict[pointsKey] = 0;
    record.BoolDict[readyKey] = true;
}

void UI_RewardBar::bookPoints(int points) { bookPoints(playerData(), points); }

void UI_RewardBar::bookPoints(PlayerData& record, int points) {
    // Goes point by point because a filling changes the need. With no fillings and 199 points,
    // adding 3 fills the bar at 200 and leaves 2 towards the next 220.
    for (int i = 0; i < points; ++i) {
        const int needed = PrzeliczIlePunktow(record.IntDict.valueOr(fillingsKey));
        // A stored count above the need is cut down to it first, so the next point fills the bar.
        const int reached = std::min(record.IntDict.valueOr(pointsKey), needed) + 1;
        record.IntDict[pointsKey] = reached;
        if (reached >= needed) Gotowy(record);
    }
}

void UI_RewardBar::Inicjalizacja() {
    Kont->setAnchoredX(kontAway);
    Kont2->setAnchoredX(kont2Away);
    start(slideIn());
    // The plain look is set before showRecord, which swaps in the button if a chest is waiting.
    BtnTake->setActive(false);
    ProgresObjekt->setActive(true);
    showRecord();
}

void UI_RewardBar::NabijaniePunktow(bool quiet) {
    logInfo("NabijaniePunktow{} / IlePotrzebaPunktow {}", IleJestPunktow + 1, IlePotrzebaPunktow);
    bookPoints(1);
    showRecord();
    if (quiet) return;
    PartNaNabijanie->node().setPosition(KoniecPreloadera->position());
    PartNaNabijanie->play();
}

void UI_RewardBar::BtnTakeWcisniety() {
    if (leaving_ || !CzyGotowy) return;
    CzyGotowy = false;
    // The flag is cleared and the chest owed in the same call, with no wait between, so one
    // waiting chest is drawn once.
    DataCr::instance->SaveBool(readyKey, false);
    chestContents_ = ChestDraw::drawChest(RodzajNagrody::CommonChest);
    chest_ = oweChest(*this, chestContents_);
    Zamknij();
}

void UI_RewardBar::Zamknij() {
    if (std::exchange(leaving_, true)) return;
    // A slideIn that is still waiting would otherwise bring the strip back and start the idle
    // animation over the exit.
    stopRoutines();
    start(slideOut());
}

void UI_RewardBar::showRecord() {
    const DataCr& data = *DataCr::instance;
    IleZabranychRewardow = data.LoadInt(fillingsKey);
    IlePotrzebaPunktow = PrzeliczIlePunktow(IleZabranychRewardow);
    IleJestPunktow = data.LoadInt(pointsKey);
    CzyGotowy = data.LoadBool(readyKey);
    UI_PrelRectSkr->SetPrelProc(clamp01(static_cast<float>(IleJestPunktow) / static_cast<float>(IlePotrzebaPunktow)));
    // This only ever turns the button on; Inicjalizacja is what brings the progress back.
    if (CzyGotowy) WyswietlButtonTake();
}

void UI_RewardBar::WyswietlButtonTake() {
    BtnTake->setActive(true);
    ProgresObjekt->setActive(false);
}

Routine UI_RewardBar::slideIn() {
    SkelAnim->node().setActive(true);
    const float entrance = SkelAnim->play("Idle_Tutorial_On2", false);
    for (const auto& container : {Kont, Kont2}) tweenAnchoredX(container, 0, slideSeconds).ease(Ease::OutBack);
    co_await seconds(entrance);
    SkelAnim->play("Idle_Trzyma", true);
    tweenAnchoredX(KontPaski, 0, slideSeconds).ease(Ease::OutBack);
    helper().Ui_whip->Play(1, 1);
}

Routine UI_RewardBar::slideOut() {
    const float exit = SkelAnim->play("Idle_Tutorial_Off", false);
    tweenAnchoredX(KontPaski, stripAway, slideSeconds).ease(Ease::InQuart);
    tweenAnchoredX(Kont, kontAway, slideSeconds).ease(Ease::InQuart);
    tweenAnchoredX(Kont2, kont2Away, slideSeconds).ease(Ease::InQuart);
    helper().Ui_whip->Play(1, 1);
    co_await seconds(exit);

    // If a level has begun meanwhile, the chest's contents arrive unseen as the bar goes.
    GameMenager& game = *GameMenager::instance;
    // The state is tested first, so handOver is not even tried during a level.
    if (game.MyGameStateT != GameState::Game && chest_.handOver(1)) game.OpenCommonCheest(true, chestContents_);
    destroy(node());
}

}  // namespace oakhallow
