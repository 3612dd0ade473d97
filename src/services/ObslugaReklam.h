#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "platform/scene/Scene.h"

namespace oakhallow {

/// Shows rewarded videos. It starts the mediation service once in a run, and only after consent.
class ObslugaReklam : public Component {
public:
    static inline Ref<ObslugaReklam> instance;

    /// `OnComplete` runs once, on the main thread, if the player earns the reward.
    void ShowRewardedVideo(std::function<void()> OnComplete);
    void OnConsentFlowCompleted(bool canRequestAds);

    // Handed on by `MyDispacher`.
    static void SdkInitializationCompletedEvent();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void onFocus(bool focused) override;
    void onBackground() override { onApplicationPause(true); }
    void onDestroy() override;

    void InitializeAds();
    void RegisterAdEvents();
    void CompleteAdsInitialization();
    void onApplicationPause(bool paused);

    // These two run on the service's thread.
    static void RewardedVideoAvailabilityChangedEvent(const std::string& obj);
    static void RewardedVideoAdShowFailedEvent(const std::string& ironSourceError, const std::string& adInfo);

    static inline bool _levelPlayInitializationRequestedThisSession = false;
    static inline bool _levelPlayInitializedThisSession = false;
    std::function<void()> OnAdComplete;  ///< The reward of the last request, until it is given.
    bool _adsInitialized = false;
    bool _adsInitializationRequested = false;
    bool _eventsRegistered = false;
    bool applicationPaused_ = false;
};

/// Carries the mediation service's reports from its threads to the main one. The first outlives every scene.
class MyDispacher : public Component {
public:
    static inline Ref<MyDispacher> instance;

    // Any thread may call these. Several reports of one kind between two frames count as one.
    static void RewardRegister(const std::string& adInfo);
    static void AClosedRegister(const std::string& adInfo);
    static void initialisationRegister() { initialised_ = true; }

private:
    void onCreate() override;
    void onFrame() override;

    static inline std::atomic<bool> GetReward = false;
    static inline std::atomic<bool> GetAdClosed = false;
    static inline std::atomic<bool> initialised_ = false;
};

}  // namespace oakhallow
