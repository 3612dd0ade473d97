#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/services/Worker.h"

namespace oakhallow {

/// Runs the privacy-consent flow, once in a run of the application, and says whether advertisements may be requested.
/// The platform answers on its own thread; all that an answer does there is queue its next step for the main thread.
class GDPR_Script : public Component {
public:
    using Callback = std::function<void(bool canRequestAds)>;

    /// Calls back exactly once, on the main thread, in a later frame.
    void StartConsentProcess(Callback onCompleted);
    /// Queues an action; one is run in each frame.
    void RunOnQuenwickMainThread(std::function<void()> action);
    bool IsPrivacyOptionsRequired() const;
    void ShowPrivacyOptionsForm();

private:
    using Error = std::optional<std::string>;

    void onFrame() override { _mainThreadActions->runOne(); }

    /// A callback for the platform, safe on any thread and after this component is gone.
    std::function<void(const Error&)> onMainThread(void (GDPR_Script::*handler)(const Error&));
    void OnConsentInfoUpdated(const Error& error);
    void onConsentFormClosed(const Error& error);
    void onPrivacyOptionsClosed(const Error& error);
    void CompleteConsentFlow(const char* result);

    static inline bool _sessionConsentFlowCompleted = false;
    static inline bool _sessionCanRequestAds = false;
    bool _consentFlowInProgress = false;
    bool _consentFlowCompleted = false;
    std::vector<Callback> _onConsentFlowCompleted;
    std::shared_ptr<Mailbox> _mainThreadActions = std::make_shared<Mailbox>();
};

/// The place for another device family's tracking question, which this one does not ask.
class IronSourceConsentForIOS : public Component {
public:
    static inline Ref<IronSourceConsentForIOS> instance;

    void OknoAppTracking() {}

private:
    void onCreate() override { instance = this; }
};

}  // namespace oakhallow
