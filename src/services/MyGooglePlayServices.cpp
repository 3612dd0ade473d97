/*
 * Runs sign-in and the cloud snapshot as chains of asynchronous calls to the game service, and
 * passes achievements and scores on to it. The handlers of sign-in and snapshot are wrapped by
 * answerTo, so a chain simply ends once this component is gone. The sign-in methods meet in
 * SignInUserWithPlayGamesServices, whose answer is reported to DataCr. A save opens the snapshot
 * and then commits the text kept in dataT and descriptionT. A load opens it, reads it and hands
 * DataCr either the data or a failure.
 */
#include "services/MyGooglePlayServices.h"

#include "data/DataCr.h"
#include "platform/services/Services.h"

namespace oakhallow {
namespace {

const char* nullOrNot(bool present) { return present ? "Not NULL" : "NULL"; }

// Carries no status, so DataCr gets this event after a failed sign-in as well as after a
// successful one.
void reportSignInAttempt() {
    if (DataCr::instance) DataCr::instance->authenticationSucceededEvent();
}

void reportFailedRead() {
    if (DataCr::instance) DataCr::instance->loadSnapshotFailedEvent();
}

}  // namespace

// Args are deduced from the handler, so the callback has exactly its signature: for
// OnSavedGameDataRead they are SavedGameStatus and const std::string&. The Ref is tested at the
// time of the call, not when the callback is made. The template is defined here, ahead of its
// uses, and can only be instantiated in this source.
template <class... Args>
std::function<void(Args...)> MyGooglePlayServices::answerTo(void (MyGooglePlayServices::*handler)(Args...)) {
    return [self = Ref<MyGooglePlayServices>(this), handler](Args... args) {
        if (self) std::invoke(handler, *self, args...);
    };
}

void MyGooglePlayServices::onCreate() {
    // The service is activated here because onStart, which comes later, already signs in.
    instance = this;
    Inicialize();
}

void MyGooglePlayServices::Inicialize() { services().games().activate(); }

void MyGooglePlayServices::SilentInNaStart() {
    logInfo("SilientIn");
    SignInUserWithPlayGamesServices();
}

void MyGooglePlayServices::AuthAllways() {
    logInfo("AuthAllways");
    SignInUserWithPlayGamesServices();
}

void MyGooglePlayServices::SignInOnce() {
    logInfo("authenticate");
    SignInUserWithPlayGamesServices();
}

void MyGooglePlayServices::SignInUserWithPlayGamesServices() {
    services().games().authenticate(answerTo(&MyGooglePlayServices::succescallback));
}

void MyGooglePlayServices::succescallback(SignInStatus status) {
    status == SignInStatus::Success ? logInfo("succescallback") : logInfo("succescallback {}", toString(status));
    OnAuthenticated(status);
}

void MyGooglePlayServices::OnAuthenticated(SignInStatus stat) {
    logInfo(">>>>>>>>>>>>>ZALOGOWANY<<<<<<<<<<<<{}", toString(stat));
    reportSignInAttempt();
}

void MyGooglePlayServices::SilientInNaStartResolt(SignInStatus Statuss) {
    logInfo("SilientInNaStartResolt {}", toString(Statuss));
    // DataCr hears once on either path: directly after a success, or through succescallback when
    // the second attempt is answered.
    Statuss == SignInStatus::Success ? reportSignInAttempt() : SignInOnce();
}

void MyGooglePlayServices::OnSilientInResoltFromButton(SignInStatus Statuss) {
    logInfo("OnSilientInResoltFromButton {}", toString(Statuss));
    // After a failure DataCr is told at once, without waiting for the new sign-in, and again when
    // that one is answered.
    if (Statuss != SignInStatus::Success) AuthAllways();
    reportSignInAttempt();
}

bool MyGooglePlayServices::isSignedIn() const {
    logInfo("Sprawdzam Czy isSignedIn");
    const bool signedIn = services().games().isAuthenticated();
    logInfo("Sprawdzam Czy isSignedIn __ {}", trueOrFalse(signedIn));
    return signedIn;
}

void MyGooglePlayServices::saveSnapshot(const std::string& SnapShotName, bool /*CreateifMissing*/, std::string data,
                                        std::string description, ConflictPolicy conflictPolicy,
                                        std::int64_t /*playedTimeMilliseconds*/, std::int64_t /*progressValue*/) {
    logInfo("SavedGameOpenedSAVING  {}", SnapShotName);
    // Kept in members because the commit happens only after the service has opened the snapshot. A
    // further save before then replaces the text, and the pending commits write the newer one.
    dataT = std::move(data);
    descriptionT = std::move(description);
    services().games().open(SnapShotName, conflictPolicy, answerTo(&MyGooglePlayServices::SavedGameOpenedSAVING));
}

void MyGooglePlayServices::SavedGameOpenedSAVING(SavedGameStatus status, const std::optional<SavedGame>& game) {
    logInfo("SavedGameOpenedSAVING _tutaj{}", toString(status));
    // Both checks are needed before the game is dereferenced. A failed opening ends the save here;
    // nothing is retried.
    if (status != SavedGameStatus::Success || !game) return;
    logInfo("SavedGameOpenedSAVING Success");
    services().games().commit(*game, descriptionT, dataT, answerTo(&MyGooglePlayServices::OnSavedGameWritten));
}

void MyGooglePlayServices::OnSavedGameWritten(SavedGameStatus status, const std::optional<SavedGame>& /*game*/) {
    if (status == SavedGameStatus::Success) {
        logInfo(">>>>>>>>>>>>GRA ZAPISANA POPRAWiNie<<<<<<<<<");
    } else {
        logWarning("The cloud copy could not be written: {}", toString(status));
    }
}

void MyGooglePlayServices::loadSnapshot(const std::string& SnapShotName) {
    logInfo("loadSnapshot");
    // Loading settles a conflict by the most recent save, while saveSnapshot leaves that policy to
    // its caller.
    services().games().open(SnapShotName, ConflictPolicy::UseMostRecentlySaved,
                            answerTo(&MyGooglePlayServices::OnSavedGameOpened));
}

void MyGooglePlayServices::OnSavedGameOpened(SavedGameStatus status, const std::optional<SavedGame>& game) {
    logInfo("OnSavedGameOpened: Status:1 {}", toString(status));
    logInfo("OnSavedGameOpened: Status:2 game is {}", nullOrNot(game.has_value()));
    logInfo("OnSavedGameOpened:  Status:3 DataCr.instance: {}", nullOrNot(static_cast<bool>(DataCr::instance)));
    // Past this branch the game is known to hold a value, which the dereference in the last branch
    // relies on. Without a DataCr the read is not even started, as nobody could take the data.
    if (status != SavedGameStatus::Success || !game) {
        logInfo(">>>FAILL  OnSavedGameOpened {} {}", toString(status), game ? game->name : "");
        reportFailedRead();
    } else if (!DataCr::instance) {
        logInfo(">>>FAILL  OnSavedGameOpened DataCr.instance == null");
    } else {
        logInfo(">>>SUCCESSS  OnSavedGameOpened");
        LoadGameData(*game);
    }
}

void MyGooglePlayServices::LoadGameData(const SavedGame& game) {
    services().games().read(game, answerTo(&MyGooglePlayServices::OnSavedGameDataRead));
}

void MyGooglePlayServices::OnSavedGameDataRead(SavedGameStatus status, const std::string& data) {
    if (status != SavedGameStatus::Success) {
        logInfo(">>>FAILL  OnSavedGameDataRead{}", toString(status));
        // DataCr is looked up afresh at this stage, since it may have gone away between the
        // opening and the end of the read.
        reportFailedRead();
    } else if (!DataCr::instance) {
        logInfo(">>>FAILL  OnSavedGameDataRead DataCr.instance == null");
    } else {
        logInfo(">>>SUCCESSS  OnSavedGameDataRead");
        DataCr::instance->loadSnapshotSucceededEvent(data);
    }
}

void MyGooglePlayServices::unlockAchievement(const std::string& achivmentId, bool /*unlockAchievement*/) {
    // The lambda copies the id, because the caller's string may be gone when the service answers.
    // It touches no member, so it needs no answerTo; submitScore does the same.
    services().games().reportProgress(achivmentId, 100, [=] { logInfo("<<<<UnlockAchivment>>>> {}", achivmentId); });
}

void MyGooglePlayServices::submitScore(const std::string& leadearborrdId, std::int64_t score) {
    services().games().reportScore(leadearborrdId, score,
                                   [=] { logInfo("<<<<<<Submit Score >>>>>> {}", leadearborrdId); });
}

void MyGooglePlayServices::showAchievements() { services().games().showAchievements(); }

void MyGooglePlayServices::showLeaderboards() { services().games().showLeaderboards(); }

}  // namespace oakhallow
