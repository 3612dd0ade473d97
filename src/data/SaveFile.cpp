/*
 * Converts a player record to the bytes of a save file and back by way of an NRBF object graph.
 * Encoder adds each object's parts before the object itself, so that a parent can hold the
 * references, and writeNrbf then turns the graph into bytes. Reading runs the other way: readNrbf
 * builds the graph, the root's class name is checked, and Decoder walks down from the root into a
 * fresh record. Both directions go through forEachMember and choose their work by C++ type, so a
 * new type of member needs its own typeOf, add and fill. Bad input ends in an NrbfError.
 */
#include "data/SaveFile.h"

#include "data/RecordMembers.h"
#include "platform/storage/Nrbf.h"

namespace oakhallow {
namespace {

using Kind = NrbfType::Kind;
using Primitive = NrbfType::Primitive;

constexpr const char* gameLibrary = "Oakhallow, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* systemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Written into the stream and compared again on reading, so changing it makes existing save files
// unreadable.
constexpr const char* recordClass = "DataCr+PlayerData";

/// A generic class of the system library, whose name spells out each type argument with its library.
NrbfType genericType(const std::string& name, const std::vector<NrbfType>& arguments) {
    std::string list;
    for (const NrbfType& argument : arguments) {
        if (!list.empty()) list += ',';
        list += '[' + argument.name + ", " + (argument.kind == Kind::Class ? gameLibrary : systemLibrary) + ']';
    }
    const std::string arity = std::to_string(arguments.size());
    // The list gets brackets of its own around those of each argument: a list of int becomes
    // "System.Collections.Generic.List`1[[System.Int32, mscorlib, ...]]".
    return {Kind::SystemClass, {}, "System.Collections.Generic." + name + '`' + arity + '[' + list + ']'};
}

NrbfType arrayOf(const NrbfType& element) { return {element.kind, {}, element.name + "[]"}; }

// The stream's type for each of ours. Only the argument's type matters.
NrbfType typeOf(bool) { return {Kind::Primitive, Primitive::Boolean, "System.Boolean"}; }
NrbfType typeOf(int) { return {Kind::Primitive, Primitive::Int32, "System.Int32"}; }
NrbfType typeOf(float) { return {Kind::Primitive, Primitive::Single, "System.Single"}; }
NrbfType typeOf(const std::string&) { return {Kind::String, {}, "System.String"}; }
NrbfType typeOf(ItemsName) { return {Kind::Class, {}, "Skrypty.Wazne.E+ItemsName"}; }
NrbfType typeOf(const KsiezniczData&) { return {Kind::Class, {}, "Skrypty.MaleSkrypty.KsiezniczData"}; }
NrbfType typeOf(const PlayerData&) { return {Kind::Class, {}, recordClass}; }

template <class T>
NrbfType typeOf(const std::vector<T>&) {
    // The argument type comes from a default-constructed element, so an empty list is still fully
    // typed.
    return genericType("List", {typeOf(T{})});
}

template <class K, class V>
NrbfType typeOf(const OrderedMap<K, V>&) {
    return genericType("Dictionary", {typeOf(K{}), typeOf(V{})});
}

class Encoder {
public:
    // Moves the graph out at the end, so one Encoder serves for one record.
    NrbfGraph encode(const PlayerData& record) {
        graph_.library = gameLibrary;
        graph_.root = std::get<NrbfReference>(add(record));
        return std::move(graph_);
    }

private:
    /// Objects of one class share their layout, so that the stream describes it once.
    NrbfValue addInstance(NrbfClass layout, std::vector<NrbfValue> values) {
        // The member count belongs to the key because one class name can have two layouts: an
        // empty dictionary has three members and a filled one four.
        auto& shared = layouts_[{layout.type.name, layout.members.size()}];
        if (!shared) shared = std::make_shared<const NrbfClass>(std::move(layout));
        return graph_.add(NrbfInstance{shared, std::move(values)});
    }

    // Numbers and flags sit directly in the value. Strings, enums, records, lists and dictionaries
    // are added to the graph.
    NrbfValue add(bool value) { return value; }
    NrbfValue add(int value) { return value; }
    NrbfValue add(float value) { return value; }
    NrbfValue add(const std::string& text) { return graph_.add(text); }
    NrbfValue add(ItemsName name) {
        // An enum is stored as an instance whose single int member, value__, is what Decoder reads
        // back.
        return addInstance({typeOf(name), {{"value__", typeOf(0)}}, true}, {static_cast<int>(name)});
    }

    template <StoredRecord Record>
    NrbfValue add(const Record& record) {
        // Layout and values grow in the same pass, which keeps the nth value under the nth member
        // name.
        NrbfClass layout{typeOf(record), {}};
        std::vector<NrbfValue> values;
        forEachMember(record, [&](const char* name, const auto& member) {
            layout.members.push_back({name, typeOf(member)});
            values.push_back(this->add(member));
        });
        return addInstance(std::move(layout), std::move(values));
    }

    template <class T>
    NrbfValue add(const std::vector<T>& list) {
        NrbfArray items{typeOf(T{}), {}};
        for (const T& item : list) items.values.push_back(add(item));
        const int size = static_cast<int>(list.size());
        // The array is written without spare room, so a list of three gives three items and a
        // _size of 3.
        return addInstance(
            {typeOf(list), {{"_items", arrayOf(typeOf(T{}))}, {"_size", typeOf(0)}, {"_version", typeOf(0)}}},
            {graph_.add(std::move(items)), size, size});
    }

