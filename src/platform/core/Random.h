#pragma once

#include <cstdint>
#include <stdexcept>

#include "platform/core/Math.h"

namespace oakhallow {

/// A seeded generator that gives the same draws on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0);

    std::uint64_t bits();
    /// A whole number in [min, max); `min` when that range is empty.
    int range(int min, int max);
    /// A number in [min, max].
    float range(float min, float max);
    /// A number in [0, 1].
    float value();
    Vec2 insideUnitCircle();

private:
    std::uint64_t state_;
};

/// The one generator that all game logic shares. Drawing code keeps its own, so that a picture never changes a run.
namespace Random {

void seed(int seed);
/// Ends a stretch of repeatable draws: the next ones follow from the clock and the run's seed.
void reseedFromClock();
/// Set once at start-up. A repeatable run leaves the clock out of its reseeds, so that the same seed and the same
/// touches give the same game.
void setRunSeed(std::uint64_t seed, bool repeatable = false);
/// A level begins. In a repeatable run its draws then follow from the run's seed and `level` alone, so that how long
/// the menus before it took, or what they drew, changes nothing in it. Otherwise nothing changes.
void beginLevel(std::uint64_t level);

int range(int min, int max);
float range(float min, float max);
float value();
Vec2 insideUnitCircle();

/// One element of a list, which must not be empty.
template <class List>
auto pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("picked from an empty list");
    return std::begin(list)[range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
}  // namespace oakhallow
