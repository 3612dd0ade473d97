#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

/// A time that the player cannot move: the device's clock, corrected by what the web says.
class ServerTimeChecker : public Component {
public:
    using Callback = std::function<void(DateTime localTime)>;

    static inline Ref<ServerTimeChecker> instance;

    int maxRetries = 3;                    ///< Attempts for each JSON source.
    int timeoutSeconds = 8;                ///< Of a JSON request; a site gets two less.
    float cacheTtlSeconds = 300;           ///< How long a measured offset answers at once.
    float minRequestIntervalSeconds = 30;  ///< The least time from a successful fetch to the next.

    /// Tells `onDone` the current time exactly once: at once if a fresh offset is held, else when a fetch ends.
    /// Without any answer from the web, that is the device's own time.
    void AktualnyCzasZSerwera(Callback onDone, bool forceRefresh = false);
    /// The best local time known now, without asking anyone.
    DateTime bestKnownTime() const { return Clock::toLocal(GetServerUtcNow()); }

    /// What a source said, and the UTC time that it tells, if it tells one.
    struct Reading {
        std::string said;
        std::optional<DateTime> utc;
    };

private:
    /// Reads a body.
    using Extractor = std::function<Reading(const std::string& body)>;

    void onCreate() override { instance = this; }

    bool IsCacheFresh() const { return TimeSinceLastFetch() <= cacheTtlSeconds; }
    DateTime GetServerUtcNow() const { return Clock::utcNow() + _serverUtcOffset; }
    float TimeSinceLastFetch() const;
    /// Asks the sources in order until one knows the time.
    Routine FetchServerTimeCo();
    Routine TryFetchJsonTime(std::string url, Extractor extractIso, std::optional<DateTime>* result);
    Routine TryFetchDateHeader(std::string url, std::optional<DateTime>* result);
    void FlushCallbacks(DateTime value);

    bool _requestInFlight = false;
    std::vector<Callback> _pendingCallbacks;
    std::optional<DateTime> _lastFetchUtc;  ///< By the device's clock; none until a fetch has succeeded.
    DateTime::duration _serverUtcOffset{};  ///< The web's time minus the device's.
};

}  // namespace oakhallow
