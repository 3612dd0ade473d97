/*
 * Gives command lines to the parsers of the game window, the driver and the balance run, and
 * checks what they print and return. A parser returns either an `ExitCode` or the parsed options,
 * and the tests treat the second as "would start". A refusal is expected on standard error with
 * code 2, its reason on the first line; help is expected on standard output with code 0. Real
 * scratch folders serve as data folders, since parsing also checks and makes them.
 */
#include <filesystem>

#include <fmt/ranges.h>

#include "app/Options.h"
#include "balance/BalanceOptions.h"
#include "platform/storage/Files.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

// One overload for each alternative of the parsers' result, so that `std::visit` can turn either
// into an optional code.
std::optional<int> exitCodeOf(const ExitCode& exit) { return exit.value; }
std::optional<int> exitCodeOf(const Options& /*options*/) { return std::nullopt; }

/// What both programs say to these arguments, and the code they end with; none when they would start.
std::vector<std::pair<std::string, std::optional<int>>> answers(std::vector<std::string> arguments) {
    // Parsers expect the program's name at index 0. It is inserted before the pointers below are
    // taken, because changing the vector afterwards could leave them dangling.
    arguments.insert(arguments.begin(), "program");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    const int argc = static_cast<int>(argv.size());

    std::vector<std::pair<std::string, std::optional<int>>> said;
    // The window program answers first and the driver second. Each parse has its own capture, so
    // the two texts do not mix.
    for (int program = 0; program < 2; ++program) {
        testing::internal::CaptureStderr();
        const std::optional<int> code = program == 0 ? std::visit([](const auto& parsed) { return exitCodeOf(parsed); },
                                                                  parseWindowOptions(argc, argv.data()))
                                                     : std::visit([](const auto& parsed) { return exitCodeOf(parsed); },
                                                                  parseDriveOptions(argc, argv.data()));
        said.emplace_back(testing::internal::GetCapturedStderr(), code);
    }
    return said;
}

TEST(Options, AFolderThatCannotHoldTheGameIsRefusedInOneSentence) {
    const std::string scratch = scratchFolder();
    // An empty file stands where a folder is asked for. It serves both cases: as the folder
    // itself, and as the parent of one, where making the folder fails.
    writeFileAtomically(scratch + "/file", "");
    const std::pair<std::string, std::string> folders[] = {
        {scratch + "/file", "--data-dir: " + scratch + "/file is a file, not a folder\n"},
        {scratch + "/file/below",
         "--data-dir: the folder " + scratch + "/file/below cannot be made: Not a directory\n"},
    };
    for (const auto& [folder, sentence] : folders) {
        for (const auto& [said, code] : answers({"--data-dir", folder})) {
            EXPECT_EQ(code, 2) << folder;
            // The reason must come first and the usage must follow on a line of its own, hence the
            // line break in the search.
            EXPECT_TRUE(said.starts_with(sentence)) << said;
            EXPECT_NE(said.find("\nusage: "), std::string::npos) << said;
        }
    }

    // One that takes nothing is played in without saving, as one that turns read-only in play.
    const std::string fresh = scratch + "/new/folder";
    // The first folder does not exist yet and has a missing parent; the second exists but takes no
    // new files. Both must let the programs start.
    for (const std::string& folder : {fresh, std::string("/proc")}) {
        for (const auto& [said, code] : answers({"--data-dir", folder, "--store", "pending", "--offline"})) {
            EXPECT_EQ(code, std::nullopt) << said;
        }
    }
    // `is_empty` throws for a missing folder, so this checks two things: parsing made the folder,
    // and it left no trial file in it.
    EXPECT_TRUE(std::filesystem::is_empty(fresh));
    for (const auto& [said, code] : answers({"--data-dir", fresh, "--videos", "some"})) {
        // The folder is a good one here, so the complaint can only be about the value of
        // `--videos`. Only the first line is compared, as the usage follows it.
        EXPECT_EQ(said.substr(0, said.find('\n')), "--videos: expected one of no-fill, rewarded, unfinished");
    }
}

