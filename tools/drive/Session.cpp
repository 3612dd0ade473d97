/*
 * Drives the game frame by frame from text commands. run() trims a line, hands it to execute() and
 * turns a failure into an answer with "ok" false. Whatever takes game time goes through step(),
 * whose frame count also moves the game's clock, so time stands still between commands. Log lines
 * gather under a mutex until a search uses them up. During a watched autoplay, step() itself ends
 * the bot's play by throwing, either when the line is found or when the time is up.
 */
#include "drive/Session.h"

#include <fstream>
#include <sstream>

#include "content/scenes/Scenes.h"
#include "drive/Bot.h"
#include "drive/Reports.h"
#include "platform/canvas/Reach.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace oakhallow {
namespace {

using nlohmann::json;

constexpr int bootFrames = 4;
// In seconds. The limit keeps the frame counts within an int: at 60 frames a second, a day is
// 5,184,000 frames.
constexpr double longestWait = 24 * 3600;
constexpr double longestSkip = 100 * 365 * 24 * 3600.0;
constexpr double farthestPixel = 100000;

// Both limits are allowed. The stream is left just behind the number, ready for the next argument.
double readNumber(std::istream& arguments, double min, double max) {
    double number = 0;
    if (!(arguments >> number) || number < min || number > max) {
        throw std::invalid_argument(fmt::format("expected a number from {} to {}", min, max));
    }
    return number;
}

Vec2 readPosition(std::istream& arguments) {
    // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
    // would have no fixed order.
    return {readNumber(arguments, -farthestPixel, farthestPixel), readNumber(arguments, -farthestPixel, farthestPixel)};
}

// Keeps inner spaces, so a button's name or a log text may consist of several words.
std::string readRest(std::istream& arguments) {
    std::string rest;
    if (!std::getline(arguments >> std::ws, rest) || rest.empty())
        throw std::invalid_argument("an argument is missing");
    return rest;
}

void writeScreenshot(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    // Flushed inside the test, because an error while the destructor writes the rest would go
    // unnoticed. A file that did not open fails here too.
    if (!(file << Renderer::screenshot().toPng() << std::flush)) throw std::runtime_error("cannot write " + path);
}

// Rounds the rank down: of 10 values, the fraction 0.99 gives index 8 (from 8.91). The values are
// reordered but none is lost, so the same vector can be asked again.
double percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    const auto nth = values.begin() + static_cast<long>(fraction * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, nth);
    return *nth;
}

}  // namespace

Session::Session(const DriveOptions& options)
    : logTap_([this](LogLevel, const std::string& line) {
          const std::scoped_lock lock(logMutex_);
          unreadLog_.push_back(line);
      }) {
    const IsoTime start = parseIsoTime(options.clock).value();
    // 12:00 at +02:00 becomes 10:00; a time without an offset is taken as it stands.
    deviceTime_ = start.wallTime - start.offset.value_or(std::chrono::minutes{0});
    // The clock and the seed must be set before the game is built, so that its construction
    // already runs on them.
    Clock::setSource([this] { return addSeconds(deviceTime_, static_cast<double>(frames_) / Time::framesPerSecond); });
    Random::setRunSeed(options.seed, true);
    game_.emplace(options, Game::Pace::Virtual);
    if (options.sandbox) loadScene(sandboxScene);
    for (int frame = 0; frame < bootFrames; ++frame) step();
}

Session::~Session() {
    // The game goes first, while the clock it may ask still works. The source holds a pointer to
    // this session, so it must not outlive it.
    game_.reset();
    Clock::setSource(nullptr);
}

void Session::step() {
    if (!game_) return;
    // Checked before the frame, so the last allowed frame still runs. The watch is cleared before
    // the throw, or the next command's first step would throw again.
    if (watch_ && frames_ >= watch_->lastFrame) {
        const std::string text = std::exchange(watch_, std::nullopt)->text;
        throw std::runtime_error("not logged in time: " + text);
    }
    // Counted before the frame runs, so the game sees the clock already moved on.
    ++frames_;
    const auto start = std::chrono::steady_clock::now();
    game_->frame();
    frameMilliseconds_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (quitRequested()) game_.reset();
    // Searched even if the game has just quit, so a line from its last frame still counts.
    if (watch_ && readLogUntil(watch_->text, watch_->linesSearched)) {
        watch_.reset();
        throw Logged{};
    }
}

void Session::playUntilLogged(double seconds, const std::string& text) {
    {
        // Lines logged earlier do not count. The lock must end with this block, since step() takes
        // the same mutex.
        const std::scoped_lock lock(logMutex_);
        watch_ = Watch{text, unreadLog_.size(), frames_ + roundToInt(seconds * Time::framesPerSecond)};
    }
    // However the bot's play stops, its finger leaves the screen, for the next command's first frame to see.
    const auto liftFinger = [this] {
        if (std::exchange(fingerDown_, false)) Input::push({.kind = RawInput::Kind::FingerUp, .position = finger_});
    };
    try {
        playLevel(*this);
        while (!ended()) step();  // The game goes on after the level, until the line comes or the time is up.
    } catch (const Logged&) {
        liftFinger();
        return;
    } catch (...) {
        // A failure of the bot's own leaves the watch set; later commands must not run into it.
        watch_.reset();
        liftFinger();
        throw;
    }
    watch_.reset();
    throw std::runtime_error("the game has quit before logging: " + text);
}

