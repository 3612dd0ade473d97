#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "castle/Box.h"
#include "drive/Session.h"
#include "platform/core/Random.h"

namespace oakhallow {

/// A player who does anything at any moment: touches, buttons, keys, the window, the clock and restarts, with stretches
/// of the bot in between so that levels are also won. The same seed makes the same moves. A fault fails the running
/// test and names the last moves.
class RandomPlayer {
public:
    /// Starts the game in `session` with those options, and again at each restart.
    RandomPlayer(std::optional<Session>& session, const DriveOptions& options);

    /// Plays for at least that many seconds of frames, or until the test has failed.
    void play(float seconds);
    /// Checks that the running level can be played to its end, and that the next one can be reached and started.
    void checkWayOn();
    /// Prints the game's state and leaves a picture of the screen in the temporary folder.
    void showLastScreen();

    /// How often each "state X", "button X" and "window X" has been met.
    const std::map<std::string, int>& met() const { return met_; }
    /// A hash of the game's state after each move so far.
    const std::vector<std::size_t>& trail() const { return trail_; }

    float pictureChance = 0;  ///< Of drawing the screen after a move.

private:
    struct Move {
        int weightInMenus;
        int weightInLevel;
        void (RandomPlayer::*make)();
    };

    void pressButton();
    void tapAnywhere();
    void drag();
    void useTwoFingers();
    void dropBlock();
    void pressBack();
    void idle();
    void leaveAndReturn();
    void resizeWindow();
    void moveClock();
    void restart();
    void letBotPlay();
    void headForLevel();
    void makeDeveloperGesture();

    const Move& chooseMove();
    void launch();
    void observe();
    /// Fails when a box that broke away from the castle neither breaks nor lands in a cell.
    void watchLooseBoxes();
    /// Runs one of the driver's commands and notes it.
    void command(const std::string& line);
    void note(const std::string& move);
    void fail(const std::string& fault);
    Vec2 anyPoint();
    bool chance(float probability) { return random_.value() < probability; }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[random_.range(0, static_cast<int>(choices.size()))];
    }

    std::optional<Session>& session_;
    DriveOptions options_;
    RandomGenerator random_;
    RandomGenerator pictureRandom_;  ///< Apart, so that pictures do not change the moves.
    std::map<std::string, int> met_;
    std::vector<std::size_t> trail_;
    std::deque<std::string> lastMoves_;
    std::vector<std::pair<Ref<Box>, float>> looseSince_;  ///< Boxes of loose groups, and the game time they were seen.
    DateTime lastClock_;                                  ///< The device's clock when the game was last seen running.
    LogTap logTap_;
};

}  // namespace oakhallow
