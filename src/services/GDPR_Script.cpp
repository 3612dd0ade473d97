/*
 * Asks the consent service for an update, then for its form if one is required, and reports the
 * outcome to the waiting callbacks. Each answer is posted to a mailbox, and its handler starts the
 * next step when a frame runs that action. An error in either step still completes the flow, so
 * the callbacks are answered then too. The result is kept in static fields and outlives the
 * component.
 */
#include "services/GDPR_Script.h"

#include "platform/services/Services.h"

namespace oakhallow {

void GDPR_Script::StartConsentProcess(Callback onCompleted) {
    // These flags are static: a component created after the flow has finished answers from them
    // without asking again. Even then the callback is posted, so it does not run inside this call.
    if (_sessionConsentFlowCompleted) {
        if (onCompleted) RunOnQuenwickMainThread([onCompleted] { onCompleted(_sessionCanRequestAds); });
        return;
    }
    if (onCompleted) _onConsentFlowCompleted.push_back(std::move(onCompleted));
    if (std::exchange(_consentFlowInProgress, true))
        return logInfo("[GDPR] Consent flow is already running; callback queued.");
    logInfo("[GDPR] Updating UMP consent information.");
    services().consent().update(false, onMainThread(&GDPR_Script::OnConsentInfoUpdated));
}

void GDPR_Script::RunOnQuenwickMainThread(std::function<void()> action) {
    if (action) _mainThreadActions->post(std::move(action));
}

bool GDPR_Script::IsPrivacyOptionsRequired() const {
    return services().consent().privacyOptions() == PrivacyOptions::Required;
}

void GDPR_Script::ShowPrivacyOptionsForm() {
    services().consent().showPrivacyOptionsForm(onMainThread(&GDPR_Script::onPrivacyOptionsClosed));
}

std::function<void(const GDPR_Script::Error&)> GDPR_Script::onMainThread(void (GDPR_Script::*handler)(const Error&)) {
    // Only this component empties the queue, so an action that runs finds it alive.
    return [this, handler, queue = _mainThreadActions](const Error& error) {
        // The error is copied, since the platform's reference may be gone when the action runs.
        queue->post([=, this] { std::invoke(handler, *this, error); });
    };
}

void GDPR_Script::OnConsentInfoUpdated(const Error& error) {
    if (error) {
        logError("[GDPR] Consent update failed: {}", *error);
        return CompleteConsentFlow("update_error");
    }
    logInfo("[GDPR] Consent information updated. Status: {}", toString(services().consent().status()));
    services().consent().showFormIfRequired(onMainThread(&GDPR_Script::onConsentFormClosed));
}

void GDPR_Script::onConsentFormClosed(const Error& error) {
    if (error) logError("[GDPR] Consent form failed: {}", *error);
    CompleteConsentFlow(error ? "form_error" : "completed");
}

void GDPR_Script::onPrivacyOptionsClosed(const Error& error) {
    if (error) return logError("[GDPR] Privacy options form failed: {}", *error);
    logInfo("[GDPR] Privacy options form closed. canRequestAds: {}", trueOrFalse(services().consent().canRequestAds()));
}

void GDPR_Script::CompleteConsentFlow(const char* result) {
    if (std::exchange(_consentFlowCompleted, true)) return;
    _consentFlowInProgress = false;
    const ConsentService& consent = services().consent();
    _sessionCanRequestAds = consent.canRequestAds();
    _sessionConsentFlowCompleted = true;
    logInfo("[GDPR] Flow finished. Result: {}, status: {}, canRequestAds: {}, privacyOptions: {}", result,
            toString(consent.status()), trueOrFalse(_sessionCanRequestAds), toString(consent.privacyOptions()));

    // The list is moved out so that each callback runs once, and all of them run in one frame. The
    // result is set above, before the post, because the callbacks are given the static field's
    // value.
    RunOnQuenwickMainThread([callbacks = std::exchange(_onConsentFlowCompleted, {})] {
        for (const Callback& callback : callbacks) callback(_sessionCanRequestAds);
    });
}

}  // namespace oakhallow