void Session::wait(double seconds) {
    waitUntil(seconds, [] { return false; });
}

bool Session::waitUntil(double seconds, const std::function<bool()>& done) {
    // Asks once more after the last frame: half a second at 60 frames a second means 30 frames and
    // up to 31 questions. With 0 seconds it asks once and runs none.
    for (int framesLeft = roundToInt(seconds * Time::framesPerSecond); !done(); --framesLeft) {
        if (framesLeft <= 0 || ended()) return false;
        step();
    }
    return true;
}

void Session::fingerDown(Vec2 position) {
    Input::push({.kind = RawInput::Kind::FingerDown, .position = finger_ = position});
    // Set before the step, which may throw: playUntilLogged() then knows that a finger has to be
    // lifted.
    fingerDown_ = true;
    step();
}

void Session::fingerMove(Vec2 position) {
    Input::push({.kind = RawInput::Kind::FingerMove, .position = finger_ = position});
    step();
}

void Session::fingerUp() {
    Input::push({.kind = RawInput::Kind::FingerUp, .position = finger_});
    fingerDown_ = false;
    step();
}

// Press and release fall in separate frames.
void Session::tap(Vec2 position) {
    fingerDown(position);
    fingerUp();
}

bool Session::press(const std::string& button) {
    const std::vector<ReachableButton> buttons = reachableButtons();
    const auto found = std::ranges::find(buttons, button, &ReachableButton::name);
    if (found == buttons.end()) return false;
    tap({found->x + found->width / 2, found->y + found->height / 2});
    return true;
}

bool Session::readLogUntil(const std::string& text, std::size_t& linesSearched) {
    const std::scoped_lock lock(logMutex_);
    const auto match = std::find_if(unreadLog_.begin() + static_cast<long>(linesSearched), unreadLog_.end(),
                                    [&](const std::string& line) { return line.find(text) != std::string::npos; });
    // A failed search leaves the lines in place for a later command. After a match the lines up to
    // it are erased, so this count no longer fits and the caller must drop it.
    linesSearched = unreadLog_.size();
    if (match == unreadLog_.end()) return false;
    unreadLog_.erase(unreadLog_.begin(), match + 1);
    return true;
}

json Session::takeStats() {
    // Taking the times empties the list, so each answer covers the frames since the previous one.
    std::vector<double> times = std::exchange(frameMilliseconds_, {});
    return {{"frames", times.size()},
            {"updateMsP50", percentile(times, 0.5)},
            {"updateMsP99", percentile(times, 0.99)},
            {"drawCalls", Renderer::drawCalls()}};
}

json Session::run(const std::string& line) {
    // For a blank line find_last_not_of gives npos, and adding 1 wraps to 0: the command is empty
    // and gets answered as unknown.
    std::istringstream arguments(line.substr(0, line.find_last_not_of(" \r") + 1));
    std::string command;
    arguments >> command;
    try {
        if (ended()) throw std::runtime_error("the game has quit");
        json answer = execute(command, arguments);
        answer["ok"] = true;
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

json Session::execute(const std::string& command, std::istream& arguments) {
    auto send = [this](RawInput::Kind kind) {
        Input::push({.kind = kind});
        step();
    };

    // These three answer without running a frame.
    if (command == "ui") return reportInterface();
    if (command == "state") return reportState();
    if (command == "stats") return takeStats();

    if (command == "wait") {
        wait(readNumber(arguments, 0, longestWait));
    } else if (command == "until") {
        const double seconds = readNumber(arguments, 0, longestWait);
        const std::string text = readRest(arguments);
        // Starts at the oldest unread line, so a text logged before this command is found at once,
        // without a frame.
        std::size_t linesSearched = 0;
        if (!waitUntil(seconds, [&] { return readLogUntil(text, linesSearched); }))
            throw std::runtime_error("not logged in time: " + text);
    } else if (command == "down") {
        fingerDown(readPosition(arguments));
    } else if (command == "move") {
        fingerMove(readPosition(arguments));
    } else if (command == "up") {
        fingerUp();
    } else if (command == "tap") {
        tap(readPosition(arguments));
    } else if (command == "back") {
        send(RawInput::Kind::BackKey);
    } else if (command == "focus") {
        send(RawInput::Kind::FocusGained);
    } else if (command == "background") {
        // What the window hands on when the player switches to another app.
        Input::push({.kind = RawInput::Kind::FocusLost});
        send(RawInput::Kind::Background);
    } else if (command == "press") {
        const std::string button = readRest(arguments);
        if (!press(button)) throw std::runtime_error("no finger can reach a button named " + button);
    } else if (command == "skip") {
        // Moves the clock without running a frame; a negative number turns it back.
        deviceTime_ = addSeconds(deviceTime_, readNumber(arguments, -longestSkip, longestSkip));
    } else if (command == "autoplay") {
        // Skips blanks first, so that reaching the end means no arguments: the bot then plays with
        // no time limit from here.
        if (arguments >> std::ws; arguments.eof()) {
            playLevel(*this);
        } else {
            const double seconds = readNumber(arguments, 0, longestWait);
            playUntilLogged(seconds, readRest(arguments));
        }
    } else if (command == "shot") {
        writeScreenshot(readRest(arguments));
    } else if (command == "quit") {
        send(RawInput::Kind::Quit);
    } else {
        throw std::invalid_argument("unknown command: " + command);
    }
    return json::object();
}

}  // namespace oakhallow
