#include "services/ServiceWindows.h"

#include "data/DataCr.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Text.h"
#include "platform/services/Device.h"
#include "shared/Payouts.h"

namespace oakhallow {

void ClaudWindow::UpdateText() {
    TextClaud->setText(DataCr::instance->CloudMesage);
    TextLocal->setText(DataCr::instance->LocalMesage);
}

void ClaudWindow::BtnClaud() {
    Payouts::settleAll();  // What the local game still owes must not end up in the cloud's.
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
