#pragma once

#include <variant>

#include "app/Options.h"
#include "drive/Campaign.h"

namespace oakhallow {

/// How the balance run plays, besides what the driver is told.
struct BalanceOptions {
    DriveOptions drive;
    Habits habits;
    int lastWorld = 3;        ///< Plays worlds 1 to this one.
    bool weakCastle = false;  ///< Every upgrade goes back to 0 as the second world begins; the coins stay.
};

/// Takes the balance run's options and the driver's in any order. The help lists both.
std::variant<BalanceOptions, ExitCode> parseBalanceOptions(int argc, const char* const* argv);

}  // namespace oakhallow
