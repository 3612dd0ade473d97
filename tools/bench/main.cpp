// Measures the game in this process; tools/bench/run prints these figures with those of the real program.

#include <sys/resource.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <map>
#include <numeric>
#include <ranges>

#include "bench/Siege.h"
#include "castle/World.h"
#include "data/DataCr.h"
#include "drive/Bot.h"
#include "drive/Campaign.h"
#include "drive/Session.h"
#include "flow/GameMenager.h"
#include "platform/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

// Counted in frames of game time, 30 seconds of it, however long the machine takes to run them.
constexpr int logicFrames = 30 * Time::framesPerSecond;
constexpr int drawnFrames = 10 * Time::framesPerSecond;
constexpr int ordinaryStage = 5;

/// Other programs on the machine disturb the thread's own clock far less than the wall's.
constexpr clockid_t processorClock = CLOCK_THREAD_CPUTIME_ID;
// Used where waiting matters: a thread that is blocked uses no processor time, yet the frame still
// takes longer. It is monotonic, so setting the system's time does not disturb a measurement.
constexpr clockid_t wallClock = CLOCK_MONOTONIC;

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // 2 s and 500,000,000 ns give 2500 ms.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// With processorClock, only work done on the calling thread counts; what it hands to other threads
// is left out.
double millisecondsFor(clockid_t clock, const std::function<void()>& work) {
    const double start = millisecondsOn(clock);
    work();
    return millisecondsOn(clock) - start;
}

/// Milliseconds a frame.
struct FrameTimes {
    double mean;
    double p99;
    double worst;
};

// `count` must be at least 1, since the last element is read. The 99th percentile is taken by
// position in the sorted times: of 600 frames, the one at index 594.
FrameTimes timeFrames(std::size_t count, clockid_t clock, const std::function<void()>& frame) {
    std::vector<double> times(count);
    // The vector has its full size before the first frame, so storing a time allocates nothing
    // between frames.
    for (double& time : times) time = millisecondsFor(clock, frame);
    std::ranges::sort(times);
    return {std::reduce(times.begin(), times.end()) / static_cast<double>(count), times[count * 99 / 100],
            times.back()};
}

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the highest value since the process began, so
    // loading and setup count as well.
    return usage.ru_maxrss / 1024;
}

void print(std::string_view figure, std::string_view value) { fmt::print("{:<34}{}\n", figure, value); }

// The game is new only if the folder holds no save, so each battle is given a folder of its own.
DriveOptions newGameIn(const std::string& folder) {
    DriveOptions options;
    options.dataDir = folder;
    return options;
}

// Called by the two measurements that draw. The logic and level measurements do not call it.
void openDevices() {
    Renderer::openWindow("Oakhallow", false);
    Audio::openDevice();
}

void closeDevices() {
    Audio::close();
    Renderer::close();
}

/// OAKHALLOW_BENCH_LOGIC_FRAMES shortens the timed part of the battle, for counting instructions under a profiler.
std::size_t timedLogicFrames() {
    const char* frames = std::getenv("OAKHALLOW_BENCH_LOGIC_FRAMES");
    // atoi gives 0 for text that is not a number, which the lower bound turns into 1, so
    // timeFrames has at least one frame to time.
    return frames != nullptr ? std::max(1, std::atoi(frames)) : logicFrames;
}

/// OAKHALLOW_BENCH_LOGIC_PAIRS says how often each battle is fought; with 1 a profiler sees 200 units, then 400.
int logicPairs() {
    constexpr int pairs = 3;
    const char* given = std::getenv("OAKHALLOW_BENCH_LOGIC_PAIRS");
    return given != nullptr ? std::max(1, std::atoi(given)) : pairs;
}

// Has to stay default-constructible, because measureLogic fills a map of these through operator[].
struct Battle {
    FrameTimes times;
    std::string end;  ///< What is left of it.
};

