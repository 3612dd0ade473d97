#pragma once

#include <algorithm>
#include <iterator>

namespace oakhallow {

/// A list's length as the signed number that game rules count with.
template <class List>
int countOf(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Takes out the first entry equal to `value`; false if there is none.
template <class List, class Value>
bool removeFirst(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace oakhallow
