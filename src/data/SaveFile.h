#pragma once

#include <string>
#include <string_view>

#include "data/PlayerData.h"

namespace oakhallow {

/// Far more than years of play add up to.
inline constexpr std::size_t maxSaveFileBytes = 8 << 20;

/// The record as the bytes of a save file: an MS-NRBF stream with the stock layouts of dictionaries and lists.
std::string encodeSaveFile(const PlayerData& record);

struct SaveFileContents {
    PlayerData record;
    bool hasFloatDict = false;  ///< A record without it counts as incomplete.
};

/// Reads members by name and repairs what an older record lacks. Throws NrbfError for anything but a player record.
SaveFileContents decodeSaveFile(std::string_view bytes);

}  // namespace oakhallow