Battle fight(const std::string& folder, int units) {
    Session session(newGameIn(folder));
    // Building the castle and closing in happen in this constructor, before the timing starts. The
    // siege keeps a reference to the session and so is declared after it.
    Siege siege(session, units);
    const FrameTimes times = timeFrames(timedLogicFrames(), processorClock, [&] { siege.step(); });
    // The summary is made into text here, while the session and its world still exist.
    return {times, fmt::format("at the end {} boxes, {} units alive, {} fallen", World::instance->BoxeLista.size(),
                               helper().EnemyTargets.size() + helper().PlayerTargets.size(), siege.fallen())};
}

// Takes a copy because it sorts. `values` must not be empty; for an even count the upper of the
// two middle values is returned, the third of four.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

std::string spread(const std::vector<double>& values) {
    return fmt::format("{:.2f} to {:.2f}", std::ranges::min(values), std::ranges::max(values));
}

/// The two battles take turns, the smaller first in one pair and the larger in the next, so that a change in the
/// machine's load falls on both alike. Each pair gives a ratio; the median is printed.
void measureLogic(const std::string& folder) {
    constexpr int small = 200;
    constexpr int large = 400;
    std::map<int, std::vector<double>> means;
    std::map<int, Battle> last;
    std::vector<double> ratios;
    const int pairs = logicPairs();
    for (int pair = 0; pair < pairs; ++pair) {
        const std::array order = pair % 2 == 0 ? std::array{small, large} : std::array{large, small};
        for (const int units : order) {
            // The pair's number is part of the folder's name, so no battle finds the save of an
            // earlier one.
            last[units] = fight(fmt::format("{}/{}-{}", folder, units, pair), units);
            means[units].push_back(last[units].times.mean);
        }
        // Whichever went first, both means were added in this pair, so back() compares two battles
        // fought one after the other.
        ratios.push_back(means[large].back() / means[small].back());
    }
    for (const int units : {small, large}) {
        // The mean is the median over all battles, but p99 and the closing state come from the
        // last battle of that size alone.
        print(fmt::format("logic and physics, {} units", units),
              fmt::format("{:.2f} ms a frame ({} in {} battles), p99 {:.2f} ms ({})", median(means[units]),
                          spread(means[units]), pairs, last[units].times.p99, last[units].end));
    }
    print(fmt::format("{} units against {}", large, small),
          fmt::format("{:.2f} times ({} in {} pairs)", median(ratios), spread(ratios), pairs));
}

/// Frames follow each other without a pause, so the rate is the most that the machine can give.
void measureDrawing(const std::string& folder) {
    Session session(newGameIn(folder));
    openDevices();
    Siege siege(session, 200);
    // One picture is presented before the clocks are read, so that the cost of the first stays out
    // of the figures.
    Renderer::present();
    int drawCalls = 0;
    const double mainBefore = millisecondsOn(processorClock);
    const double allBefore = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    const FrameTimes times = timeFrames(drawnFrames, wallClock, [&] {
        siege.step();
        Renderer::present();
        drawCalls = std::max(drawCalls, Renderer::drawCalls());
    });
    // A mean of 20 ms prints as 50 fps.
    print("the 200 units, drawn", fmt::format("{:.0f} fps, p99 {:.1f} ms, worst {:.1f} ms, at most {} draw calls",
                                              1000 / times.mean, times.p99, times.worst, drawCalls));
    // The process clock adds up all threads, so subtracting the main thread's share leaves the
    // time of the others: 10 ms in all with 6 on the main thread gives 4.
    const double onMain = (millisecondsOn(processorClock) - mainBefore) / drawnFrames;
    const double onAll = (millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - allBefore) / drawnFrames;
    print("  processor time a frame",
          fmt::format("{:.1f} ms on the main thread, {:.1f} ms on the renderer's threads", onMain, onAll - onMain));
    print("  peak memory", fmt::format("{} MB", peakMegabytes()));
    // Taken after the last clock is read, so saving the picture costs the figures nothing, and
    // before the devices close.
    session.run(fmt::format("shot {}/battle.png", folder));
    closeDevices();
}