    template <class K, class V>
    NrbfValue add(const OrderedMap<K, V>& map) {
        const NrbfType key = typeOf(K{});
        const NrbfType value = typeOf(V{});
        const NrbfType comparer =
            genericType(std::is_enum_v<K> ? "EnumEqualityComparer" : "GenericEqualityComparer", {key});
        const int size = static_cast<int>(map.size());
        NrbfClass layout{typeOf(map), {{"Version", typeOf(0)}, {"Comparer", comparer}, {"HashSize", typeOf(0)}}};
        std::vector<NrbfValue> values{size, addInstance({comparer, {}}, {}), size};
        // An empty dictionary has no KeyValuePairs member at all; Decoder takes its absence for an
        // empty map.
        if (size > 0) {
            const NrbfClass pair{genericType("KeyValuePair", {key, value}), {{"key", key}, {"value", value}}, true};
            NrbfArray pairs{pair.type, {}};
            for (const auto& [k, v] : map) pairs.values.push_back(addInstance(pair, {add(k), add(v)}));
            layout.members.push_back({"KeyValuePairs", arrayOf(pair.type)});
            values.emplace_back(graph_.add(std::move(pairs)));
        }
        return addInstance(std::move(layout), std::move(values));
    }

    NrbfGraph graph_;
    std::map<std::pair<std::string, std::size_t>, std::shared_ptr<const NrbfClass>> layouts_;
};

bool isNull(const NrbfValue& value) { return std::holds_alternative<std::monostate>(value); }

class Decoder {
public:
    explicit Decoder(const NrbfGraph& graph) : graph_(graph) {}

    /// A null or missing value leaves the target as it is.
    template <class T>
    void read(const NrbfValue& value, T& target) {
        // Charged before the value is looked at, so nulls cost something too. This covers the
        // fixed size of the target; text is charged in addition once its length is known.
        spend(sizeof target);
        if (!isNull(value)) fill(value, target);
    }

private:
    /// Many references may lead to one large object, so a short file could otherwise unfold into gigabytes.
    void spend(std::size_t bytes) {
        // Compares before subtracting, because the unsigned budget would otherwise wrap round to a
        // huge number.
        if (bytes > budget_) throw NrbfError("the record is too large");
        budget_ -= bytes;
    }

    template <class T>
    requires std::is_arithmetic_v<T>
    void fill(const NrbfValue& value, T& target) {
        // Nothing is converted: an int stored where a float belongs is refused.
        if (!std::holds_alternative<T>(value)) throw NrbfError("a value is of the wrong type");
        target = std::get<T>(value);
    }

    void fill(const NrbfValue& value, std::string& text) {
        text = graph_.get<std::string>(value);
        spend(text.size());
    }

    void fill(const NrbfValue& value, ItemsName& name) {
        int number = 0;
        // Calls fill rather than read, so an enum object without its number is an error instead of
        // item 0.
        fill(graph_.get<NrbfInstance>(value).member("value__"), number);
        name = ItemsName{number};
    }

    template <StoredRecord Record>
    void fill(const NrbfValue& value, Record& record) {
        const auto& instance = graph_.get<NrbfInstance>(value);
        forEachMember(record, [&](const char* name, auto& member) { this->read(instance.member(name), member); });
        // Runs once the members are in place, and for a nested record before the one that holds
        // it.
        record.OnDeserialized();
    }

    template <class T>
    void fill(const NrbfValue& value, std::vector<T>& list) {
        const auto& instance = graph_.get<NrbfInstance>(value);
        const auto& items = graph_.get<NrbfArray>(instance.member("_items")).values;
        int size = 0;
        fill(instance.member("_size"), size);
        // The array may be longer than the list, as spare capacity: with four slots and a _size of
        // 3, the last slot is ignored. The check also keeps the end iterator below inside the
        // array.
        if (size < 0 || size > std::ssize(items)) throw NrbfError("a list is longer than its array");
        // One byte for each slot, because null slots are skipped below and would otherwise cost
        // nothing.
        spend(static_cast<std::size_t>(size));
        for (auto item = items.begin(); item != items.begin() + size; ++item) {
            if (!isNull(*item)) read(*item, list.emplace_back());
        }
    }

    template <class K, class V>
    void fill(const NrbfValue& value, OrderedMap<K, V>& map) {
        const NrbfValue array = graph_.get<NrbfInstance>(value).member("KeyValuePairs");
        if (isNull(array)) return;
        const auto& pairs = graph_.get<NrbfArray>(array).values;
        if (pairs.size() > maxDictionaryEntries) throw NrbfError("a dictionary is too long");
        for (const NrbfValue& entry : pairs) {
            const auto& pair = graph_.get<NrbfInstance>(entry);
            K key{};
            V mapped{};
            // A null key throws, while a null value leaves the default. If a key occurs twice, the
            // later entry wins.
            fill(pair.member("key"), key);
            read(pair.member("value"), mapped);
            map[key] = std::move(mapped);
        }
    }

    const NrbfGraph& graph_;
    // Shared by the whole walk from the root: twice 8 MiB, or 16,777,216 bytes.
    std::size_t budget_ = 2 * maxSaveFileBytes;
};

}  // namespace

std::string encodeSaveFile(const PlayerData& record) { return writeNrbf(Encoder().encode(record)); }

SaveFileContents decodeSaveFile(std::string_view bytes) {
    const NrbfGraph graph = readNrbf(bytes);
    const auto& root = graph.get<NrbfInstance>(graph.root);
    if (root.layout->type.name != recordClass) throw NrbfError("the root object is not a player record");

    SaveFileContents contents;
    Decoder(graph).read(graph.root, contents.record);
    // Only an absent or null dictionary brings the starter items. One that is stored but empty
    // stays empty.
    if (isNull(root.member("ItemsUnlock"))) contents.record.unlockStarterItems();
    // Asked of the graph, because in the decoded record an absent dictionary looks the same as an
    // empty one.
    contents.hasFloatDict = !isNull(root.member("FloatDict"));
    return contents;
}

}  // namespace oakhallow
