#pragma once

#include <array>
#include <string>

namespace oakhallow {

/// Hosts, addresses and ids, as set in cmake/Settings.cmake.
struct BuildSettings {
    std::string productName;
    std::string version;
    std::string applicationId;
    std::string studioSite;  ///< Without a closing slash.
    std::string feedbackMail;
    std::array<std::string, 3> socialPages;
    std::array<std::string, 4> timeOrigins;  ///< Two JSON services, then two sites.
    std::string mediationKey;                ///< A secret: never log it.
};

const BuildSettings& buildSettings();

}  // namespace oakhallow
