/*
 * Keeps the labels of the level screen in step with the game. Each component subscribes to its
 * event in onEnable and rewrites its text when the event arrives. The level and the speed are also
 * drawn at once, because their current values can be read, while the wave number starts blank and
 * the block count waits for its first event.
 */
#include "ui/HudTexts.h"

#include "audio/AudioEvent_.h"
#include "data/DataCr.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/Text.h"
#include "platform/scene/Scene.h"
#include "shared/Actions.h"

namespace oakhallow {

void WaveText::onEnable() {
    listen(Actions::KtoraFala, &WaveText::UpdateWaveText);
    listen(Actions::ExitAndResetGameplay, &WaveText::WylaczNaExitGame);
    listen(Actions::GameIsFinishStopGameplay, &WaveText::WylaczNaExitGame);
}

void WaveText::UpdateWaveText(int wave) { start(announce(wave)); }

Routine WaveText::announce(int wave) {
    AudioS->Play(4, 1);
    // WylaczNaExitGame may have switched the node off in an earlier game, so it is switched on
    // before the text is shown.
    TextAnimP->node().setActive(true);
    TextAnimP->show(fmt::format("<wiggle>{}: {}</wiggle>", translate("Wave"), wave));
    co_await seconds(2);
    TextAnimP->disappear();
}

void WaveText::WylaczNaExitGame() { TextAnimP->node().setActive(false); }

void KtoraFalaText::onEnable() {
    listen(Actions::KtoraFala, &KtoraFalaText::UpdateText);
    Text->setText("");  // No wave yet, whatever the last level got to.
}

void KtoraFalaText::UpdateText(int wave) { Text->setText(fmt::format("Wave: {}", wave)); }

void KtoryLevel::onEnable() {
    listen(Actions::OnLevelChange, &KtoryLevel::OnLevelChanged);
    // Without DataCr there is no record to read the stage from, and the text stays as it is.
    if (DataCr::instance) UpdateTExt(playerData().Stage);
}

void KtoryLevel::OnLevelChanged(int stage) {
    if (DataCr::instance) UpdateTExt(stage);
}

void KtoryLevel::UpdateTExt(int stage) { Text->setText(fmt::format("Level: <size=70>{}", stage)); }

void IleKockowText::onEnable() { listen(Actions::IleKlockow, &IleKockowText::IleKlockow); }

void IleKockowText::IleKlockow(int count) { Text->setText(std::to_string(count)); }

void TimeSkaleText::onEnable() {
    listen(Actions::ChangedTimeSkale, &TimeSkaleText::UpdateText);
    // The event may not come for a while, so the present speed is drawn here.
    UpdateText(Time::scale());
}

void TimeSkaleText::UpdateText(float scale) {
    // The icon and the text take turns: a speed of exactly 1 shows the icon alone, and 1.5 shows
    // "x1.5".
    IkonkaDoWylaczenia->setActive(scale == 1);
    text->setText(scale == 1 ? "" : fmt::format("x{}", scale));
}

}  // namespace oakhallow
