/*
 * Turns a state into its name by position, so the fourteen names must keep the enum's order: 4
 * gives "Pause", and 14 would throw.
 */
#include "flow/GameState.h"

#include <array>

namespace oakhallow {

std::string_view toString(GameState state) {
    static constexpr std::array<std::string_view, 14> names{
        "Default",     "Menu",       "Game",         "KingIsKilld_FnishGame", "Pause",           "Win_WaveCleard",
        "VictoryPage", "SalaBalowa", "GameOverPage", "OdblkowanePage",        "WyjdzZGameplaju", "Setings",
        "CoinStore",   "DailyRwards"};
    return names.at(static_cast<std::size_t>(state));
}

}  // namespace oakhallow