TEST(Options, ANumberOutOfRangeIsRefusedWithTheRangeInOneSentence) {
    const std::string folder = scratchFolder();
    enum Program { Game, Driver, Balance };
    struct Case {
        Program program;
        std::vector<std::string> arguments;
        std::string sentence;  ///< The first line said; none when the program would start.
    };
    // The upper limit is 2^64 - 1, the largest value of a 64-bit unsigned number.
    const std::string seeds = "--seed: expected a whole number from 0 to 18446744073709551615";
    const std::string worlds = "--worlds: expected a whole number from 1 to 9999";
    const std::string sizes = "--size: expected WxH with sides of 200 to 8192 pixels, such as 1280x720";
    // The cases try both limits, the values just outside them, and texts that a lenient parser
    // would let through. 18446744073709551616 is 2^64 and would wrap to 0 in 64 bits, -1 would
    // wrap to the largest seed, and 1.5 or 0x10 would pass if reading stopped at the first odd
    // character. 200x8192 puts one side at each limit at once.
    const Case cases[] = {
        {Driver, {"--seed", "-1"}, seeds},
        {Driver, {"--seed", "18446744073709551616"}, seeds},
        {Driver, {"--seed", "99999999999999999999999"}, seeds},
        {Driver, {"--seed", "seven"}, seeds},
        {Driver, {"--seed", "1.5"}, seeds},
        {Driver, {"--seed", "0x10"}, seeds},
        {Driver, {"--seed", "+3"}, seeds},
        {Driver, {"--seed", "0"}, ""},
        {Driver, {"--seed", "18446744073709551615"}, ""},
        {Balance, {"--seed", "-2", "--slow"}, seeds},
        {Balance, {"--worlds", "0"}, worlds},
        {Balance, {"--worlds", "-1"}, worlds},
        {Balance, {"--worlds", "10000"}, worlds},
        {Balance, {"--worlds", "99999999999"}, worlds},
        {Balance, {"--worlds", "2.5"}, worlds},
        {Balance, {"--worlds", "many"}, worlds},
        {Balance, {"--worlds", "1"}, ""},
        {Balance, {"--worlds", "9999"}, ""},
        {Game, {"--size", "199x720"}, sizes},
        {Game, {"--size", "1280x9000"}, sizes},
        {Game, {"--size", "-1280x720"}, sizes},
        {Game, {"--size", "200x8192"}, ""},
        {Driver, {"--size", "1280x0"}, sizes},
        {Balance, {"--size", "12800x720"}, sizes},
    };
    for (const auto& [program, arguments, sentence] : cases) {
        // Each case gets a usable data folder, so that the option under test is the only thing to
        // complain about.
        std::vector<const char*> argv = {"program", "--data-dir", folder.c_str()};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        const int argc = static_cast<int>(argv.size());
        testing::internal::CaptureStderr();
        // Generic because the three parsers return different variants. A null pointer from
        // `get_if` means that options were returned, so there is no code.
        const auto codeOf = [](const auto& parsed) {
            const auto* exit = std::get_if<ExitCode>(&parsed);
            return exit ? std::optional(exit->value) : std::nullopt;
        };
        const std::optional<int> code = program == Game     ? codeOf(parseWindowOptions(argc, argv.data()))
                                        : program == Driver ? codeOf(parseDriveOptions(argc, argv.data()))
                                                            : codeOf(parseBalanceOptions(argc, argv.data()));
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string name = fmt::format("{} {}", static_cast<int>(program), fmt::join(arguments, " "));
        // When nothing was printed, `find` returns `npos` and the whole empty text is compared,
        // which matches the empty sentence of an accepted case.
        EXPECT_EQ(said.substr(0, said.find('\n')), sentence) << name;
        // The expected code follows from the sentence: none for an empty one, otherwise 2.
        EXPECT_EQ(code, sentence.empty() ? std::nullopt : std::optional(2)) << name;
    }
}

