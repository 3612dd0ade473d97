#pragma once

#include <memory>

#include "app/Options.h"

namespace oakhallow {

class Services;

/// Sets up the memory allocator for the game's way of using it. It works best before a second thread starts; a `Game`
/// calls it too.
void tuneAllocator();

/// One run of the game, from the boot scene to the last save. The window and the driver both run this.
class Game {
public:
    /// `Virtual` is the driver's: frames do not wait for real time, and no public server is asked for it.
    enum class Pace { Real, Virtual };

    Game(const Options& options, Pace pace);
    /// Credits what the player is still owed, and saves.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Runs 1/60 s of logic.
    void frame();

private:
    std::unique_ptr<Services> services_;
};

}  // namespace oakhallow
