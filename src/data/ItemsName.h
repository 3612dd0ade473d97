#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace oakhallow {

/// The key of a catalogue item. Both the numbers and the names are stored in saves: never change them.
enum class ItemsName : int {
    Wall1 = 1,
    Wall2 = 2,
    Wall3 = 3,
    Wall4 = 4,
    Wall5 = 5,
    Wall6 = 6,
    Wall_MaleL = 24,
    Units1 = 7,
    Units2 = 15,
    Units3 = 16,
    CastleDefence1 = 8,
    CastleDefence2 = 9,
    CastleDefence3 = 12,
    CastleDefence4 = 23,
    Residents1 = 10,
    Residents2 = 11,
    Residents3 = 13,
    ResMagik = 28,
    ResFrozenMan = 29,
    PowerUps1 = 14,
    PowerUps2 = 17,
    PowerUps3 = 30,
    PowerUps4 = 31,
    PowerUps5_Chmura = 33,
    PowerUps6 = 34,
    Wieza1 = 18,
    WiezaWartownicza1 = 19,
    WiezaKamienie = 32,
    AllWalls = 20,
    Armata1 = 21,
    Armata2 = 22,
    Miotacz1 = 25,
    MiotBlota1 = 27,
};

/// The identifier as text ("Wall1"), which starts each of the item's stored keys. An unknown value gives its number.
std::string toString(ItemsName name);

/// The reverse of toString(); nothing for a text that is neither an identifier nor a number.
std::optional<ItemsName> parseItemsName(std::string_view text);

}  // namespace oakhallow
