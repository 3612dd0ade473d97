#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace oakhallow {

/// The whole game on a virtual clock, with no window and no sound device, steered by the driver's commands.
/// A process holds one at a time. Positions are pixels from the top left.
class Session {
public:
    /// Starts the game and runs it until its scene stands. Destroying the session is like closing the window.
    explicit Session(const DriveOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Runs one line of the protocol, such as "press start", and gives its answer.
    nlohmann::json run(const std::string& line);

    /// Runs one frame.
    void step();
    void wait(double seconds);
    /// Runs frames until `done` holds; false if it did not within that many seconds.
    bool waitUntil(double seconds, const std::function<bool()>& done);
    /// The game has quit.
    bool ended() const { return !game_; }

    // Each of these runs the frames that the game needs to see it.
    void fingerDown(Vec2 position);
    void fingerMove(Vec2 position);
    void fingerUp();
    void tap(Vec2 position);
    /// False if no finger could reach that button.
    bool press(const std::string& button);

private:
    /// Thrown out of a frame, through the bot, once the watched line is logged.
    struct Logged {};
    struct Watch {
        std::string text;
        std::size_t linesSearched;
        std::int64_t lastFrame;
    };

    /// Lets the bot play the running level, and the game go on after it, until a log line holds `text`.
    /// Throws when it is not logged within `seconds`.
    void playUntilLogged(double seconds, const std::string& text);
    /// Runs a command and gives what it adds to the answer. A failure is thrown.
    nlohmann::json execute(const std::string& command, std::istream& arguments);
    /// Uses up the unread log lines, as far as the first that holds `text`. A search that fails notes how far
    /// it came, for the next frame's to go on from.
    bool readLogUntil(const std::string& text, std::size_t& linesSearched);
    nlohmann::json takeStats();

    DateTime deviceTime_;  ///< At frame 0, skips included.
    std::int64_t frames_ = 0;
    Vec2 finger_{};
    bool fingerDown_ = false;
    std::vector<double> frameMilliseconds_;
    std::mutex logMutex_;
    std::deque<std::string> unreadLog_;
    LogTap logTap_;
    std::optional<Watch> watch_;  ///< The line that ends the bot's play.
    std::optional<Game> game_;
};

}  // namespace oakhallow
