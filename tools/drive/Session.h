#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "platform/core/Math.h"

namespace oakhallow {

/// The whole game on a virtual clock, with no window and no sound device, steered by the driver's commands.
/// A process holds one at a time. Positions are pixels from the top left.
class Session {
public:
    /// Starts the game; no frame has run yet.
    explicit Session(const DriveOptions& options);
    /// As closing the window.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Runs one line of the protocol, such as "press start", and gives its answer.
    nlohmann::json run(const std::string& line);

    /// Runs one frame.
    void step();
    /// The game has quit.
    bool ended() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace oakhallow
