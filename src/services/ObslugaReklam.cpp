/*
 * Shows rewarded videos once two gates are passed: the consent flow, then the start of the
 * mediation service. The static flags record how far the whole run has come, the plain ones how
 * far this object has, so an object in a later scene can join a start that was already requested.
 * The service reports through MyDispacher, which only sets atomic flags on the calling thread; its
 * onFrame takes them on the main thread and calls the current ObslugaReklam. The reward callback
 * waits in OnAdComplete meanwhile.
 */
#include "services/ObslugaReklam.h"

#include "platform/services/BuildSettings.h"
#include "platform/services/Services.h"
#include "services/GDPR_Script.h"

namespace oakhallow {

void ObslugaReklam::onStart() {
    // The request is only made once consent has allowed it, so a set flag means that this run need
    // not ask again.
    if (_levelPlayInitializationRequestedThisSession) return InitializeAds();
    const Ref<GDPR_Script> consent = sceneRoot().getInChildren<GDPR_Script>();
    if (!consent) return logError("[Ads] GDPR_Script is missing. LevelPlay will not initialize.");
    logInfo("[Ads] Waiting for the UMP consent flow before LevelPlay initialization.");
    consent->StartConsentProcess([self = Ref<ObslugaReklam>(this)](bool canRequestAds) {
        if (self) self->OnConsentFlowCompleted(canRequestAds);
    });
}

void ObslugaReklam::OnConsentFlowCompleted(bool canRequestAds) {
    if (canRequestAds) return InitializeAds();
    logWarning("[Ads] UMP does not currently allow ad requests. LevelPlay remains disabled.");
}

void ObslugaReklam::InitializeAds() {
    // Lets one call through per object. The flag set here also opens the way for
    // onApplicationPause to reach the service.
    if (_adsInitialized || std::exchange(_adsInitializationRequested, true)) return;
    // Registered ahead of the start, so that the first reports already find a listener.
    RegisterAdEvents();
    // Three cases: the service is ready and this object completes at once; an earlier request is
    // still unanswered and its answer will reach this object through instance; or nobody has asked
    // yet and the service is started.
    if (_levelPlayInitializedThisSession) {
        logInfo("[Ads] LevelPlay is already initialized for this app session.");
        CompleteAdsInitialization();
    } else if (std::exchange(_levelPlayInitializationRequestedThisSession, true)) {
        logInfo("[Ads] Waiting for the existing LevelPlay initialization request to complete.");
    } else {
        logInfo("[Ads] UMP allows ads. Initializing LevelPlay.");
        services().videos().initialise(buildSettings().mediationKey, MyDispacher::initialisationRegister);
        services().videos().setPausesGame(true);
    }
}

void ObslugaReklam::RegisterAdEvents() {
    if (std::exchange(_eventsRegistered, true)) return;
    services().videos().setListener({.available = RewardedVideoAvailabilityChangedEvent,
                                     .rewarded = MyDispacher::RewardRegister,
                                     .closed = MyDispacher::AClosedRegister,
                                     .showFailed = RewardedVideoAdShowFailedEvent});
}

void ObslugaReklam::SdkInitializationCompletedEvent() {
    // Set even when no object exists, so that the next one completes by itself in InitializeAds.
    _levelPlayInitializedThisSession = true;
    if (instance) instance->CompleteAdsInitialization();
}

void ObslugaReklam::CompleteAdsInitialization() {
    if (std::exchange(_adsInitialized, true)) return;
    RegisterAdEvents();  // The service may have answered before this object's start.
    services().videos().loadInterstitial();
    logInfo("[Ads] LevelPlay initialization completed.");
}

void ObslugaReklam::ShowRewardedVideo(std::function<void()> OnComplete) {
    // Stored even if the show is then skipped; it stays until a reward takes it or the next
    // request replaces it.
    OnAdComplete = std::move(OnComplete);
    if (_adsInitialized) return services().videos().showRewardedVideo();
    logInfo("[Ads] Rewarded ad show skipped: LevelPlay is not initialized yet.");
}

void ObslugaReklam::RewardedVideoAdRewardedEvent() {
    logInfo("NAGRODAAAA - Start3");
    // The member is emptied before the call, so the reward may itself request another video
    // without its new callback being lost.
    if (const auto reward = std::exchange(OnAdComplete, nullptr)) reward();
}

void ObslugaReklam::RewardedVideoAdClosedEvent() { logInfo("RewardedVideoAdClosedEvent"); }

void ObslugaReklam::RewardedVideoAvailabilityChangedEvent(const std::string& obj) {
    logInfo("CzyJestWczytanaReklama -{}", obj);
}

void ObslugaReklam::RewardedVideoAdShowFailedEvent(const std::string& ironSourceError, const std::string& adInfo) {
    logInfo("RewardedVideoAdShowFailedEvent{} {}", ironSourceError, adInfo);
}

void ObslugaReklam::onFocus(bool focused) {
    if (focused && applicationPaused_) onApplicationPause(false);
}

void ObslugaReklam::onApplicationPause(bool paused) {
    // Recorded before the check below, so that onFocus knows of a pause that began before the
    // service was requested.
    applicationPaused_ = paused;
    if (!_adsInitializationRequested) return;
    logInfo("quenwick-script: OnApplicationPause = {}", trueOrFalse(paused));
    services().videos().setApplicationPaused(paused);
}

void ObslugaReklam::onDestroy() {
    // Only an object that registered removes the listener.
    if (std::exchange(_eventsRegistered, false)) services().videos().setListener({});
}

void MyDispacher::RewardRegister(const std::string& /*adInfo*/) {
    logInfo("NAGRODAAAA - Start");
    GetReward = true;
}

void MyDispacher::AClosedRegister(const std::string& /*adInfo*/) {
    logInfo("AD CLOSED - Start");
    GetAdClosed = true;
}

void MyDispacher::onCreate() {
    // A later scene's copy removes its own node and leaves instance pointing at the first.
    if (instance) return destroy(node());
    keepAcrossScenes(node());
    instance = this;
}

void MyDispacher::onFrame() {
    // Taken before the check for an ObslugaReklam, because the run-wide flag must be set even
    // between scenes. Reward and close reports stay pending until such an object exists.
    if (initialised_.exchange(false)) ObslugaReklam::SdkInitializationCompletedEvent();
    const Ref<ObslugaReklam> videos = ObslugaReklam::instance;
    if (!videos) return;
    // The close is taken first: then a reward reported before it cannot slip to the next frame.
    const bool closed = GetAdClosed.exchange(false);
    if (GetReward.exchange(false)) {
        logInfo("NAGRODAAAA - Start2");
        videos->RewardedVideoAdRewardedEvent();
    }
    if (closed) videos->RewardedVideoAdClosedEvent();
}

}  // namespace oakhallow
