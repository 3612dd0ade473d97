/*
 * A tap announces the power-up through an event and takes one from the saved stock. It leaves Ile
 * and the text alone, so the badge changes only when UpdateIle runs.
 */
#include "ui/ButtonPowerup.h"

#include "audio/Vibrator.h"
#include "data/ConsumbleInLevel.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "shared/Actions.h"

namespace oakhallow {

void ButtonPowerup::onEnable() { listen(BtnSkr->clicked, &ButtonPowerup::OnClick); }

void ButtonPowerup::UpdateIle() {
    logInfo("UpdateIle {}", Ile);
    TextIle->setText(std::to_string(Ile));
    TextIle->node().parent()->setActive(Ile > 0);
}

void ButtonPowerup::OnClick() {
    if (GameMenager::instance->MyGameState() != GameState::Game) return;
    Actions::SpamujKlocekSpecjalny.raise(JakiPowerUp);
    // One that was picked up in the level was never in the stock.
    int* stock = playerData().ConsumbleOnLevel.find(JakiPowerUp->StoreItem->itemName);
    // An item without an entry gives null, and a stock of 0 stays 0, so the count never goes
    // negative.
    if (stock && *stock > 0) --*stock;
    Vibrator::Vibrate(HapticPreset::Selection);
}

}  // namespace oakhallow
