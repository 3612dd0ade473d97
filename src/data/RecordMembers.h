#pragma once

#include <concepts>
#include <type_traits>

#include "data/PlayerData.h"

// The stored members of each record, by name and in order: the one list behind the save file and the cloud copy.

namespace oakhallow {

template <class Record, class Visit>
requires std::same_as<std::remove_const_t<Record>, KsiezniczData>
void forEachMember(Record& princess, Visit visit) {
    visit("Wlosy", princess.Wlosy);
    visit("WlosyTyl", princess.WlosyTyl);
    visit("MojSkin", princess.MojSkin);
    visit("IleKockow", princess.IleKockow);
    visit("Czynsz", princess.Czynsz);
}

template <class Record, class Visit>
requires std::same_as<std::remove_const_t<Record>, PlayerData>
void forEachMember(Record& record, Visit visit) {
    visit("Stage", record.Stage);
    visit("PoziomTrudnosci", record.PoziomTrudnosci);
    visit("TotalCoins", record.TotalCoins);
    visit("TotalGems", record.TotalGems);
    visit("Kroki", record.Kroki);
    visit("ExtraZasobyNaLewel", record.ExtraZasobyNaLewel);
    visit("ConsumbleOnLevel", record.ConsumbleOnLevel);
    visit("ItemsUnlock", record.ItemsUnlock);
    visit("ListaKsiezniczek", record.ListaKsiezniczek);
    visit("IntDict", record.IntDict);
    visit("FloatDict", record.FloatDict);
    visit("BoolDict", record.BoolDict);
    visit("StringDict", record.StringDict);
    visit("DateTimeDict", record.DateTimeDict);
}

template <class T>
concept StoredRecord = std::same_as<T, KsiezniczData> || std::same_as<T, PlayerData>;

/// No dictionary of a real record comes near this; a longer one is refused rather than searched.
inline constexpr std::size_t maxDictionaryEntries = 10'000;

}  // namespace oakhallow
