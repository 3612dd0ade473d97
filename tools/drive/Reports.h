#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace oakhallow {

/// The answer to "ui": the buttons within reach and the visible texts.
nlohmann::json reportInterface();
/// The answer to "state": the game's state, the record, the site and what is on it.
nlohmann::json reportState();

/// Where a point of the world is on the screen, in pixels from the top left.
Vec2 onScreen(Vec2 worldPosition);

}  // namespace oakhallow
