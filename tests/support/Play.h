#pragma once

#include <optional>

#include "data/PlayerData.h"
#include "drive/Session.h"
#include "support/Testing.h"

namespace oakhallow {

/// A test that plays the whole game through the driver's commands. The game's own objects are in reach as well.
class Play : public testing::Test {
protected:
    Play();
    /// Fails the test if the game has asked for a sprite, sound, term or animation that does not exist.
    ~Play() override;

    /// Starts the game with `options` and runs until the menu stands. Called again, it quits and restarts.
    void launch();
    /// Starts on a save that `prepare` has changed from a new game's.
    void launch(const std::function<void(PlayerData&)>& prepare);
    /// Starts on a save at that stage, and presses start.
    void startLevel(int stage);
    void quit() { session.reset(); }

    /// Runs a command that must succeed.
    nlohmann::json run(const std::string& command);
    void wait(float seconds) { run(fmt::format("wait {}", seconds)); }
    /// Runs frames until `done` holds; false if it did not within that many seconds.
    bool waitUntil(float seconds, const std::function<bool()>& done) { return session->waitUntil(seconds, done); }
    /// Waits a few seconds at most for the button to come within reach, and taps it.
    void press(const std::string& button);
    bool canPress(const std::string& button);
    /// Whether some visible string holds `text`.
    bool shows(const std::string& text);
    /// The name of the game's state, such as "Menu".
    std::string state() { return run("state").at("state"); }
    /// What the save file holds now.
    PlayerData savedRecord() const;

    DriveOptions options;
    std::optional<Session> session;
};

}  // namespace oakhallow
