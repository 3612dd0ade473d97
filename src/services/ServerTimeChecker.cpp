#include "services/ServerTimeChecker.h"

#include <nlohmann/json.hpp>

#include "platform/services/Http.h"
#include "platform/services/Services.h"

namespace oakhallow {
namespace {

using namespace std::chrono_literals;

constexpr const char* zone = "Europe/Warsaw";
// The sources' paths, in the order in which they are asked. Their hosts are build settings.
constexpr const char* URL_PRIMARY = "/api/timezone/Europe/Warsaw";
constexpr const char* URL_FALLBACK = "/api/Time/current/zone?timeZone=Europe/Warsaw";
constexpr const char* URL_HEADDATE_1 = "/";
constexpr const char* URL_HEADDATE_2 = "/";
constexpr int shortestTimeout = 3;
constexpr int longestPause = 3;

/// No time before the game was made can be the time now: a server that tells one is wrong.
constexpr DateTime earliestPossibleNow = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};
constexpr std::size_t longestQuote = 80;  ///< Of an answer, in a log line.

/// Within quotes and cut short, as a log line names it.
std::string cited(std::string_view said) {
    return fmt::format("\"{}\"{}", said.substr(0, longestQuote), said.size() > longestQuote ? "..." : "");
}

/// The text in a member of a JSON object; the whole body when it has no such text. Malformed JSON is thrown.
ServerTimeChecker::Reading readMember(const std::string& body, const char* member) {
    const auto answer = nlohmann::json::parse(body);
    if (!answer.is_object() || !answer.contains(member) || !answer[member].is_string()) return {.said = body};
    return {.said = answer[member].get<std::string>()};
}

ServerTimeChecker::Reading readPrimary(const std::string& body) {
    ServerTimeChecker::Reading reading = readMember(body, "datetime");
    if (const auto time = parseIsoTime(reading.said)) reading.utc = time->wallTime - time->offset.value_or(0min);
    return reading;
}

/// This source answers in the wall time of the zone that it was asked for.
ServerTimeChecker::Reading readFallback(const std::string& body) {
    ServerTimeChecker::Reading reading = readMember(body, "dateTime");
    if (const auto time = parseIsoTime(reading.said)) {
        reading.utc = time->offset ? time->wallTime - *time->offset : utcFromZone(time->wallTime, zone);
    }
    return reading;
}

/// The time, unless it cannot be now; that is logged, and the answer counts as none.
std::optional<DateTime> usable(const ServerTimeChecker::Reading& reading, const std::string& url) {
    if (reading.utc && *reading.utc >= earliestPossibleNow) return reading.utc;
    logWarning("The answer {} of {} {}, and is ignored", cited(reading.said), url,
               reading.utc ? fmt::format("lies before {}, so it cannot be now", formatDateTime(earliestPossibleNow))
                           : std::string("cannot be read for sure as a date and time"));
    return std::nullopt;
}

Routine send(HttpRequest request, HttpResponse* response) {
    HttpCall call(std::move(request));
    // On a virtual clock, frames slow down to real time while a request is out, and a quick answer costs just one.
    const bool lockstep = services().setup.lockstep;
    co_await nextFrame();
    for (auto patience = 500ms; !call.done(lockstep ? patience : 0ms); patience = 16ms) co_await nextFrame();
    *response = call.takeResponse();
}

}  // namespace

void ServerTimeChecker::AktualnyCzasZSerwera(Callback onDone, bool forceRefresh) {
    if (!onDone) return;
    const bool tooSoon = !_requestInFlight && TimeSinceLastFetch() < minRequestIntervalSeconds;
    if (!forceRefresh && (IsCacheFresh() || tooSoon)) return onDone(bestKnownTime());

    _pendingCallbacks.push_back(std::move(onDone));
    if (!_requestInFlight) start(FetchServerTimeCo());
}

float ServerTimeChecker::TimeSinceLastFetch() const {
    if (!_lastFetchUtc) return std::numeric_limits<float>::max();
    return static_cast<float>(secondsBetween(*_lastFetchUtc, Clock::utcNow()));
}

Routine ServerTimeChecker::FetchServerTimeCo() {
    _requestInFlight = true;
    co_await nextFrame();

    const auto origins = services().setup.timeOrigins;
    std::optional<DateTime> serverUtc;
    if (!origins[0].empty()) {
        co_await TryFetchJsonTime(origins[0] + URL_PRIMARY, readPrimary, &serverUtc);
        if (!serverUtc) co_await TryFetchJsonTime(origins[1] + URL_FALLBACK, readFallback, &serverUtc);
        if (!serverUtc) co_await TryFetchDateHeader(origins[2] + URL_HEADDATE_1, &serverUtc);
        if (!serverUtc) co_await TryFetchDateHeader(origins[3] + URL_HEADDATE_2, &serverUtc);
    }
    if (serverUtc) {
        _lastFetchUtc = Clock::utcNow();
        _serverUtcOffset = *serverUtc - *_lastFetchUtc;
    }

    // Cleared first, so that a callback which asks again starts a fetch of its own.
    _requestInFlight = false;
    FlushCallbacks(bestKnownTime());
}

Routine ServerTimeChecker::TryFetchJsonTime(std::string url, Extractor extractIso, std::optional<DateTime>* result) {
    const HttpRequest request{.url = url,
                              .userAgent = "QuenwickServerTimeChecker/1.0",
                              .timeoutSeconds = std::max(timeoutSeconds, shortestTimeout)};
    for (int attempt = 1; attempt <= std::max(maxRetries, 1); ++attempt) {
        HttpResponse response;
        co_await send(request, &response);
        if (response.result != HttpResponse::Result::Success) {
            logWarning("HTTP fail [{0}] {1} - {2}", url, toString(response.result), response.error);
        } else {
            try {
                *result = usable(extractIso(response.body), url);
            } catch (const nlohmann::json::exception& error) {
                logWarning("Parse error [{}]: {}; the answer {} is ignored", url, error.what(), cited(response.body));
            }
        }
        if (*result) co_return;
        co_await seconds(static_cast<float>(std::min(attempt, longestPause)));
    }
}

Routine ServerTimeChecker::TryFetchDateHeader(std::string url, std::optional<DateTime>* result) {
    const HttpRequest request{.method = HttpRequest::Method::Head,
                              .url = url,
                              .timeoutSeconds = std::max(timeoutSeconds - 2, shortestTimeout)};
    HttpResponse response;
    co_await send(request, &response);
    if (response.result == HttpResponse::Result::Success) {
        const Reading reading{.said = response.dateHeader, .utc = parseHttpDate(response.dateHeader)};
        *result = usable(reading, url);
    } else {
        logWarning("HEAD fail [{0}] {1} - {2}", url, toString(response.result), response.error);
    }
}

void ServerTimeChecker::FlushCallbacks(DateTime value) {
    for (const Callback& callback : std::exchange(_pendingCallbacks, {})) {
        guarded("a caller waiting for the time", this, [&] { callback(value); });
    }
}

}  // namespace oakhallow
