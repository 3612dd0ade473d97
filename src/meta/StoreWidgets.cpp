/*
 * Shows the owned copies and upgrade tokens of store items as numbers and a bar.
 */
#include "meta/StoreWidgets.h"

#include <fmt/format.h>

#include "data/StoreItem.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiRect.h"
#include "shared/Actions.h"

namespace oakhallow {

void UI_ileTegoMam::onEnable() { listen(Actions::UpdateParemetry, &UI_ileTegoMam::UpdateParemetry); }

void UI_ileTegoMam::SetIleMam(int count) { TextMP->setText(std::to_string(count)); }

void UI_ileTegoMam::UpdateParemetry(StoreItem* item) {
    if (item && item == MyST) SetIleMam(item->IleTegoMam);
}

void UI_prelRect::SetPrelProc(float fraction) {
    // The right edge is set back by the gap plus the unfilled part: with a gap of 5, a frame 200
    // wide and a fraction of 0.25, it stands at -(5 + 150) = -155.
    PrelRect->setOffsetMax({-(Offeset + MatkaRec->width() * (1 - fraction)), PrelRect->offsetMax().y});
}

void showTokensHeld(const StoreItem& item, UI_prelRect& bar, Text& count) {
    bar.SetPrelProc(
        fractionBetween(0, static_cast<float>(item.TokenyUpgradeMax), static_cast<float>(item.TokenyUpgrade)));
    count.setText(fmt::format("{}/{}", item.TokenyUpgrade, item.TokenyUpgradeMax));
}

}  // namespace oakhallow
