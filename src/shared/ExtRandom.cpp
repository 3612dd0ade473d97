/*
 * Reseeds the shared generator in two passes: clock and calendar give a first seed, and draws made
 * from it go into the second.
 */
#include "shared/ExtRandom.h"

#include "platform/core/Clock.h"
#include "platform/scene/Time.h"

namespace oakhallow {
namespace {

// Cutting the fraction first leaves rounding nothing to do: 2.7 gives 2 and -2.7 gives -2.
int truncated(float value) { return roundToInt(std::trunc(value)); }

/// Seeds with the size of a sum that is allowed to wrap round in 32 bits.
void seedWithMagnitude(std::int64_t value) {
    // Widened again before `abs`, because -2147483648 has no positive counterpart in 32 bits.
    Random::seed(static_cast<int>(std::abs(std::int64_t{static_cast<std::int32_t>(value)})));
}

}  // namespace

void ExtRandom::RandomizeSeed() {
    const CalendarTime today = calendarOf(Clock::localNow());
    const std::int64_t dividend = ticksOf(Clock::localNow()) % 2147483648 - truncated(Time::realNow() + 2000);
    const int divisor = today.day - today.dayOfWeek * today.dayOfYear;
    // The divisor can be zero, as in 15 - 1 * 15.
    seedWithMagnitude(divisor == 0 ? 0 : dividend / divisor);

    const float scaledTicks = Random::value() * static_cast<float>(ticksOf(Clock::localNow()));
    const auto coin = static_cast<float>(Random::range(0, 2));
    const float scaledSeconds = Random::value() * Time::realNow();
    const float factor = Random::range(1.0f, 3.0f);
    seedWithMagnitude(std::int64_t{truncated(scaledTicks * coin + scaledSeconds * factor)} + 1);
}

}  // namespace oakhallow
