#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <fmt/core.h>

namespace oakhallow {

enum class LogLevel { Info, Warning, Error, Exception };

/// Writes one line, as "[info] text". Any thread may log.
void logLine(LogLevel level, std::string_view text);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// How the log spells a flag.
constexpr const char* trueOrFalse(bool flag) { return flag ? "True" : "False"; }

/// Sends the log to a file from now on. Until then, or if the file cannot be written, problems go to standard error.
void openLogFile(const std::string& path);

/// Shows every line to `observer` for as long as this object lives.
class LogTap {
public:
    using Observer = std::function<void(LogLevel, const std::string& line)>;

    explicit LogTap(Observer observer);
    ~LogTap();
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;

private:
    Observer observer_;
};

/// A type's name as it stands in the source, for log lines.
std::string typeName(const std::type_info& type);

}  // namespace oakhallow
