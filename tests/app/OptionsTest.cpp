#include <filesystem>

#include "app/Options.h"
#include "platform/storage/Files.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

std::optional<int> exitCodeOf(const ExitCode& exit) { return exit.value; }
std::optional<int> exitCodeOf(const Options& /*options*/) { return std::nullopt; }

/// What both programs say to these arguments, and the code they end with; none when they would start.
std::vector<std::pair<std::string, std::optional<int>>> answers(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "program");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    const int argc = static_cast<int>(argv.size());

    std::vector<std::pair<std::string, std::optional<int>>> said;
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
    writeFileAtomically(scratch + "/file", "");
    const std::pair<std::string, std::string> folders[] = {
        {scratch + "/file", "--data-dir: " + scratch + "/file is a file, not a folder\n"},
        {scratch + "/file/below",
         "--data-dir: the folder " + scratch + "/file/below cannot be made: Not a directory\n"},
        {"/proc", "--data-dir: nothing can be written in /proc: "},
    };
    for (const auto& [folder, sentence] : folders) {
        for (const auto& [said, code] : answers({"--data-dir", folder})) {
            EXPECT_EQ(code, 2) << folder;
            EXPECT_TRUE(said.starts_with(sentence)) << said;
            EXPECT_NE(said.find("\nusage: "), std::string::npos) << said;
        }
    }

    const std::string fresh = scratch + "/new/folder";
    for (const auto& [said, code] : answers({"--data-dir", fresh, "--store", "pending", "--offline"})) {
        EXPECT_EQ(code, std::nullopt) << said;
    }
    EXPECT_TRUE(std::filesystem::is_empty(fresh));
    for (const auto& [said, code] : answers({"--data-dir", fresh, "--videos", "some"})) {
        EXPECT_EQ(said.substr(0, said.find('\n')), "--videos: expected one of no-fill, rewarded, unfinished");
    }
}

}  // namespace
}  // namespace oakhallow
