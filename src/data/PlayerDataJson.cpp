/*
 * Turns a player record into JSON text and back. Encoder and Decoder are families of overloads
 * that call one another: forEachMember() supplies a record's members by name, and each member's
 * type picks the overload, down to plain values. Reading passes through parseBounded() first, and
 * each record ends with its own OnDeserialized(). Complaints travel as exceptions up to
 * playerDataFromJson(), so a caller gets a whole, repaired record or nothing.
 */
#include "data/PlayerDataJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/RecordMembers.h"
#include "data/SaveFile.h"
#include "platform/core/Log.h"

namespace oakhallow {
namespace {

/// Keeps properties in the order of the text, which is the order of our dictionaries.
using Json = nlohmann::ordered_json;

/// The record nests three deep; the rest is room for members that a later version adds.
constexpr int maxDepth = 16;

struct Encoder {
    static std::string key(int stage) { return std::to_string(stage); }
    static std::string key(ItemsName name) { return toString(name); }
    static std::string key(const std::string& text) { return text; }

    static Json value(bool flag) { return flag; }
    static Json value(int number) { return number; }
    // An item is a number as a value but its identifier as a key: Wall1 is 1 in a list and "Wall1"
    // in a dictionary.
    static Json value(ItemsName name) { return static_cast<int>(name); }
    static Json value(const std::string& text) { return text; }

    /// Goes through the shortest digits that name the float, so that 0.02f is not written as 0.019999999552965164.
    static Json value(float number) { return std::isfinite(number) ? Json::parse(fmt::format("{}", number)) : Json(); }

    template <class T>
    static Json value(const std::vector<T>& list) {
        Json array = Json::array();
        for (const T& item : list) array.push_back(value(item));
        return array;
    }

    template <class K, class V>
    static Json value(const OrderedMap<K, V>& map) {
        Json object = Json::object();
        for (const auto& [k, v] : map) object[key(k)] = value(v);
        return object;
    }

    template <StoredRecord Record>
    static Json value(const Record& record) {
        Json object = Json::object();
        forEachMember(record, [&](const char* name, const auto& member) { object[name] = value(member); });
        return object;
    }
};

void require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

struct Decoder {
    // Each tells whether the key is one that this version knows.
    static bool readKey(const std::string& text, std::string& key) {
        key = text;
        return true;
    }
    static bool readKey(const std::string& text, int& stage) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stage);
        require(error == std::errc{} && end == text.data() + text.size(), "a stage is not a number");
        return true;
    }
    // An unknown item only has its entry passed over, whereas a stage key such as "3a" ends the
    // whole reading.
    static bool readKey(const std::string& text, ItemsName& name) {
        const std::optional<ItemsName> parsed = parseItemsName(text);
        name = parsed.value_or(name);
        return parsed.has_value();
    }

    static void read(const Json& json, bool& flag) { json.get_to(flag); }
    static void read(const Json& json, std::string& text) { json.get_to(text); }

    static void read(const Json& json, int& number) {
        require(json.is_number_integer(), "a whole number was expected");
        // A double holds every int exactly, so the range can be tested before narrowing:
        // 3000000000 is refused here instead of wrapping to another number.
        const auto wide = json.get<double>();
        require(wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max(),
                "a number is out of range");
        number = static_cast<int>(wide);
    }

    static void read(const Json& json, float& number) {
        require(json.is_number(), "a number was expected");
        // Tested as a double, since 1e39 is valid JSON but too large for a float.
        require(std::abs(json.get<double>()) <= std::numeric_limits<float>::max(), "a number is out of range");
        json.get_to(number);
    }

    static void read(const Json& json, ItemsName& name) {
        int number = 0;
        read(json, number);
        name = ItemsName{number};
    }

    template <class T>
    static void read(const Json& json, std::vector<T>& list) {
        require(json.is_array(), "an array was expected");
        for (const Json& item : json) {
            // A null is left out, so the items after it move up one place.
            if (!item.is_null()) read(item, list.emplace_back());
        }
    }

    template <class K, class V>
    static void read(const Json& json, OrderedMap<K, V>& map) {
        require(json.is_object(), "an object was expected");
        for (const auto& [name, value] : json.items()) {
            K key{};
            // Encoder writes a float that is not finite as null, so such an entry is absent after
            // a round trip.
            if (readKey(name, key) && !value.is_null()) read(value, map[key]);
        }
    }

    template <StoredRecord Record>
    static void read(const Json& json, Record& record) {
        require(json.is_object(), "an object was expected");
        forEachMember(record, [&](const char* name, auto& member) {
            // Looking up by known names leaves an absent member at its default and ignores members
            // that this version does not know.
            const auto found = json.find(name);
            if (found != json.end() && !found->is_null()) read(*found, member);
        });
        // Runs once all members are filled in; a princess in the list is therefore repaired before
        // the record that holds her.
        record.OnDeserialized();
    }
};

// The limits are applied while the parser runs, so an oversized structure is given up early. An
// object that starts at depth 0 reports its keys at depth 1, hence the reset one slot further on.
// The deepest allowed start, 16, resets slot 17, the last of the 18.
Json parseBounded(std::string_view text) {
    require(text.size() <= maxSaveFileBytes, "the text is too long");
    std::vector<std::size_t> keysAtDepth(maxDepth + 2);
    return Json::parse(text, [&](int depth, Json::parse_event_t event, Json&) {
        require(depth <= maxDepth, "the text nests too deeply");
        const auto level = static_cast<std::size_t>(depth);
        if (event == Json::parse_event_t::object_start) keysAtDepth[level + 1] = 0;
        if (event == Json::parse_event_t::key) require(++keysAtDepth[level] <= maxDictionaryEntries, "too many keys");
        return true;
    });
}

}  // namespace

std::string toJson(const PlayerData& record) {
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw,
    // and nothing here catches it.
    return Encoder::value(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<PlayerData> playerDataFromJson(std::string_view text) {
    try {
        PlayerData record;
        Decoder::read(parseBounded(text), record);
        // The parser's own errors derive from std::exception as well, so broken syntax and failed
        // requirements end in the same handler.
        return record;
    } catch (const std::exception& error) {
        logWarning("The text is not a player record: {:.200}", error.what());
        return std::nullopt;
    }
}

}  // namespace oakhallow
