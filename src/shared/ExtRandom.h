#pragma once

#include <array>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/core/Lists.h"
#include "platform/core/Random.h"

/// Chances and picks, all drawn from the shared generator.
namespace oakhallow::ExtRandom {

/// True in `nProbabilityFactor` out of `nProbabilitySpace` cases.
inline bool Chance(int nProbabilityFactor, int nProbabilitySpace) {
    return Random::range(0, nProbabilitySpace) < nProbabilityFactor;
}

/// A fair coin.
inline bool SplitChance() { return Chance(1, 2); }

/// One element of an array or a list, which must not be empty.
template <class List>
auto Choice(const List& list) {
    return Random::pick(list);
}

/// One element, each as likely as its weight says; the first if all weigh nothing.
template <class List>
auto WeightedChoice(const List& list, const std::vector<int>& nWeights) {
    int total = 0;
    for (std::size_t i = 0; i < list.size(); ++i) total += nWeights.at(i);
    int draw = Random::range(0, total);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (draw < nWeights[i]) return list[i];
        draw -= nWeights[i];
    }
    return list.at(0);
}

/// Draws the elements out of `list` one by one, which leaves it empty.
template <class T>
std::vector<T> Shuffle(std::vector<T>& list) {
    std::vector<T> shuffled;
    while (!list.empty()) {
        const auto drawn = list.begin() + Random::range(0, countOf(list));
        shuffled.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return shuffled;
}

/// A copy of `array` in random order.
template <class T, std::size_t Size>
std::array<T, Size> Shuffle(std::array<T, Size> array) {
    std::vector<T> list(array.begin(), array.end());
    std::ranges::move(Shuffle(list), array.begin());
    return array;
}

/// Seeds the shared generator from the clock and the calendar.
void RandomizeSeed();

}  // namespace oakhallow::ExtRandom
