#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace oakhallow {

/// A value over time, given by keys in rising order. Outside its keys it holds the first or last value.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// The curve's slope at this key. Without one, the curve heads straight for the neighbouring keys.
        std::optional<float> slope = std::nullopt;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    /// An empty curve is 0 everywhere.
    float evaluate(float time) const;
    Key lastKey() const { return keys.empty() ? Key{} : keys.back(); }
    bool empty() const { return keys.empty(); }

    std::vector<Key> keys;
};

}  // namespace oakhallow
