/*
 * Turns the command lines of the game and of its driver into filled option structs, or into an
 * exit code when the program should end at once. Both public parse functions build a CLI11 app
 * whose options write through references into a local struct; the shared parse then runs the app
 * and copies that struct out. An option that is not given leaves its default alone. A value that a
 * callback or a check turns down becomes a ParseError, which ends in a message, a usage line on
 * standard error and code 2.
 */
#include "app/Options.h"

#include <charconv>
#include <iostream>
#include <limits>
#include <map>
#include <regex>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "platform/core/Clock.h"
#include "platform/storage/Files.h"

namespace oakhallow {
namespace {

// The error text in readSize repeats both limits, and its pattern takes at most four digits, so a
// change here has to reach them too.
constexpr int smallestSide = 200;
constexpr int largestSide = 8192;
constexpr const char* standInUsage = "[--consent ANSWER] [--videos ANSWER] [--store ANSWER] [--offline]";

// The pattern has to match the whole text, and its four digits at most keep stoi from overflowing.
// The limits hold for either orientation: 720x1280 passes just as 1280x720 does, while 1280x100
// fails on its shorter side and 9000x720 on its longer one. A rejected size is already in options
// by then, but the error keeps parse from returning them.
void readSize(const std::string& text, Options& options) {
    std::smatch sides;
    if (std::regex_match(text, sides, std::regex(R"((\d{1,4})x(\d{1,4}))"))) {
        options.width = std::stoi(sides[1]);
        options.height = std::stoi(sides[2]);
        const auto [shorter, longer] = std::minmax(options.width, options.height);
        if (shorter >= smallestSide && longer <= largestSide) return;
    }
    throw CLI::ValidationError("--size", "expected WxH with sides of 200 to 8192 pixels, such as 1280x720");
}

// The callback runs during the parse, after this function has returned. It therefore copies the
// name and the limits, and number, which it holds by reference, has to live until the parse is
// over.
template <class Number>
CLI::Option* addNumber(CLI::App& app, const std::string& name, Number& number, Number lowest, Number highest,
                       const std::string& description) {
    return app
        .add_option_function<std::string>(
            name,
            [=, &number](const std::string& text) {
                Number value{};
                const char* end = text.data() + text.size();
                const auto read = std::from_chars(text.data(), end, value);
                // from_chars skips no leading space or plus sign, reports overflow through ec, and
                // stops at the first character that does not fit, so 12x leaves ptr short of end.
                // Until all four tests pass, number keeps its old value.
                if (read.ec != std::errc{} || read.ptr != end || value < lowest || value > highest) {
                    throw CLI::ValidationError(name,
                                               fmt::format("expected a whole number from {} to {}", lowest, highest));
                }
                number = value;
            },
            description)
        ->option_text("N");
}

// The map sorts its keys, so the help and the error list the answers alphabetically, such as
// "no-fill, rewarded, unfinished", whatever order the caller wrote them in. The text has to match
// a key exactly, case included.
template <class Answer>
void addAnswer(CLI::App& app, const std::string& name, Answer& answer, std::map<std::string, Answer> answers,
               const std::string& description) {
    std::string names;
    for (const auto& entry : answers) names += (names.empty() ? "" : ", ") + entry.first;
    app.add_option_function<std::string>(
           name,
           [=, &answer](const std::string& text) {
               const auto found = answers.find(text);
               if (found == answers.end()) throw CLI::ValidationError(name, "expected one of " + names);
               answer = found->second;
           },
           description + ": " + names)
        ->option_text("ANSWER");
}

void addStandInOptions(CLI::App& app, StandInAnswers& answers) {
    using Consent = StandInAnswers::Consent;
    using Store = StandInAnswers::Store;
    using Videos = StandInAnswers::Videos;
    addAnswer(app, "--consent", answers.consent,
              {{"not-required", Consent::NotRequired},
               {"given", Consent::Given},
               {"refused", Consent::Refused},
               {"update-fails", Consent::UpdateFails},
               {"form-fails", Consent::FormFails}},
              "The privacy consent");
    addAnswer(app, "--videos", answers.videos,
              {{"rewarded", Videos::Rewarded}, {"unfinished", Videos::Unfinished}, {"no-fill", Videos::NoFill}},
              "Rewarded videos");
    addAnswer(app, "--store", answers.store,
              {{"works", Store::Works},
               {"unavailable", Store::Unavailable},
               {"declined", Store::Declined},
               {"pending", Store::Pending}},
              "Purchases");
    app.add_flag_function(
        "--offline", [&answers](std::int64_t) { answers.online = false; }, "No internet: no web time, no cloud upload");
}

void addCommonOptions(CLI::App& app, Options& options) {
    // CLI11 takes an empty string from a check as a pass and any other as the error message.
    app.add_option("--data-dir", options.dataDir, "Folder for the save file, castle pictures and the log")
        ->check([](const std::string& folder) { return whyFolderIsUnusable(folder).value_or(""); });
    app.add_option_function<std::string>(
        "--size", [&options](const std::string& text) { readSize(text, options); }, "Screen size, as WxH");
    app.add_option("--cloud-dir", options.cloudDir, "Folder that stands in for the cloud save");
    app.add_option("--time-origin", options.timeOrigin, "Server that stands in for the web's time services")
        ->check([](const std::string& url) {
            return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http(s) address";
        });
    addStandInOptions(app, options.standIns);
}

// options has to be the very object that the app's callbacks write to. It is copied into the
// result only after the parse has filled it in.
template <class Parsed>
std::variant<Parsed, ExitCode> parse(CLI::App& app, const Parsed& options, const char* usage, int argc,
                                     const char* const* argv) {
    try {
        app.parse(argc, argv);
        return options;
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp is itself a kind of ParseError, so its handler has to come first. exit
        // prints the help and gives 0.
        return ExitCode{app.exit(help)};
    } catch (const CLI::ParseError& error) {
        std::cerr << error.what() << "\nusage: " << usage << '\n';
        return ExitCode{2};
    }
}

}  // namespace

CLI::Option* addWholeNumber(CLI::App& app, const std::string& name, int& number, int lowest, int highest,
                            const std::string& description) {
    return addNumber(app, name, number, lowest, highest, description);
}

CLI::Option* addWholeNumber(CLI::App& app, const std::string& name, std::uint64_t& number, std::uint64_t lowest,
                            std::uint64_t highest, const std::string& description) {
    return addNumber(app, name, number, lowest, highest, description);
}

std::variant<WindowOptions, ExitCode> parseWindowOptions(int argc, const char* const* argv) {
    WindowOptions options;
    CLI::App app("Oakhallow: build a castle and defend it.", "oakhallow");
    addCommonOptions(app, options);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    // Usage lines are written by hand, so a new option has to be added here as well; the help
    // finds it by itself.
    const std::string usage =
        fmt::format("oakhallow [--data-dir DIR] [--size WxH] [--fullscreen] [--cloud-dir DIR] [--time-origin URL] {}",
                    standInUsage);
    return parse(app, options, usage.c_str(), argc, argv);
}

std::variant<DriveOptions, ExitCode> parseDriveOptions(int argc, const char* const* argv, const DriveProgram& program) {
    DriveOptions options;
    CLI::App app(program.description, program.name);
    // CLI11 throws when a name is added twice, so a program's own options must not reuse one of
    // the driver's, such as --seed. An empty function is skipped, as calling it would throw.
    if (program.options) program.options(app);
    addCommonOptions(app, options);
    // The game can fall back on the preference folder, but a driver run has to name its folder.
    // The lookup needs addCommonOptions to have run.
    app.get_option("--data-dir")->required();
    addWholeNumber(app, "--seed", options.seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max(),
                   "Seed of the random generator");
    app.add_option("--clock", options.clock, "The device's UTC time at the start")->check([](const std::string& text) {
        return parseIsoTime(text) ? "" : "expected a time such as 2026-03-05T10:00:00.4";
    });
    app.add_flag("--sandbox", options.sandbox, "Start the developers' sandbox");
    const std::string usage = fmt::format(
        "{}{} --data-dir DIR [--size WxH] [--seed N] [--clock TIME] [--cloud-dir DIR] [--time-origin URL] "
        "[--sandbox] {}",
        program.name, program.usage.empty() ? "" : " " + program.usage, standInUsage);
    return parse(app, options, usage.c_str(), argc, argv);
}

}  // namespace oakhallow
