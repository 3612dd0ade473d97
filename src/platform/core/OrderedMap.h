/*
 * Keeps key and value pairs in one vector, so that iteration follows insertion order and a lookup
 * scans from the front. Both find and at hand out addresses inside that vector; adding or erasing
 * an entry can invalidate them, as it can iterators.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace oakhallow {

/// A small dictionary that is walked in the order of insertion. Lookups are linear.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // Duplicate keys in the list are all stored; lookups then see the first of them.
    OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

    /// The value under `key`, or null.
    const Value* find(const Key& key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    // Casting const away is sound here because this overload runs on a non-const map.
    Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    bool contains(const Key& key) const { return find(key) != nullptr; }

    // Returns a copy, so the result outlives later changes to the map.
    Value valueOr(const Key& key, Value fallback = {}) const {
        const Value* value = find(key);
        return value ? *value : fallback;
    }
    const Value& at(const Key& key) const {
        if (const Value* value = find(key)) return *value;
        throw std::out_of_range("no such key in the dictionary");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    /// Adds the key at the end if it is new.
    Value& operator[](const Key& key) {
        if (Value* value = find(key)) return *value;
        return entries_.emplace_back(key, Value{}).second;
    }
    bool erase(const Key& key) {
        // The key is captured by copy, since the argument may refer to an entry that the erasure
        // itself moves or destroys. Duplicates go together.
        return std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    // Order counts: the same pairs inserted in a different order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace oakhallow
