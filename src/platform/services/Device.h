#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace oakhallow {

/// The folder in which this user's games keep their data; the working folder if the system names none.
std::string preferenceFolder();
/// Such as "Linux" or "Android".
std::string platformName();
/// The system with its version, such as "Linux 6.1.0-18-amd64".
std::string operatingSystem();

/// Logs the link, and hands it to the system once `allowOpeningLinks` has been called.
void openLink(const std::string& url);
void allowOpeningLinks();
/// Opens the game's own page in the app store.
void openStorePage();
/// Makes a text fit to stand in a link's query.
std::string escapeForLink(std::string_view text);

using AnalyticsValues = std::vector<std::pair<std::string, std::variant<int, float>>>;
/// No analytics service is connected: the event goes to the log, and nothing leaves the machine.
void sendAnalyticsEvent(const std::string& name, const AnalyticsValues& values);

}  // namespace oakhallow
