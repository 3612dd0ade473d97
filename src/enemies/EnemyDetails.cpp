/*
 * Spells out enemy kinds and indexes the roster by kind, so that the other classes can look one
 * up.
 */
#include "enemies/EnemyDetails.h"

#include <array>

namespace oakhallow {

const char* toString(EnemyDetails::NameEnum name) {
    // Indexed by the enumerator's value, so the order must match the enumeration.
    static constexpr std::array<const char*, EnemyDetails::kindCount> names{
        "Lucznik",  "Rycerz",  "RycBig",     "Smok2",   "Smok1",   "Machina1",  "RycerzMini",
        "Wlucznik", "Armata1", "Katapulta1", "RycBig2", "RycBig3", "Drabiniarz"};
    return names.at(static_cast<std::size_t>(name));
}

void BiliotekaWrogow::Inicialize() {
    EnemyDictionary.clear();
    for (EnemyDetails* kind : AllEnemys) {
        // The first entry of a kind wins; a duplicate is only logged.
        if (EnemyDictionary.contains(kind->Name)) {
            logError("The roster lists {} twice", toString(kind->Name));
        } else {
            EnemyDictionary[kind->Name] = kind;
        }
    }
}

}  // namespace oakhallow
