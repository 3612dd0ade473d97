/*
 * Shows one amount, coins or gems as `JestemGem` says, and listens only to that kind's events. One
 * event sets the number, the other only makes the counter jump.
 */
#include "ui/TotalCoinsText.h"

#include "data/DataCr.h"
#include "platform/canvas/Text.h"
#include "shared/Actions.h"

namespace oakhallow {

void TotalCoinsText::onEnable() {
    if (JestemGem) {
        listen(Actions::TGemsTextUpdate, &TotalCoinsText::UpdateTextGem);
        listen(Actions::ZebrGemsyUI, &TotalCoinsText::ZebraneGemyUI);
        // The events tell only of changes, so the starting amount is read from the player's data
        // here.
        if (DataCr::instance) UpdateTextGem(playerData().TotalGems);
    } else {
        listen(Actions::TCoinTextUpdate, &TotalCoinsText::UpdateText);
        listen(Actions::ZebrMonetaUI, &TotalCoinsText::ZebrMonetaUI);
        if (DataCr::instance) UpdateText(playerData().TotalCoins);
    }
}

void TotalCoinsText::UpdateText(int coins) { text->setText(fmt::format("<sprite name=coins>{}", coins)); }

void TotalCoinsText::UpdateTextGem(int gems) { text->setText(fmt::format("<sprite name=gems>{}", gems)); }

void TotalCoinsText::ZebrMonetaUI() { punch(); }

void TotalCoinsText::ZebraneGemyUI() { punch(); }

void TotalCoinsText::punch() {
    // Ends a running punch first; otherwise coins arriving quickly would start the next one from a
    // stretched scale.
    punch_.complete();
    punch_ = punchScale(text->node(), 0.5f, 0.2f, 4, 1);
}

}  // namespace oakhallow
