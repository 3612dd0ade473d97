#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace oakhallow {

/// A wall-clock reading. It carries no zone: whoever holds one knows whether it is local or UTC.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

struct CalendarTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 0;  ///< 0 is Sunday. Read only.
    int dayOfYear = 0;  ///< From 1. Read only.
};

CalendarTime calendarOf(DateTime time);
/// Nothing for a date or a time of day that does not exist.
std::optional<DateTime> makeDateTime(const CalendarTime& fields);
DateTime startOfDay(DateTime time);
DateTime addSeconds(DateTime time, double seconds);
/// Negative when `to` lies before `from`.
double secondsBetween(DateTime from, DateTime to);
/// Units of 100 ns since the start of the year 1.
std::int64_t ticksOf(DateTime time);

/// As "03/05/2026 10:00:00", month first.
std::string formatDateTime(DateTime time);
std::optional<DateTime> parseDateTime(const std::string& text);

struct IsoTime {
    DateTime wallTime;
    std::optional<std::chrono::minutes> offset;  ///< From UTC, if the text names one.
};
/// Reads "2026-03-05T10:00:00", with an optional fraction and an optional "Z" or "+01:00".
std::optional<IsoTime> parseIsoTime(const std::string& text);

/// The device's clock.
namespace Clock {

DateTime utcNow();
DateTime localNow();
DateTime toLocal(DateTime utc);

/// Replaces the system's clock, for the driver and for tests.
void setSource(std::function<DateTime()> utcSource);
/// Replaces the system's time zone with a fixed one.
void setUtcOffset(std::chrono::minutes offset);

}  // namespace Clock
}  // namespace oakhallow