TEST(Options, TheBalanceRunTakesItsOwnOptionsAmongTheDriversInAnyOrderAndListsThemAll) {
    const std::string folder = scratchFolder();
    struct Case {
        std::vector<std::string> arguments;
        int code = -1;  ///< None when it would start.
        // Does nothing by default, so that refused cases can leave it out.
        std::function<void(const BalanceOptions&)> check = [](const BalanceOptions&) {};
    };
    // Builds the check for a slow run with the given seed. The seed is captured by value because
    // the check outlives this call. The command lines that use it name neither tries, shops nor
    // last world, so it also pins what holds then: 5 tries, shops on, last world 3.
    const auto slow = [](std::uint64_t seed) {
        return [seed](const BalanceOptions& run) {
            EXPECT_EQ(run.drive.seed, seed);
            EXPECT_EQ(run.habits.thinkingTime, slowThinking);
            EXPECT_EQ(run.habits.mostTries, 5);
            EXPECT_TRUE(run.habits.shops);
            EXPECT_EQ(run.lastWorld, 3);
        };
    };
    // The first two cases swap the order of an own option and a shared one, and the third mixes
    // several of both kinds. Of the refused ones, `--worlds` at the end lacks its value, and
    // `--slower` must not be taken for `--slow`.
    const Case cases[] = {
        {{"--seed", "1", "--slow"}, -1, slow(1)},
        {{"--slow", "--seed", "7"}, -1, slow(7)},
        {{"--worlds", "2", "--sandbox", "--no-upgrades", "--size", "1024x768", "--weak-castle"},
         -1,
         [](const BalanceOptions& run) {
             EXPECT_EQ(run.lastWorld, 2);
             EXPECT_FALSE(run.habits.shops);
             EXPECT_TRUE(run.weakCastle);
             EXPECT_EQ(run.habits.mostTries, 5);
             EXPECT_EQ(run.habits.thinkingTime, quickThinking);
             EXPECT_TRUE(run.drive.sandbox);
             EXPECT_EQ(run.drive.width, 1024);
         }},
        {{"--worlds", "0"}, 2},
        {{"--worlds", "many"}, 2},
        {{"--seed", "1", "--worlds"}, 2},
        {{"--slower"}, 2},
    };
    for (const auto& [arguments, code, check] : cases) {
        std::vector<const char*> argv = {"oakhallow-balance", "--data-dir", folder.c_str()};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        testing::internal::CaptureStderr();
        const auto parsed = parseBalanceOptions(static_cast<int>(argv.size()), argv.data());
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string name = fmt::format("{}", fmt::join(arguments, " "));
        // A case that should start but is refused fails on the code, as -1 is expected there. A
        // case that should be refused but starts fails in the other branch.
        if (const auto* exit = std::get_if<ExitCode>(&parsed)) {
            EXPECT_EQ(exit->value, code) << name << ": " << said;
            EXPECT_NE(said.find("usage: oakhallow-balance [--no-upgrades]"), std::string::npos) << said;
        } else {
            EXPECT_EQ(code, -1) << name;
            check(std::get<BalanceOptions>(parsed));
        }
    }

    // Help is asked for with no other option, and it is captured from standard output, where the
    // refusals above used standard error.
    const char* help[] = {"oakhallow-balance", "--help"};
    testing::internal::CaptureStdout();
    const auto parsed = parseBalanceOptions(2, help);
    const std::string listed = testing::internal::GetCapturedStdout();
    // Stops the test here if options came back, because the `std::get` below would throw.
    ASSERT_TRUE(std::holds_alternative<ExitCode>(parsed));
    EXPECT_EQ(std::get<ExitCode>(parsed).value, 0);
    // The list must hold the balance run's own options as well as shared ones such as `--seed` and
    // `--data-dir`.
    for (const char* option : {"--no-upgrades", "--slow", "--worlds N", "--weak-castle", "--seed", "--data-dir"}) {
        EXPECT_NE(listed.find(option), std::string::npos) << option << " in\n" << listed;
    }
    EXPECT_TRUE(listed.starts_with("Lets the bot play worlds")) << listed;
}

}  // namespace
}  // namespace oakhallow
