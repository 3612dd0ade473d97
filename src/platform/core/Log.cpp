/*
 * Delivers formatted lines to a log file, standard error and registered observers. logLine is the
 * path all lines take; openLogFile and LogTap only change the destinations it finds in one shared
 * state. That state's mutex is held for the whole delivery, so lines from different threads keep
 * one order across the destinations.
 */
#include "platform/core/Log.h"

#include <cxxabi.h>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace oakhallow {
namespace {

constexpr std::size_t maxFileBytes = std::size_t{16} << 20;

struct LogState {
    // Recursive because openLogFile logs its own failure while it already holds the lock.
    std::recursive_mutex mutex;
    std::unique_ptr<spdlog::logger> file;
    std::vector<const LogTap::Observer*> observers;
};

LogState& state() {
    static auto* state = new LogState;  // Never freed: destructors of statics may still log.
    return *state;
}

const char* nameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "";
}

}  // namespace

void logLine(LogLevel level, std::string_view text) {
    const std::string line = fmt::format("[{}] {}", nameOf(level), text);
    const std::scoped_lock lock(state().mutex);
    if (state().file) state().file->info(line);
    // Relies on the order of LogLevel: with a file open, Error and Exception still reach standard
    // error; without one, Warning does too.
    if (level >= (state().file ? LogLevel::Error : LogLevel::Warning)) std::fprintf(stderr, "%s\n", line.c_str());
    for (const auto* observer : state().observers) (*observer)(level, line);
}

void openLogFile(const std::string& path) {
    const std::scoped_lock lock(state().mutex);
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, maxFileBytes, 0, true);
        // With no backups kept, the file is emptied on opening and again when a line would take it
        // past maxFileBytes.
        state().file = std::make_unique<spdlog::logger>("", sink);
        state().file->set_pattern("%H:%M:%S.%e %v");
        // logLine writes at info whatever the line's own level, so this flushes after each line.
        state().file->flush_on(spdlog::level::info);
        state().file->set_error_handler([](const std::string&) {});  // A full disk only costs the log.
    } catch (const spdlog::spdlog_ex& error) {
        logWarning("Playing without a log file: {}", error.what());
    }
}

LogTap::LogTap(Observer observer) : observer_(std::move(observer)) {
    const std::scoped_lock lock(state().mutex);
    // The list holds the address of a member, which is why a tap cannot be copied.
    state().observers.push_back(&observer_);
}

LogTap::~LogTap() {
    // Waits out a delivery on another thread, so observer_ is not destroyed while that thread is
    // calling it.
    const std::scoped_lock lock(state().mutex);
    std::erase(state().observers, &observer_);
}

std::string typeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    constexpr std::string_view prefix = "oakhallow::";
    // Strips one leading namespace and one trailing star: "oakhallow::Curve*" becomes "Curve".
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
    if (name.ends_with('*')) name.pop_back();
    return name;
}

}  // namespace oakhallow
