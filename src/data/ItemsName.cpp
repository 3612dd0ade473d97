/*
 * Converts item keys to text and back through one table that both directions search from the top.
 * A value without a row travels as its number: 26 becomes "26" and is read back as 26.
 */
#include "data/ItemsName.h"

#include <charconv>
#include <utility>

namespace oakhallow {
namespace {

using enum ItemsName;

// An enumerator left out here would be written as its number, so its stored keys would start
// differently from those of its neighbours.
constexpr std::pair<ItemsName, std::string_view> identifiers[] = {
    {Wall1, "Wall1"},
    {Wall2, "Wall2"},
    {Wall3, "Wall3"},
    {Wall4, "Wall4"},
    {Wall5, "Wall5"},
    {Wall6, "Wall6"},
    {Wall_MaleL, "Wall_MaleL"},
    {Units1, "Units1"},
    {Units2, "Units2"},
    {Units3, "Units3"},
    {CastleDefence1, "CastleDefence1"},
    {CastleDefence2, "CastleDefence2"},
    {CastleDefence3, "CastleDefence3"},
    {CastleDefence4, "CastleDefence4"},
    {Residents1, "Residents1"},
    {Residents2, "Residents2"},
    {Residents3, "Residents3"},
    {ResMagik, "ResMagik"},
    {ResFrozenMan, "ResFrozenMan"},
    {PowerUps1, "PowerUps1"},
    {PowerUps2, "PowerUps2"},
    {PowerUps3, "PowerUps3"},
    {PowerUps4, "PowerUps4"},
    {PowerUps5_Chmura, "PowerUps5_Chmura"},
    {PowerUps6, "PowerUps6"},
    {Wieza1, "Wieza1"},
    {WiezaWartownicza1, "WiezaWartownicza1"},
    {WiezaKamienie, "WiezaKamienie"},
    {AllWalls, "AllWalls"},
    {Armata1, "Armata1"},
    {Armata2, "Armata2"},
    {Miotacz1, "Miotacz1"},
    {MiotBlota1, "MiotBlota1"},
};

}  // namespace

std::string toString(ItemsName name) {
    for (const auto& [value, identifier] : identifiers) {
        if (value == name) return std::string(identifier);
    }
    return std::to_string(static_cast<int>(name));
}

// Numbers are taken without checking that an enumerator has them, so "24" and "Wall_MaleL" give
// the same item, and "99" gives a value with no name.
std::optional<ItemsName> parseItemsName(std::string_view text) {
    for (const auto& [value, identifier] : identifiers) {
        if (identifier == text) return value;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The conversion stops at the first character that is not a digit, so the end is compared too:
    // "7x" is refused, as is an empty text.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return ItemsName{number};
}

}  // namespace oakhallow
