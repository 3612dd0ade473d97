#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/Clock.h"

namespace oakhallow {

struct HttpRequest {
    enum class Method { Get, Head };

    Method method = Method::Get;
    std::string url;
    std::string userAgent;  ///< None is sent when it is empty.
    int timeoutSeconds = 10;
};

struct HttpResponse {
    enum class Result { Success, ConnectionError, ProtocolError, DataProcessingError };

    Result result = Result::ConnectionError;
    std::string error;
    std::string body;
    std::string dateHeader;
};

const char* toString(HttpResponse::Result result);

/// One request, made on a thread of its own, with certificates verified and the body bounded. Destroying it cancels it.
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);

    /// Whether the response is there, after waiting for it at most `patience`.
    bool done(std::chrono::milliseconds patience = {}) const;
    /// Once, when it is done.
    HttpResponse takeResponse() { return response_.get(); }

private:
    std::future<HttpResponse> response_;
    std::jthread thread_;
};

/// Stands in for a device without a connection: while false, every request fails at once, as one that finds no network.
void setInternetReachable(bool reachable);

/// Reads a "Date" header, giving UTC. Nothing for one whose year is not written in four digits.
std::optional<DateTime> parseHttpDate(const std::string& text);

/// The UTC time at which the clocks of a zone such as "Europe/Warsaw" show `wallTime`; the earlier one when they
/// show it twice. Nothing if the system does not know the zone.
std::optional<DateTime> utcFromZone(DateTime wallTime, const std::string& zone);

}  // namespace oakhallow
