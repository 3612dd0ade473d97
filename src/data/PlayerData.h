#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/ItemsName.h"
#include "data/KsiezniczData.h"
#include "platform/core/OrderedMap.h"

namespace oakhallow {

/// The most the player can hold of coins, of gems, or of any one power-up or item: far beyond what play can reach, yet
/// small enough that no sum or product made of a few of them overflows.
inline constexpr int mostHeld = 1'000'000'000;

/// Enemies grow stronger with each world up to this one, far past any that play reaches, where their life still fits.
inline constexpr int strongestWorld = 9999;

/// All of the player's progress and settings. It comes from a file or the cloud, so check a value before it indexes
/// a table. The members' names and order are those of the save file and the cloud copy.
struct PlayerData {
    int Stage = 0;            ///< The level being played within the world, from 1.
    int PoziomTrudnosci = 0;  ///< The world, from 1.
    int TotalCoins = 0;
    int TotalGems = 0;
    int Kroki = 0;                                               ///< Counts the saves, to tell the newer of two copies.
    OrderedMap<int, std::vector<ItemsName>> ExtraZasobyNaLewel;  ///< Items bought as extras, by stage.
    OrderedMap<ItemsName, int> ConsumbleOnLevel;                 ///< Power-ups held.
    OrderedMap<ItemsName, bool> ItemsUnlock;
    std::vector<KsiezniczData> ListaKsiezniczek;  ///< The princesses in the ballroom.
    OrderedMap<std::string, int> IntDict;
    OrderedMap<std::string, float> FloatDict;
    OrderedMap<std::string, bool> BoolDict;
    OrderedMap<std::string, std::string> StringDict;
    OrderedMap<std::string, std::string> DateTimeDict;

    /// Back to a new game; only the save counter is kept.
    void Reset();
    /// Runs after every reading, from the file or from the cloud.
    void OnDeserialized();
    /// Unlocks the five items that a new game starts with.
    void unlockStarterItems();

    // Give the player more, never past `mostHeld`, so that what the counters show is what the next start reads. The
    // live record logs a bound that bites; the copies that go to the file are given the same without a word.
    void addCoins(int count);
    void addGems(int count);
    void addConsumable(ItemsName item, int count);
    /// For a stored count of something the player owns, such as an item's copies or tokens.
    void addToCount(const std::string& key, int count);

private:
    void addHeld(int& held, int count, std::string_view what);
    /// Fills in what an older record did not have yet.
    void SprawdzamCzyCosNowegoNieZostaloDodaneDoKlasy();
};

}  // namespace oakhallow
