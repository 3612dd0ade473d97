#pragma once

#include <string>

namespace oakhallow {

class Session;

// The seconds for which a practised player and a beginner look at a new block.
constexpr double quickThinking = 0.5;
constexpr double slowThinking = 3;

/// How things stood when the fight ended.
struct LevelResult {
    bool won = false;
    float seconds = 0;      ///< Since the bot took over.
    int boxesLeft = 0;      ///< Of the castle.
    float kingsHealth = 0;  ///< From 0 to 1.
    int mostBoxes = 0;      ///< Standing at once while the waves came.
    float lowestKing = 1;   ///< The king's health at its lowest while they came.
    /// When the king fell: the kind of attacker that stood at his side when he was last hurt, or "afar" if none did.
    std::string kingFelledBy;
};

/// Plays the running level until it is left. It reads the game's state, but acts only through touches.
/// Throws when no level is running, or when the level does not end.
LevelResult playLevel(Session& session, double thinkingTime = quickThinking);

/// The same for about that many seconds at most. Outside a level it does nothing.
void playAWhile(Session& session, float seconds);

}  // namespace oakhallow
