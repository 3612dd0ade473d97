#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "platform/services/StandIns.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace oakhallow {

/// What the game and the driver are both told.
struct Options {
    std::string dataDir;  ///< Empty for the user's preference folder.
    int width = 1280;
    int height = 720;
    std::string cloudDir;    ///< Empty when the player is not signed in.
    std::string timeOrigin;  ///< Replaces the origins of all time services.
    StandInAnswers standIns;
};

struct WindowOptions : Options {
    bool fullscreen = false;
};

struct DriveOptions : Options {
    std::uint64_t seed = 1;
    std::string clock = "2026-03-05T10:00:00.4";  ///< The device's UTC time at the start.
    bool sandbox = false;
};

/// The program should end with this code; the help or the usage line has been printed.
struct ExitCode {
    int value;
};

/// A program that runs the driver and takes options of its own besides the driver's, in any order among them.
struct DriveProgram {
    std::string name = "oakhallow-drive";
    std::string description = "Plays Oakhallow from commands on standard input.";
    std::string usage;                       ///< Its own options, for the usage line.
    std::function<void(CLI::App&)> options;  ///< Adds them; each lists itself in the help.
};

/// Adds an option that takes a decimal whole number from `lowest` to `highest`, and says that range to any other.
CLI::Option* addWholeNumber(CLI::App& app, const std::string& name, int& number, int lowest, int highest,
                            const std::string& description);
CLI::Option* addWholeNumber(CLI::App& app, const std::string& name, std::uint64_t& number, std::uint64_t lowest,
                            std::uint64_t highest, const std::string& description);

std::variant<WindowOptions, ExitCode> parseWindowOptions(int argc, const char* const* argv);
std::variant<DriveOptions, ExitCode> parseDriveOptions(int argc, const char* const* argv,
                                                       const DriveProgram& program = {});

}  // namespace oakhallow
