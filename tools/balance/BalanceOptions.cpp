/*
 * Turns the balance run's command line into a BalanceOptions. The DriveProgram carries the help
 * texts and a callback that adds this tool's own options to the parser, and parseDriveOptions
 * reads them together with the driver's. The callbacks write straight into the local result, whose
 * driver part is filled in last.
 */
#include "balance/BalanceOptions.h"

#include <CLI/CLI.hpp>

#include "data/PlayerData.h"

namespace oakhallow {

std::variant<BalanceOptions, ExitCode> parseBalanceOptions(int argc, const char* const* argv) {
    BalanceOptions balance;
    const DriveProgram program{
        .name = "oakhallow-balance",
        .description =
            "Lets the bot play worlds from the menus, carrying its save from one to the next. Prints a line "
            "for each stage and then the figures of each world.",
        .usage = "[--no-upgrades] [--slow] [--worlds N] [--weak-castle]",
        .options =
            [&balance](CLI::App& app) {
                Habits& habits = balance.habits;
                app.add_flag_callback(
                    "--no-upgrades", [&habits] { habits.shops = false; },
                    "Buy no upgrades, nor reinforcements after a loss");
                app.add_flag_callback(
                    "--slow",
                    [&habits] {
                        habits.thinkingTime = slowThinking;
                        // --weak-castle sets the same limit, so the two flags can be given
                        // together in either order.
                        habits.mostTries = 5;
                    },
                    "Think as long as a slow player, and try each stage up to 5 times");
                // Without the option, lastWorld keeps the 3 from its declaration.
                addWholeNumber(app, "--worlds", balance.lastWorld, 1, strongestWorld,
                               "Play worlds 1 to N (3 by default)");
                app.add_flag_callback(
                    "--weak-castle",
                    [&balance] {
                        balance.weakCastle = true;
                        balance.habits.mostTries = 5;
                    },
                    "Set every upgrade back to 0 as the second world begins, keeping the coins; try each stage up "
                    "to 5 times");
            },
    };
    // The callbacks hold references to `balance`, so parsing has to happen while it is in scope.
    auto parsed = parseDriveOptions(argc, argv, program);
    if (const auto* exit = std::get_if<ExitCode>(&parsed)) return *exit;
    balance.drive = std::get<DriveOptions>(std::move(parsed));
    return balance;
}

}  // namespace oakhallow
