#pragma once

#include <string_view>

namespace oakhallow {

/// What the game is showing: a menu card, or a phase of a level.
enum class GameState {
    Default = 0,                ///< Before the first switch.
    Menu = 1,                   ///< The main menu with the level map.
    Game = 2,                   ///< A level is being played.
    KingIsKilld_FnishGame = 3,  ///< The level is lost and its end is shown.
    Pause = 4,                  ///< Never entered: pausing is a flag.
    Win_WaveCleard = 5,         ///< Every wave is cleared; the roof and the reward follow.
    VictoryPage = 6,            ///< The end card after a win.
    SalaBalowa = 7,             ///< The ballroom.
    GameOverPage = 8,           ///< The end card after a loss or a quit.
    OdblkowanePage = 9,         ///< The items that the next stage unlocks.
    WyjdzZGameplaju = 10,       ///< Leaving the level; passed through at once.
    Setings = 11,               ///< The settings card.
    CoinStore = 12,             ///< The coin store.
    DailyRwards = 13,           ///< The daily rewards calendar.
};

/// The state's name as it is written above.
std::string_view toString(GameState state);

}  // namespace oakhallow
