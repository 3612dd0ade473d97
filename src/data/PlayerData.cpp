#include "data/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "data/DataCr.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace oakhallow {
namespace {

constexpr int highestRent = 999;

/// What the live record could not be given all of at its last credit. A bound that bites coin after coin is told of
/// once, and again only after a credit has fitted.
std::set<std::string, std::less<>> bitingBounds;

/// What the player owns lies between nothing and the most that can be held.
void boundHolding(int& count, std::string_view what) {
    if (count < 0) {
        logWarning("The stored {} {} are less than none, and count as none", count, what);
        count = 0;
    } else if (count > mostHeld) {
        logWarning("The stored {} {} are more than can be held, and count as {}", count, what, mostHeld);
        count = mostHeld;
    }
}

/// Any other stored number, so that no sum or product made of a few of them overflows.
void boundCount(int& count, const std::string& key) {
    const int bounded = std::clamp(count, -mostHeld, mostHeld);
    if (bounded == count) return;
    logWarning("The number {} stored under \"{}\" is out of bounds, and counts as {}", count, key, bounded);
    count = bounded;
}

/// The world is taken as it is, and bounded where it is used; one past the strongest only says so.
void checkWorld(const PlayerData& record) {
    if (record.PoziomTrudnosci <= strongestWorld) return;
    logWarning("The stored world {} is past the strongest, and its enemies are those of world {}",
               record.PoziomTrudnosci, strongestWorld);
}

void boundSaveCounter(int& saves) {
    if (saves < 0) {
        logWarning("The stored save counter {} is less than none, and counts from 0", saves);
        saves = 0;
    } else if (saves == std::numeric_limits<int>::max()) {
        logWarning("The stored save counter {} is as high as it goes, and stays there", saves);
    }
}

void boundRent(int& rent, std::size_t princess) {
    const int bounded = std::clamp(rent, 0, highestRent);
    if (bounded == rent) return;
    logWarning("The stored rent {} of princess {} is out of bounds, and counts as {}", rent, princess + 1, bounded);
    rent = bounded;
}

void checkFloats(OrderedMap<std::string, float>& floats) {
    for (auto& [key, value] : floats) {
        if (std::isfinite(value)) continue;
        logWarning("The stored number {} under \"{}\" is not a finite number, and counts as 0", value, key);
        value = 0;
    }
}

/// A time that cannot be read counts from the moment it was read, so that whatever waits on it ends in its time.
void checkTimes(OrderedMap<std::string, std::string>& times) {
    for (auto& [key, text] : times) {
        if (parseDateTime(text)) continue;
        const std::string now = formatDateTime(Clock::utcNow());
        logWarning("The stored time \"{}\" under \"{}\" cannot be read, and counts as {}", text, key, now);
        text = now;
    }
}

void boundNumbers(PlayerData& record) {
    checkWorld(record);
    boundHolding(record.TotalCoins, "coins");
    boundHolding(record.TotalGems, "gems");
    boundSaveCounter(record.Kroki);
    for (auto& [key, count] : record.IntDict) boundCount(count, key);
    for (auto& [item, count] : record.ConsumbleOnLevel) boundHolding(count, toString(item));
    for (std::size_t princess = 0; princess < record.ListaKsiezniczek.size(); ++princess)
        boundRent(record.ListaKsiezniczek[princess].Czynsz, princess);
    checkFloats(record.FloatDict);
    checkTimes(record.DateTimeDict);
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

void PlayerData::addCoins(int count) { addHeld(TotalCoins, count, "coins"); }

void PlayerData::addGems(int count) { addHeld(TotalGems, count, "gems"); }

void PlayerData::addConsumable(ItemsName item, int count) {
    int& stock = ConsumbleOnLevel[item];
    stock = std::max(stock, 0);  // An older save may hold less than nothing.
    addHeld(stock, count, toString(item));
}

void PlayerData::addToCount(const std::string& key, int count) { addHeld(IntDict[key], count, key); }

void PlayerData::addHeld(int& held, int count, std::string_view what) {
    const std::int64_t room = std::max(held, mostHeld);  // One that is past the bound already is not cut either.
    const std::int64_t wanted = std::int64_t{held} + count;
    const bool fits = wanted <= room;
    if (DataCr::instance && this == &DataCr::instance->InstDataKlas) {
        const auto biting = bitingBounds.find(what);
        if (fits && biting != bitingBounds.end()) bitingBounds.erase(biting);
        if (!fits && biting == bitingBounds.end()) {
            bitingBounds.emplace(what);
            logWarning("{} more {} would pass the most that can be held, {}; {} of them are given", count, what,
                       mostHeld, room - held);
        }
    }
    held = static_cast<int>(std::clamp<std::int64_t>(wanted, std::numeric_limits<int>::min(), room));
}

void PlayerData::SprawdzamCzyCosNowegoNieZostaloDodaneDoKlasy() {
    // Nought is what a record from before these members reads; less is not a record's at all.
    for (auto [number, what] : {std::pair{&Stage, "stage"}, {&PoziomTrudnosci, "world"}}) {
        if (*number < 0) logWarning("The stored {} {} is less than the first, and counts as 1", what, *number);
        *number = std::max(*number, 1);
    }
}

}  // namespace oakhallow
