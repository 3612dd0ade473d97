/*
 * Button and back key handlers that pass the player's wish on to the game manager, the win booking
 * or the application. Two of them share the back key through `OknoOtwarteZXemDoZamkykania`: while
 * it is set, `Btn_WyjdzDoMenu` ignores the key and `AndroidBackXButton` closes the open window
 * instead. Whoever acts on the key also consumes it.
 */
#include "ui/WindowButtons.h"

#include "flow/GameMenager.h"
#include "flow/WinBooking.h"
#include "platform/canvas/Button.h"
#include "platform/input/Input.h"

namespace oakhallow {

namespace {

constexpr int pausedFrameRate = 30;

}  // namespace

void OknoPauza::onStart() { start(slowDownDrawing()); }

Routine OknoPauza::slowDownDrawing() {
    co_await realSeconds(1);
    // The player may have resumed during the second of waiting. Without this test the running game
    // would then be held at the lower rate.
    if (GameMenager::instance->PauzaWGrze) Time::setTargetFrameRate(pausedFrameRate);
}

void OknoPauza::BtnResume() {
    GameMenager::instance->WyjsciZPauzy();
    // Also runs when the rate was not lowered yet; setting the usual rate again changes nothing.
    Time::setTargetFrameRate(Time::framesPerSecond);
}

void OknoPauza::BtnQuit() {
    // Leaves the pause and restores the frame rate before the exit begins.
    BtnResume();
    GameMenager::instance->BtnExitGame();
}

void ZamykanieOkna::OnClick() { GameMenager::instance->ZamknijOtwarteOkna(); }

void Btn_ZamknijOkno::onCreate() {
    Btn = node().get<Button>();
    Btn->clicked.subscribe(this, &Btn_ZamknijOkno::OnClick);
}

void Btn_ZamknijOkno::OnClick() { GameMenager::instance->ZamknijOtwarteOkna(); }

void Btn_Quit::onCreate() {
    Btn = node().get<Button>();
    Btn->clicked.subscribe(this, &Btn_Quit::OnClick);
}

void Btn_Quit::OnClick() { requestQuit(); }

void AndroidBackXButton::onEnable() { GameMenager::instance->OknoOtwarteZXemDoZamkykania = true; }

void AndroidBackXButton::onFrame() {
    if (!Input::backPressed()) return;
    Input::consumeBack();
    GameMenager::instance->ZamknijOtwarteOkna();
}

void AndroidBackXButton::onDestroy() {
    // The manager may already be gone when the scene is torn down.
    if (GameMenager::instance) GameMenager::instance->OknoOtwarteZXemDoZamkykania = false;
}

void Btn_WyjdzDoMenu::OnClick() { GameMenager::instance->NextMenuKarta(); }

void Btn_WyjdzDoMenu::onFrame() {
    if (!Input::backPressed() || GameMenager::instance->OknoOtwarteZXemDoZamkykania) return;
    GameMenager::instance->BylWcisnietyBtnBackOnAndridze = true;
    Input::consumeBack();  // One card a press, though the next may show its way out at once.
    // Clicking the button runs whatever is bound to it. Without a button on the node, the step to
    // the next card is taken directly.
    if (const Ref<Button> leave = node().get<Button>()) {
        leave->click();
    } else {
        OnClick();
    }
}

void Okno_Gratulacje::Click() { WinBooking::instance->startNextWorld(); }

}  // namespace oakhallow
