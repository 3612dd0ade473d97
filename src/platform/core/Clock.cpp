/*
 * Converts between points in time, calendar fields, tick counts and text, and tells the current
 * time. Both parsers match a pattern first and leave the calendar check to makeDateTime, so
 * impossible dates come back empty. The source and the offset are state shared by the whole
 * program; localNow goes through utcNow and toLocal and so follows both.
 */
#include "platform/core/Clock.h"

#include <cmath>
#include <ctime>
#include <regex>

#include <fmt/core.h>

namespace oakhallow {
namespace {

namespace chrono = std::chrono;

std::function<DateTime()> source;
std::optional<chrono::minutes> fixedOffset;

constexpr std::size_t longestTimeText = 64;

int number(const std::ssub_match& digits) { return std::stoi(digits.str()); }

}  // namespace

CalendarTime calendarOf(DateTime time) {
    // Floor rounds down before 1970 too, so one second before the epoch is 23:59:59 on 31 December
    // 1969 and not a negative time of day.
    const auto day = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date{day};
    const chrono::hh_mm_ss timeOfDay{time - day};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(timeOfDay.hours().count()),
            .minute = static_cast<int>(timeOfDay.minutes().count()),
            .second = static_cast<int>(timeOfDay.seconds().count()),
            .dayOfWeek = static_cast<int>(chrono::weekday{day}.c_encoding()),
            .dayOfYear = static_cast<int>((day - chrono::sys_days{date.year() / 1 / 1}).count()) + 1};
}

std::optional<DateTime> makeDateTime(const CalendarTime& fields) {
    auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    const auto date = chrono::year{fields.year} / fields.month / fields.day;
    // The ranges are tested on the plain integers, because chrono's month and day types cannot
    // hold every int; date.ok() then refuses days such as 30 February.
    if (!within(fields.year, 1, 9999) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) || !date.ok() ||
        !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59)) {
        return std::nullopt;
    }
    return chrono::sys_days{date} + chrono::hours{fields.hour} + chrono::minutes{fields.minute} +
           chrono::seconds{fields.second};
}

DateTime startOfDay(DateTime time) { return chrono::floor<chrono::days>(time); }

DateTime addSeconds(DateTime time, double seconds) { return time + chrono::microseconds{std::llround(seconds * 1e6)}; }

double secondsBetween(DateTime from, DateTime to) { return chrono::duration<double>(to - from).count(); }

// Ten ticks for each microsecond since the start of year 1, so one second is 10,000,000 ticks.
std::int64_t ticksOf(DateTime time) { return (time - chrono::sys_days{chrono::year{1} / 1 / 1}).count() * 10; }

std::string formatDateTime(DateTime time) {
    const CalendarTime t = calendarOf(time);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour, t.minute, t.second);
}

std::optional<DateTime> parseDateTime(const std::string& text) {
    static const std::regex form(R"((\d\d?)/(\d\d?)/(\d{4}) (\d\d?):(\d\d):(\d\d))");
    std::smatch m;
    if (text.size() > longestTimeText || !std::regex_match(text, m, form)) return std::nullopt;
    // The text has the month first: 3/7/2024 is 7 March.
    return makeDateTime({number(m[3]), number(m[1]), number(m[2]), number(m[4]), number(m[5]), number(m[6])});
}

std::optional<IsoTime> parseIsoTime(const std::string& text) {
    static const std::regex form(R"((\d{4})-(\d\d)-(\d\d)[T ](\d\d):(\d\d):(\d\d)(\.\d+)?(Z|([+-])(\d\d):?(\d\d))?)");
    std::smatch m;
    if (text.size() > longestTimeText || !std::regex_match(text, m, form)) return std::nullopt;
    const auto whole =
        makeDateTime({number(m[1]), number(m[2]), number(m[3]), number(m[4]), number(m[5]), number(m[6])});
    if (!whole) return std::nullopt;

    // The time stays as written; the offset is returned beside it and not applied.
    IsoTime result{addSeconds(*whole, m[7].matched ? std::stod(m[7].str()) : 0), std::nullopt};
    // Group 8 matches signed zones as well as Z, so the sign in group 9 is tested first: -01:30
    // gives -(60 + 30) = -90 minutes. A text without a zone leaves the offset empty.
    if (m[9].matched) {
        result.offset = chrono::minutes{(number(m[10]) * 60 + number(m[11])) * (m[9] == "-" ? -1 : 1)};
    } else if (m[8].matched) {
        result.offset = chrono::minutes{0};
    }
    return result;
}

DateTime Clock::utcNow() {
    return source ? source() : chrono::floor<chrono::microseconds>(chrono::system_clock::now());
}

DateTime Clock::localNow() { return toLocal(utcNow()); }

DateTime Clock::toLocal(DateTime utc) {
    if (fixedOffset) return utc + *fixedOffset;
    const std::time_t seconds = chrono::floor<chrono::seconds>(utc).time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the system zone's distance from UTC in seconds at that moment, daylight saving
    // included. Adding it to utc keeps the fraction that the floor to seconds drops.
    return utc + chrono::seconds{local.tm_gmtoff};
}

// An empty function brings back the system clock.
void Clock::setSource(std::function<DateTime()> utcSource) { source = std::move(utcSource); }

void Clock::setUtcOffset(chrono::minutes offset) { fixedOffset = offset; }

}  // namespace oakhallow
