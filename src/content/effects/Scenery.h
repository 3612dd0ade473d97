#pragma once

#include <vector>

namespace oakhallow {

struct Kolory_Ob;
struct ZestawTlo;

/// The calm themes and the battle themes. A stage takes the one at its number, modulo their count.
std::vector<const Kolory_Ob*> buildThemes();
std::vector<const Kolory_Ob*> battleThemes();

/// The vale, the highlands and the coast, in the order in which the stages take them.
std::vector<const ZestawTlo*> backgroundSets();

}  // namespace oakhallow
