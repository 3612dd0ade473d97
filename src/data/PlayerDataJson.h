#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/PlayerData.h"

namespace oakhallow {

/// The record as the compact JSON text of the cloud copy.
std::string toJson(const PlayerData& record);

/// Reads a cloud copy and repairs it as a loaded save is repaired. A null member counts as absent. Malformed or
/// wrongly typed JSON is logged and gives nothing.
std::optional<PlayerData> playerDataFromJson(std::string_view text);

}  // namespace oakhallow