/// Draws some of the frames of a visit to the store and a whole level, and names those that kept the main thread
/// longest. The first is the menu's, which is painted whole before it is shown, as on launching.
void measureHitches(const std::string& folder) {
    constexpr std::size_t hitchesListed = 4;
    constexpr int framesPerPicture = 10;
    Session session(newGameIn(folder));
    skipToStage(session, ordinaryStage);
    // Gives the bot something to spend on its visit to the store.
    playerData().TotalCoins += 1000;
    openDevices();
    Renderer::present();

    // Sorted longest first, so begin() is the worst frame. A multimap keeps frames that took
    // equally long.
    std::multimap<double, std::string, std::greater<>> frames;
    double frameStart = millisecondsOn(processorClock);
    int held = 0;
    double heldSince = 0;
    double longestHold = 0;
    bool drawing = true;
    addSystem(Phase::FrameEnd, [&] {
        if (!drawing) return;
        // Only every tenth frame is drawn, but all of them are timed.
        if (Time::frameCount() % framesPerPicture == 0) {
            if (Renderer::present()) {
                // A row of refused pictures is one hold, timed from its first refusal; 0 means
                // that none is open. Refusals at 100 and 250 ms followed by a picture at 400 ms
                // count as 2 held and a hold of 300 ms.
                if (heldSince > 0) longestHold = std::max(longestHold, millisecondsOn(wallClock) - heldSince);
                heldSince = 0;
            } else {
                ++held;
                if (heldSince == 0) heldSince = millisecondsOn(wallClock);
            }
        }
        // exchange() stores the new reading and returns the old one, so a frame runs from one
        // FrameEnd to the next. The present() above falls within the frame that it is charged to.
        const double start = std::exchange(frameStart, millisecondsOn(processorClock));
        frames.emplace(frameStart - start,
                       fmt::format("{:.1f} s, {}", Time::realNow(), toString(GameMenager::instance->MyGameState())));
    });
    // A single try, so that a lost level is not played again and the figures cover one level.
    playStage(session, {.mostTries = 1});
    // The system is not removed, so this flag is what stops it from drawing and recording.
    drawing = false;

    print("store, level and end cards, drawn", fmt::format("{} frames, {} MB at most", frames.size(), peakMegabytes()));
    print("  the longest frame", fmt::format("{:.0f} ms", frames.begin()->first));
    for (const auto& [milliseconds, when] : frames | std::views::take(hitchesListed)) {
        print("", fmt::format("{:.0f} ms at {}", milliseconds, when));
    }
    // The number of pictures is worked out from the frames: 1234 frames count as 123.
    print("  pictures held for their art",
          fmt::format("{} of {}, for at most {:.0f} ms", held, frames.size() / framesPerPicture, longestHold));
    closeDevices();
}

void measureLevel(const std::string& folder) {
    Session session(newGameIn(folder));
    skipToStage(session, ordinaryStage);
    session.press("start");
    const float start = Time::realNow();
    const double seconds = millisecondsFor(processorClock, [&] { playLevel(session); }) / 1000;
    // Play time over processor time, not wall time: 120 s of play that cost 4 s of the processor
    // print as 30 times.
    const double played = Time::realNow() - start;
    print("a level played by the bot",
          fmt::format("{:.0f} times real time ({:.0f} s of play)", played / seconds, played));
}

}  // namespace
}  // namespace oakhallow

int main(int argc, char** argv) {
    using namespace oakhallow;
    const std::map<std::string, void (*)(const std::string&)> measurements{
        {"logic", measureLogic}, {"drawing", measureDrawing}, {"hitches", measureHitches}, {"level", measureLevel}};
    // argc is tested first, so argv[1] is read only when it was given.
    if (argc != 3 || !measurements.contains(argv[1])) {
        std::cerr << "usage: oakhallow-bench logic|drawing|hitches|level NEW_DATA_FOLDER\n";
        return 2;
    }
    try {
        // Failures during setup, such as a level that does not start, arrive here as exceptions
        // and end the program with 1; wrong usage ends it with 2.
        measurements.at(argv[1])(argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
