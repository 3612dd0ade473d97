// The record's copy in the cloud: uploads after saves, and the question when the cloud holds a newer one.

#include "data/DataCr.h"
#include "data/PlayerDataJson.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Localisation.h"
#include "platform/services/Services.h"
#include "services/MyGooglePlayServices.h"

namespace oakhallow {
namespace {

constexpr const char* snapshotName = "snappy2";
constexpr float quietStartSeconds = 10;  ///< Saves this early in a run are not uploaded.
constexpr float secondsBetweenUploads = 10;

std::string describe(const std::string& heading, const PlayerData& record) {
    return fmt::format("{}{}: {}\n{}: {}\n{}:  <sprite name=coins>{}\n{}: <sprite name=gems>{}", heading,
                       translate("World"), record.PoziomTrudnosci, translate("Kingdom"), record.Stage,
                       translate("Coins"), record.TotalCoins, translate("Gems"), record.TotalGems);
}

}  // namespace

// WysylamDane works as the lock: the routine raises it and lowers it only after its closing pause,
// so a call that comes meanwhile is dropped, not queued. The instance is tested here because the
// routine goes on to dereference it.
void DataCr::uploadIfDue() {
    if (Time::now() > quietStartSeconds && !WysylamDane && MyGooglePlayServices::instance) start(WysylamDaneWChmure());
}

Routine DataCr::WysylamDaneWChmure() {
    logInfo("WysylamDaneWChmure {}", InstDataKlas.Kroki);
    WysylamDane = true;
    co_await seconds(1);
    // When signed in, LoadDataFromCloud() raises cloudCopyUnread_, so the loop below holds the
    // upload until an answer comes. If that reading fails too, cloudCopyUnreadable_ is still set
    // and SendDataToCloud() refuses.
    if (cloudCopyUnreadable_) LoadDataFromCloud();
    while (cloudCopyUnread_ || cloudChoicePending_) co_await nextFrame();
    SendDataToCloud();
    co_await seconds(secondsBetweenUploads);
    WysylamDane = false;
}

void DataCr::SendDataToCloud() {
    if (!services().games().isReachable()) return;
    if (cloudCopyUnread_ || cloudChoicePending_) return logInfo("The cloud copy is kept until it has been read");
    if (cloudCopyUnreadable_) return logWarning("The cloud copy is kept, as it could not be read");
    MyGooglePlayServices& cloud = *MyGooglePlayServices::instance;
    if (!cloud.isSignedIn()) return logInfo("Nie jestes zalogowany do google play");
    cloud.saveSnapshot(snapshotName, true, toJson(PlayerDataHolder), "The description of the data",
                       ConflictPolicy::UseMostRecentlySaved, 0, -1);
    logInfo("Wyslane {}", PlayerDataHolder.Kroki);
}

void DataCr::authenticationSucceededEvent() {
    logInfo("authenticationSucceededEvent: ");
    if (instance) {
        instance->LoadDataFromCloud();
    } else {
        // With no instance to load into yet, one more try follows half a second later; if there is
        // still none, nothing is read.
        start(PoczekajChwileIZnowuSprobuj());
    }
}

Routine DataCr::PoczekajChwileIZnowuSprobuj() {
    co_await realSeconds(0.5f);
    logInfo("PoczekajChwileIZnowuSprobuj: ");
    if (instance) instance->LoadDataFromCloud();
}

void DataCr::LoadDataFromCloud() {
    logInfo("LoadDataFromCloud");
    // Raised before the request, so that an answer arriving during the call would still clear it.
    // When signed out it goes down instead, as no answer will come to release a waiting upload.
    cloudCopyUnread_ = MyGooglePlayServices::instance->isSignedIn();
    if (!cloudCopyUnread_) return logInfo("LoadDataFromCloud 2 MyGooglePlayServices.instance.isSignedIn() == false");
    logInfo("LoadDataFromCloud 1");
    MyGooglePlayServices::instance->loadSnapshot(snapshotName);
}

void DataCr::SprawdzChmure() { LoadDataFromCloud(); }

void DataCr::loadSnapshotSucceededEvent(const std::string& snapshot) {
    logInfo("loadSnapshotSucceededEvent");
    logInfo("1111111");
    cloudCopyUnread_ = false;
    // Parsed aside: a copy that is on offer stays so when a later answer is rubbish.
    std::optional<PlayerData> parsed = snapshot.empty() ? std::nullopt : playerDataFromJson(snapshot);
    cloudCopyUnreadable_ = false;
    if (!parsed && !snapshot.empty()) return keepUnreadableCloudCopy("it is not a player record");
    // An empty answer leaves nothing in the cloud to protect, so both reading flags stay down and
    // no question is asked.
    if (!parsed) return;
    Clouddata = std::move(parsed);
    logInfo("Tu12LocalKroki{}      |CloudKroki{}", InstDataKlas.Kroki, Clouddata->Kroki);
    // Only a higher save counter brings the question: with 40 saves here, a cloud copy at 57 asks,
    // while one at 40 or 12 does not.
    if (InstDataKlas.Kroki < Clouddata->Kroki) ZapytakCzyNadpisac();
}

void DataCr::loadSnapshotFailedEvent() { keepUnreadableCloudCopy("the service did not hand it over"); }

// Lowering one flag and raising the other lets a waiting upload routine run to its end without
// sending.
void DataCr::keepUnreadableCloudCopy(const char* why) {
    cloudCopyUnread_ = false;
    cloudCopyUnreadable_ = true;
    logWarning(
        "The cloud copy could not be read, as {}. It is kept as it is, the game is saved on this device, and "
        "the cloud is read again before the next upload",
        why);
}

void DataCr::ZapytakCzyNadpisac() {
    logInfo("ZapytakCzyNadpisac");
    if (!Clouddata || InstDataKlas.Kroki >= Clouddata->Kroki) return;
    CloudMesage = describe(translate("CLOUD") + ":<size=50%>\n", *Clouddata);
    LocalMesage = describe(translate("Local") + ":<size=50%>\n ", InstDataKlas);
    // Raised before the routine starts, so that no upload slips out during the delay before the
    // window opens.
    cloudChoicePending_ = true;
    start(OtwieramOknowWinCoud());
}

Routine DataCr::OtwieramOknowWinCoud() {
    if (std::exchange(OtwieramOknowCloud, true)) co_return;
    logInfo("OtwieramOknowWinCoud");
    co_await realSeconds(0.5f);
    logInfo("OtwieramOknowWinCoud2");
    co_await nextFrame();
    GameMenager::instance->OpenClaudWindow();

    // Uploads wait for the answer, so a question that another window pushes aside comes back after it.
    while (cloudChoicePending_ && (OtwieramOknowCloud || GameMenager::instance->ZespOkno)) co_await nextFrame();
    // The loop ends with the choice still pending only when OtwieramOknowCloud is down and
    // ZespOkno is not set, so the new routine gets past the exchange at the top.
    if (cloudChoicePending_) start(OtwieramOknowWinCoud());
}

// Lets go both the upload routine and the window routine, which wait on this flag. Clouddata
// itself stays.
void DataCr::SkasujCloudDate() { cloudChoicePending_ = false; }

}  // namespace oakhallow
