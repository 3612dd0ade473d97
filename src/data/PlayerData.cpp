#include "data/PlayerData.h"

#include <algorithm>

namespace oakhallow {

void PlayerData::Reset() {
    const int saves = Kroki;
    *this = {};
    Kroki = saves;
    Stage = 1;
    PoziomTrudnosci = 1;
    unlockStarterItems();
    for (const char* setting : {"Music", "SoundFx", "Wibracje"}) BoolDict[setting] = true;
}

void PlayerData::OnDeserialized() { SprawdzamCzyCosNowegoNieZostaloDodaneDoKlasy(); }

void PlayerData::unlockStarterItems() {
    using enum ItemsName;
    for (ItemsName item : {Wall1, Wall2, Wall3, Units1, Residents2}) ItemsUnlock[item] = true;
}

void PlayerData::SprawdzamCzyCosNowegoNieZostaloDodaneDoKlasy() {
    Stage = std::max(Stage, 1);
    PoziomTrudnosci = std::max(PoziomTrudnosci, 1);
}

}  // namespace oakhallow
