/*
 * Wraps what the program asks of the device: a folder for preferences, system names, links and
 * analytics events. Links are only logged until allowOpeningLinks has been called, and analytics
 * events go no further than the log.
 */
#include "platform/services/Device.h"

#include <cctype>

#include <sys/utsname.h>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/services/BuildSettings.h"

namespace oakhallow {
namespace {

bool linksAllowed = false;

}  // namespace

std::string preferenceFolder() {
    char* path = SDL_GetPrefPath("Quenwick", "Oakhallow");
    // SDL gives null when it has no folder to offer; the current one serves then.
    std::string folder = path ? path : ".";
    SDL_free(path);
    return folder;
}

std::string platformName() { return SDL_GetPlatform(); }

std::string operatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return platformName();
    return fmt::format("{} {}", system.sysname, system.release);
}

void openLink(const std::string& url) {
    logInfo("Opening link {}", url);
    if (linksAllowed && SDL_OpenURL(url.c_str()) != 0) logWarning("Nothing here opens {}: {}", url, SDL_GetError());
}

void allowOpeningLinks() { linksAllowed = true; }

void openStorePage() { openLink("market://details?id=" + buildSettings().applicationId); }

std::string escapeForLink(std::string_view text) {
    std::string escaped;
    // Bytes are taken as unsigned, since isalnum is undefined for negative values. A space becomes
    // %20, and a two-byte UTF-8 letter becomes two escapes.
    for (const unsigned char byte : text) {
        const bool plain = std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        escaped += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

void sendAnalyticsEvent(const std::string& name, const AnalyticsValues& values) {
    std::string line = "Analytics event " + name;
    for (const auto& [key, value] : values) {
        // An event `level` with `score` 3 gives "Analytics event level score=3".
        line += ' ' + key + '=' + std::visit([](auto number) { return fmt::format("{}", number); }, value);
    }
    logLine(LogLevel::Info, line);
}

}  // namespace oakhallow
