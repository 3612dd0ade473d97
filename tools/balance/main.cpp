// Lets the bot play a world from the menus, and prints a line for each stage.
// Usage: oakhallow-balance [--no-upgrades] [--slow] [the driver's options]

#include <cstdlib>

#include "castle/SpamerKlockow.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "drive/Campaign.h"
#include "drive/Session.h"
#include "platform/render/Renderer.h"

using namespace oakhallow;

namespace {

/// Each item of the stage on show, as name*count+upgrades.
std::string supply() {
    std::string text;
    for (const auto& [item, entry] : SpamerKlockow::instance->AllZestawDict) {
        text += fmt::format(" {}*{}+{}", toString(item->itemName), entry.Ile, item->PoziomUpgradu);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    Habits habits;
    for (; argc > 1; --argc, ++argv) {
        if (const std::string_view option = argv[1]; option == "--no-upgrades") {
            habits.shops = false;
        } else if (option == "--slow") {
            habits.thinkingTime = slowThinking;
        } else {
            break;
        }
    }
    const auto parsed = parseDriveOptions(argc, argv);
    if (const auto* exitCode = std::get_if<ExitCode>(&parsed)) return exitCode->value;

    Session session(std::get<DriveOptions>(parsed));
    returnToMap(session);
    fmt::print("stage tries seconds boxes-left king% coins supply\n");
    bool won = true;
    for (const int world = playerData().PoziomTrudnosci; won && playerData().PoziomTrudnosci == world;) {
        const int stage = playerData().Stage;
        const std::string blocks = supply();
        const StageResult result = playStage(session, habits);
        won = result.won;
        fmt::print("{:5} {:5} {:7.0f} {:10} {:5.0f} {:5}{}\n", stage, won ? std::to_string(result.tries) : "lost",
                   result.seconds, result.boxesLeft, result.kingsHealth * 100, playerData().TotalCoins, blocks);
        std::fflush(stdout);
    }
    Renderer::close();
    return won ? EXIT_SUCCESS : EXIT_FAILURE;
}
