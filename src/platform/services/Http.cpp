/*
 * Makes one HTTP request per thread with libcurl, and turns date headers and zone times into UTC.
 * HttpCall starts perform on its own thread, and the response comes back through a future that the
 * owner polls with done and empties with takeResponse. A stop request from the thread's destructor
 * travels through the stop token into transfer, which wakes the waiting poll. The reachability
 * flag is shared by all calls and is read once, when a request starts.
 */
#include "platform/services/Http.h"

#include <atomic>
#include <memory>
#include <regex>

#include <curl/curl.h>
#include <date/tz.h>

#include "platform/core/Log.h"

namespace oakhallow {
namespace {

using Result = HttpResponse::Result;

constexpr std::size_t maxBodyBytes = std::size_t{64} << 10;
constexpr long maxRedirects = 3;

std::atomic<bool> internetReachable = true;

// Returning less than count makes libcurl end the transfer with CURLE_WRITE_ERROR, which resultOf
// turns into DataProcessingError. With 60000 bytes held, a piece of 10000 would make 70000, over
// the limit of 65536, so it is refused whole.
std::size_t appendToBody(char* bytes, std::size_t /*itemSize*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > maxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

// The handle keeps a bare pointer to body, which must therefore outlive the transfer.
void configure(CURL* curl, const HttpRequest& request, std::string& body) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, request.method == HttpRequest::Method::Head ? 1L : 0L);
    if (!request.userAgent.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Only a verified server may send us on, and only to another verified one.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.url.starts_with("https://") ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // A status of 400 or above becomes an error code, and so a ProtocolError, instead of a body
    // that looks like success.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Requests run on threads of their own, where libcurl must not use signals for its timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Quitting must not wait for a name lookup.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
}

/// Like `curl_easy_perform`, but gives up at once when told to stop.
CURLcode transfer(CURL* curl, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after multi, so it is unregistered before the handle it wakes is cleaned up. A
    // wake-up that comes just before the poll is not lost: the next poll returns at once.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), curl);
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    // There is no message if the loop ended early, and that counts as aborted. The code is copied
    // out before the handle is removed, since removing it invalidates the message.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &running);
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return code;
}

Result resultOf(CURLcode code) {
    switch (code) {
        case CURLE_OK: return Result::Success;
        case CURLE_HTTP_RETURNED_ERROR: return Result::ProtocolError;
        case CURLE_WRITE_ERROR: return Result::DataProcessingError;
        default: return Result::ConnectionError;
    }
}

HttpResponse perform(const std::stop_token& stop, const HttpRequest& request) {
    if (!internetReachable) return {.error = "the internet cannot be reached"};
    // A static is initialised once even when several request threads arrive together, so the
    // global start-up runs a single time and its result is kept.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(started == CURLE_OK ? curl_easy_init() : nullptr,
                                                      curl_easy_cleanup);
    if (!curl) return {.error = "the HTTP client could not start"};

    HttpResponse response;
    configure(curl.get(), request, response.body);
    const CURLcode code = transfer(curl.get(), stop);
    response.result = resultOf(code);
    if (code != CURLE_OK) response.error = curl_easy_strerror(code);
    curl_header* date = nullptr;
    // The -1 picks the last request of a redirect chain. This also runs after a failure, so an
    // error status can still bring a date; the value belongs to the handle and is copied before
    // cleanup.
    if (curl_easy_header(curl.get(), "Date", 0, CURLH_HEADER, -1, &date) == CURLHE_OK)
        response.dateHeader = date->value;
    return response;
}

}  // namespace

const char* toString(Result result) {
    static constexpr const char* names[] = {"Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
    return names[static_cast<int>(result)];
}

void setInternetReachable(bool reachable) { internetReachable = reachable; }

HttpCall::HttpCall(HttpRequest request) {
    // An exception in perform is stored in the future and thrown again by takeResponse, instead of
    // ending the program from the thread.
    std::packaged_task<HttpResponse(std::stop_token, HttpRequest)> task(perform);
    response_ = task.get_future();
    thread_ = std::jthread(std::move(task), std::move(request));
}

bool HttpCall::done(std::chrono::milliseconds patience) const {
    return response_.wait_for(patience) == std::future_status::ready;
}

std::optional<DateTime> parseHttpDate(const std::string& text) {
    // curl_getdate gives -1 for text it cannot read, which the check for a negative count below
    // turns away.
    const std::chrono::sys_seconds time{std::chrono::seconds{curl_getdate(text.c_str(), nullptr)}};
    const bool plausible =
        time.time_since_epoch().count() >= 0 && time < std::chrono::sys_days{std::chrono::year{9999} / 1 / 1};
    if (!plausible) return std::nullopt;
    // A year of two digits, or of four with leading zeros, would be guessed: "0001" reads as 2001.
    static const std::regex fourDigits(R"((^|\D)(\d{4})(?!\d))");
    // The year that was understood must also stand in the text as a run of exactly four digits.
    // "06 Nov 1994 08:49:37 GMT" passes with "1994"; "06 Nov 94" has no such run and gives
    // nothing.
    const std::string year = std::to_string(calendarOf(time).year);
    for (std::sregex_iterator found(text.begin(), text.end(), fourDigits), end; found != end; ++found) {
        if ((*found)[2] == year) return time;
    }
    return std::nullopt;
}

std::optional<DateTime> utcFromZone(DateTime wallTime, const std::string& zone) {
    try {
        const date::local_time<DateTime::duration> local{wallTime.time_since_epoch()};
        // When clocks go back in Warsaw, 02:30 comes at 00:30 and again at 01:30 UTC, and the
        // first is taken. A time skipped in spring gives the moment of the change. An unknown zone
        // throws, and is caught below.
        return date::locate_zone(zone)->to_sys(local, date::choose::earliest);
    } catch (const std::exception& error) {
        logWarning("Cannot read a time in the zone {}: {}", zone, error.what());
        return std::nullopt;
    }
}

}  // namespace oakhallow
