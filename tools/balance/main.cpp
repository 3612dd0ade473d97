// Lets the bot play a world from the menus, and prints a line for each stage. It takes the driver's options.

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
    constexpr int mostTries = 3;
    const bool frugal = argc > 1 && std::string_view(argv[1]) == "--no-upgrades";
    const auto parsed = parseDriveOptions(argc - frugal, argv + frugal);
    if (const auto* exitCode = std::get_if<ExitCode>(&parsed)) return exitCode->value;

    Session session(std::get<DriveOptions>(parsed));
    returnToMap(session);
    fmt::print("stage tries seconds boxes-left king% coins supply\n");
    bool won = true;
    for (const int world = playerData().PoziomTrudnosci; won && playerData().PoziomTrudnosci == world;) {
        const int stage = playerData().Stage;
        const std::string blocks = supply();
        const StageResult result = playStage(session, mostTries, !frugal);
        won = result.won;
        fmt::print("{:5} {:5} {:7.0f} {:10} {:5.0f} {:5}{}\n", stage, won ? std::to_string(result.tries) : "lost",
                   result.seconds, result.boxesLeft, result.kingsHealth * 100, playerData().TotalCoins, blocks);
        std::fflush(stdout);
    }
    Renderer::close();
    return won ? EXIT_SUCCESS : EXIT_FAILURE;
}
