/*
 * Supplies the test program's main() and the helpers for frames, log lines and scratch folders. A
 * tap passes each logged line to record(), and a listener shuts the game down and clears the lines
 * and folders after each test.
 */
#include <unistd.h>
#include <filesystem>
#include <mutex>

#include "platform/core/Assets.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

std::mutex linesMutex;  ///< Services log from their own threads.
std::vector<std::string> lines;
int exceptionsStillExpected = 0;

std::filesystem::path scratchRoot() {
    // The process id keeps test programs that run side by side out of each other's folders.
    static const auto root = std::filesystem::temp_directory_path() / fmt::format("oakhallow-test-{}", getpid());
    return root;
}

void record(LogLevel level, const std::string& line) {
    const std::scoped_lock lock(linesMutex);
    lines.push_back(line);
    // With one exception expected, the first brings the count to 0 and passes; a second brings it
    // to -1 and fails the test.
    if (level == LogLevel::Exception && --exceptionsStillExpected < 0) ADD_FAILURE() << line;
}

class CleanUp : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        shutDown();
        // A count below zero has already failed in record(), so only expected exceptions that
        // never came are reported here.
        EXPECT_LE(exceptionsStillExpected, 0) << "an expected exception was not logged";
        exceptionsStillExpected = 0;
        lines.clear();
        std::error_code ignored;
        std::filesystem::remove_all(scratchRoot(), ignored);
    }
};

}  // namespace

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) advanceFrame();
}

void runSeconds(float realSeconds) { runFrames(roundToInt(realSeconds * Time::framesPerSecond)); }

const std::vector<std::string>& loggedLines() { return lines; }

void forgetLoggedLines() {
    const std::scoped_lock lock(linesMutex);
    lines = std::vector<std::string>();
}

int timesLogged(const std::string& text) {
    const std::scoped_lock lock(linesMutex);
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void expectExceptions(int count) { exceptionsStillExpected += count; }

std::string scratchFolder(const std::string& name) {
    std::filesystem::create_directories(scratchRoot() / name);
    return scratchRoot() / name;
}

std::string fixturePath(const std::string& name) { return assetPath("fixtures/" + name); }

}  // namespace oakhallow

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The list owns the listener. End events go to the last one added first, so its failures count
    // before the result is printed.
    testing::UnitTest::GetInstance()->listeners().Append(new oakhallow::CleanUp);
    const oakhallow::LogTap tap(oakhallow::record);
    return RUN_ALL_TESTS();
}
