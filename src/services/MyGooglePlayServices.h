#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/services/GameService.h"

namespace oakhallow {

/// The game's contact with the platform's game service: sign-in, the cloud snapshot, achievements and leaderboards.
/// What the snapshot holds, and when it is written, is up to `DataCr`.
class MyGooglePlayServices : public Component {
public:
    static inline Ref<MyGooglePlayServices> instance;

    /// Activates the service.
    void Inicialize();
    void SignInUserWithPlayGamesServices();
    bool isSignedIn() const;
    // Each of these logs its own line and signs in.
    void SilentInNaStart();
    void SilientInFromButton() { SilentInNaStart(); }
    void AuthAllways();
    void SignInOnce();
    /// Takes the result of a silent sign-in at the start; a failure tries once more.
    void SilientInNaStartResolt(SignInStatus Statuss);
    /// The same for a button, which goes on to the cloud copy in any case.
    void OnSilientInResoltFromButton(SignInStatus Statuss);

    void saveSnapshot(const std::string& SnapShotName, bool CreateifMissing, std::string data, std::string description,
                      ConflictPolicy conflictPolicy, std::int64_t playedTimeMilliseconds, std::int64_t progressValue);
    /// Ends in `DataCr::loadSnapshotSucceededEvent` or `DataCr::loadSnapshotFailedEvent`.
    void loadSnapshot(const std::string& SnapShotName);
    /// The cloud copy is never deleted.
    void deleteSnapshot(const std::string& /*SnapShootName*/) {}

    void unlockAchievement(const std::string& achivmentId, bool unlockAchievement);
    void submitScore(const std::string& leadearborrdId, std::int64_t score);
    void showAchievements();
    void showLeaderboards();

private:
    void onCreate() override;
    void onStart() override { SilentInNaStart(); }

    /// A callback for the service that is dropped if this component is gone by then.
    template <class... Args>
    std::function<void(Args...)> answerTo(void (MyGooglePlayServices::*handler)(Args...));

    void succescallback(SignInStatus status);
    void OnAuthenticated(SignInStatus stat);
    void SavedGameOpenedSAVING(SavedGameStatus status, const std::optional<SavedGame>& game);
    void OnSavedGameWritten(SavedGameStatus status, const std::optional<SavedGame>& game);
    void OnSavedGameOpened(SavedGameStatus status, const std::optional<SavedGame>& game);
    void LoadGameData(const SavedGame& game);
    void OnSavedGameDataRead(SavedGameStatus status, const std::string& data);

    // The last request to save, kept from the opening to the commit.
    std::string dataT;
    std::string descriptionT;
};

}  // namespace oakhallow
