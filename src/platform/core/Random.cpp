/*
 * Implements a small seeded generator and the shared instance behind the Random functions. A
 * second generator, reseeds, supplies the seeds for the shared one, so reseeding does not depend
 * on how many draws the game has made. In a repeatable run the clock is left out and beginLevel
 * restarts both generators.
 */
#include "platform/core/Random.h"

#include "platform/core/Clock.h"

namespace oakhallow {
namespace {

/// SplitMix64's finaliser: neighbouring inputs give unrelated outputs.
std::uint64_t scramble(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

RandomGenerator shared;
RandomGenerator reseeds;  ///< Keeps two reseeds within one tick of the clock apart.
std::uint64_t runSeed = 0;
bool repeatableRun = false;

}  // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) : state_(scramble(seed)) {}

// The step is odd, so the state passes through all 2^64 values before it repeats.
std::uint64_t RandomGenerator::bits() { return scramble(state_ += 0x9e3779b97f4a7c15); }

int RandomGenerator::range(int min, int max) {
    // Drawn before the range is checked, so an empty range uses up one draw like any other.
    const std::uint64_t draw = bits() >> 32;
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales a 32-bit fraction: for range(0, 10) a draw of 2^31 gives 5. The draw stays below
    // 2^32, so max is not reached.
    return static_cast<int>(min + static_cast<std::int64_t>((draw * span) >> 32));
}

float RandomGenerator::range(float min, float max) { return min + (max - min) * value(); }

// A float holds 24 bits exactly; dividing by the largest such number lets the result reach 1.
float RandomGenerator::value() { return static_cast<float>(bits() >> 40) / 0xffffff; }

Vec2 RandomGenerator::insideUnitCircle() {
    // The square root spreads points evenly over the area; a plain radius would crowd them at the
    // centre.
    const float radius = std::sqrt(value());
    return directionOf(range(0.0f, 360.0f)) * radius;
}

void Random::seed(int seed) { shared = RandomGenerator(static_cast<std::uint32_t>(seed)); }

void Random::reseedFromClock() {
    const std::uint64_t ticks = repeatableRun ? 0 : static_cast<std::uint64_t>(ticksOf(Clock::utcNow()));
    shared = RandomGenerator(reseeds.bits() + ticks);
}

void Random::setRunSeed(std::uint64_t seed, bool repeatable) {
    runSeed = seed;
    repeatableRun = repeatable;
    reseeds = RandomGenerator(seed);
    shared = RandomGenerator(reseeds.bits());
}

void Random::beginLevel(std::uint64_t level) {
    if (!repeatableRun) return;
    // Scrambling the level first sets the seeds of neighbouring levels far apart.
    reseeds = RandomGenerator(runSeed ^ scramble(level));
    shared = RandomGenerator(reseeds.bits());
}

int Random::range(int min, int max) { return shared.range(min, max); }
float Random::range(float min, float max) { return shared.range(min, max); }
float Random::value() { return shared.value(); }
Vec2 Random::insideUnitCircle() { return shared.insideUnitCircle(); }

}  // namespace oakhallow
