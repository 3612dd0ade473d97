#include "data/PlayerData.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace oakhallow {
namespace {

// Far beyond what play can reach, yet small enough that no sum or product made of them overflows.
constexpr int largestCount = 1'000'000'000;
constexpr int lastWorld = 9999;
constexpr int highestRent = 999;

void boundCount(int& count) { count = std::clamp(count, -largestCount, largestCount); }

/// What the player owns cannot be less than nothing.
void boundHolding(int& count, const char* what) {
    if (count >= 0) return;
    logWarning("The stored {} {} are less than none, and count as none", count, what);
    count = 0;
}

void boundNumbers(PlayerData& record) {
    record.PoziomTrudnosci = std::min(record.PoziomTrudnosci, lastWorld);
    boundCount(record.TotalCoins);
    boundCount(record.TotalGems);
    boundHolding(record.TotalCoins, "coins");
    boundHolding(record.TotalGems, "gems");
    for (auto& [key, count] : record.IntDict) boundCount(count);
    for (auto& [item, count] : record.ConsumbleOnLevel) {
        boundCount(count);
        boundHolding(count, "power-ups");
    }
    for (KsiezniczData& princess : record.ListaKsiezniczek)
        princess.Czynsz = std::clamp(princess.Czynsz, 0, highestRent);
}

}  // namespace

void PlayerData::Reset() {
    const int saves = Kroki;
    *this = {};
    Kroki = saves;
    Stage = 1;
    PoziomTrudnosci = 1;
    unlockStarterItems();
    for (const char* setting : {"Music", "SoundFx", "Wibracje"}) BoolDict[setting] = true;
}

void PlayerData::OnDeserialized() {
    SprawdzamCzyCosNowegoNieZostaloDodaneDoKlasy();
    boundNumbers(*this);
}

void PlayerData::unlockStarterItems() {
    using enum ItemsName;
    for (ItemsName item : {Wall1, Wall2, Wall3, Units1, Residents2}) ItemsUnlock[item] = true;
}

void PlayerData::SprawdzamCzyCosNowegoNieZostaloDodaneDoKlasy() {
    Stage = std::max(Stage, 1);
    PoziomTrudnosci = std::max(PoziomTrudnosci, 1);
}

}  // namespace oakhallow
