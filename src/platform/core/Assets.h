#pragma once

#include <string>

namespace oakhallow {

/// Where a file that ships with the game lies, such as "art/ui/coin.svg". The assets are found from the program's
/// own place: beside it in a build folder, or in ../share/oakhallow once installed.
std::string assetPath(const std::string& relativePath);

}  // namespace oakhallow
