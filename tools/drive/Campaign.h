#pragma once

#include <string>
#include <vector>

#include "drive/Bot.h"

namespace oakhallow {

class Session;

/// Answers whatever is on the screen, taking every prize and leaving any level, until the map stands with its start
/// button. False if it finds no way there.
bool returnToMap(Session& session);

/// Spends the player's coins in the store, on the cheapest upgrades of what the next level deals.
void buyUpgrades(Session& session);

/// The result of the last try.
struct StageResult : LevelResult {
    int tries = 0;
    std::vector<std::string> kingsFelledBy;  ///< Of every try in which the king fell.
};

struct Habits {
    bool shops = true;  ///< Buys upgrades, and reinforcements after a loss.
    double thinkingTime = quickThinking;
    int mostTries = 3;
};

/// Lets the bot try the current stage from the map, by touch alone, and returns to the map.
StageResult playStage(Session& session, const Habits& habits = {});

}  // namespace oakhallow
