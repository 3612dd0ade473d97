/*
 * Plays scripted consent and video services through a worker. Each request copies the script when
 * it is made, so later edits affect only later requests. The queued jobs hold a plain `this`, so
 * the service must outlive them.
 */
#include "platform/services/Advertising.h"

#include "platform/services/Worker.h"

namespace oakhallow {
namespace {

constexpr const char* adInfo = "local stand-in";

}  // namespace

// The names must stay in the order of the enumerators, whose values index the array.
const char* toString(ConsentStatus status) {
    static constexpr const char* names[] = {"Unknown", "NotRequired", "Required", "Obtained"};
    return names[static_cast<int>(status)];
}

const char* toString(PrivacyOptions requirement) {
    static constexpr const char* names[] = {"Unknown", "NotRequired", "Required"};
    return names[static_cast<int>(requirement)];
}

void LocalConsent::update(bool /*underAgeOfConsent*/, Answer answer) {
    worker_.run([this, script = script, answer = std::move(answer)] {
        // The status changes before the answer goes out, so the callback already sees it; an error
        // leaves it as it was.
        if (!script.updateError) status_ = script.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
        answer(script.updateError);
    });
}

void LocalConsent::showFormIfRequired(Answer answer) {
    worker_.run([this, script = script, answer = std::move(answer)] {
        if (status_ == ConsentStatus::Required && !script.formError && script.given) status_ = ConsentStatus::Obtained;
        answer(script.formError);
    });
}

bool LocalConsent::canRequestAds() const {
    return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained;
}

// Consent already obtained still gives Required.
PrivacyOptions LocalConsent::privacyOptions() const {
    if (status_ == ConsentStatus::Unknown) return PrivacyOptions::Unknown;
    return status_ == ConsentStatus::NotRequired ? PrivacyOptions::NotRequired : PrivacyOptions::Required;
}

void LocalVideos::initialise(const std::string& /*appKey*/, std::function<void()> completed) {
    worker_.run([this, script = script, completed = std::move(completed)] {
        completed();
        // Read after `completed`, so a listener set in that callback still hears of the video.
        const auto available = listener().available;
        if (available && !script.showError) available(adInfo);
    });
}

void LocalVideos::setListener(Listener listener) {
    const std::scoped_lock lock(mutex_);
    listener_ = std::move(listener);
}

// Returns a copy, so the lock is free again before any callback runs and a callback may itself
// call setListener.
VideoService::Listener LocalVideos::listener() {
    const std::scoped_lock lock(mutex_);
    return listener_;
}

void LocalVideos::showRewardedVideo() {
    worker_.run([this, script = script] {
        const Listener told = listener();
        if (script.showError) {
            if (told.showFailed) told.showFailed(*script.showError, adInfo);
            return;
        }
        // All rewards come before `closed`; with 0 reports only `closed` is told.
        for (int report = 0; report < script.rewardReports && told.rewarded; ++report) told.rewarded(adInfo);
        if (told.closed) told.closed(adInfo);
    });
}

}  // namespace oakhallow
