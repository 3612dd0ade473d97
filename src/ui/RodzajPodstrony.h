#pragma once

namespace oakhallow {

/// The pages of the main menu.
enum class RodzajPodstrony {
    MaterialyBud = 0,  ///< Building materials.
    CastleDefence = 1,
    CombatUnits = 2,
    PowerUps = 3,
    SalaBalowa = 4,    ///< The ballroom: a card of its own.
    Sklep = 5,         ///< Any other store page.
    StronaGlowna = 6,  ///< The main page with the level map.
    Pusta = 7,         ///< No page.
};

}  // namespace oakhallow
