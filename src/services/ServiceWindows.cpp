#include "services/ServiceWindows.h"

#include <algorithm>

#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Text.h"
#include "platform/services/Device.h"
#include "shared/Payouts.h"

namespace oakhallow {

void ClaudWindow::UpdateText() {
    TextClaud->setText(DataCr::instance->CloudMesage);
    TextLocal->setText(DataCr::instance->LocalMesage);
    // Each description shrinks to fit its panel where a language's words are long; both are then set at the
    // smaller size, so that the two copies read alike side by side.
    if (fullSize_ == 0) fullSize_ = TextClaud->style.size;
    TextClaud->style.size = TextLocal->style.size = fullSize_;
    TextClaud->style.size = TextLocal->style.size =
        fullSize_ * std::min(TextClaud->fittedScale(), TextLocal->fittedScale());
}

void ClaudWindow::BtnClaud() {
    // What the local game still owes goes with it, rather than into the cloud's. Nothing of it is written: until the
    // cloud's game is in the file, the file must keep the lower counter that has the question asked again.
    Payouts::settleUnsaved();
    DataCr::instance->NadpiszLocalDate();
}

void ClaudWindow::BtnLocal() {
    DataCr::instance->SkasujCloudDate();
    GameMenager::instance->ZamknijOtwarteOkna();
}

void ClaudWindow::onDestroy() {
    if (DataCr::instance) DataCr::instance->OtwieramOknowCloud = false;
}

void RateAppWindow::OnClickRateApp() { openStorePage(); }

}  // namespace oakhallow
