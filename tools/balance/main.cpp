// Lets the bot play worlds from the menus, carrying its save from one to the next. Prints a line for each stage and
// then the figures of each world. `oakhallow-balance --help` lists its options and the driver's.

#include <cstdlib>
#include <map>
#include <optional>

#include <fmt/ranges.h>

#include "balance/BalanceOptions.h"
#include "castle/SpamerKlockow.h"
#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "drive/Campaign.h"
#include "drive/Session.h"
#include "platform/render/Renderer.h"
#include "shared/MyFunction.h"

using namespace oakhallow;

namespace {

struct Played {
    int stage = 0;
    StageResult result;
};

/// A won fight that needed a second try, or left the king under 60 % or fewer than 40 boxes standing.
bool close(const StageResult& result) {
    constexpr float weakKing = 0.6f;
    constexpr int fewBoxes = 40;
    return !result.won || result.tries > 1 || result.kingsHealth < weakKing || result.boxesLeft < fewBoxes;
}

/// Each item of the stage on show, as name*count+upgrades.
std::string supply() {
    std::string text;
    for (const auto& [item, entry] : SpamerKlockow::instance->AllZestawDict) {
        text += fmt::format(" {}*{}+{}", toString(item->itemName), entry.Ile, item->PoziomUpgradu);
    }
    return text;
}

struct WorldFigures {
    std::vector<Played> stages;
    int coins = 0;
    int spent = 0;      ///< On the upgrades that the player has, since the game began.
    int left = 0;       ///< What the upgrades still open to the player would cost, leaving out those held by tokens.
    int openItems = 0;  ///< Items not yet at their top.
    int kingsLevel = 0;
};

void takeStock(WorldFigures& figures) {
    figures.coins = playerData().TotalCoins;
    for (const StoreItem* item : helper().AllStoreItems) {
        for (int level = 0; level < item->MaxPozioUpgradu; ++level) {
            const int price = item->CenaUpgrade.at(static_cast<std::size_t>(level));
            if (level < item->PoziomUpgradu) {
                figures.spent += price;
            } else if (!item->WymagaUpgrTokenuDoUpgradowania) {
                figures.left += price;
            }
        }
        if (item->IsUnlocked && item->PoziomUpgradu < item->MaxPozioUpgradu) ++figures.openItems;
        if (item->Krol) figures.kingsLevel = item->PoziomUpgradu;
    }
}

int countIf(const std::vector<Played>& stages, int from, int to, bool (*test)(const StageResult&)) {
    return static_cast<int>(std::ranges::count_if(stages, [&](const Played& played) {
        return played.stage >= from && played.stage <= to && test(played.result);
    }));
}

void printFigures(const std::map<int, WorldFigures>& worlds, const std::string& seed) {
    fmt::print(
        "\nworld seed won first10 extra most close close1-15 close16-30 close31-43 coins spent left-to-buy open "
        "king\n");
    for (const auto& [world, figures] : worlds) {
        const auto& stages = figures.stages;
        int extra = 0, most = 0;
        for (const Played& played : stages) {
            extra += played.result.tries - 1;
            most = std::max(most, played.result.tries);
        }
        const int won = countIf(stages, 1, 1000, [](const StageResult& result) { return result.won; });
        const int first10 = countIf(stages, 1, 10, [](const StageResult& result) {
            constexpr float strongKing = 0.8f;
            return result.won && result.tries == 1 && result.kingsHealth > strongKing;
        });
        const int late = static_cast<int>(std::ranges::count_if(stages, [](const Played& p) { return p.stage >= 31; }));
        fmt::print("{:5} {:>4} {:3} {:4}/10 {:5} {:4} {:5} {:9} {:10} {:7}/{:<2} {:5} {:5} {:11} {:4} {:4}\n", world,
                   seed, won, first10, extra, most, countIf(stages, 1, 1000, close), countIf(stages, 1, 15, close),
                   countIf(stages, 16, 30, close), countIf(stages, 31, 43, close), late, figures.coins, figures.spent,
                   figures.left, figures.openItems, figures.kingsLevel);
    }
}

/// Every upgrade back to 0, in the save, which the next session reads.
void weakenCastle() {
    for (StoreItem* item : helper().AllStoreItems) DataCr::instance->SaveInt(item->key("_Upgrade"), 0);
    DataCr::instance->SaveZmienne();
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = parseBalanceOptions(argc, argv);
    if (const auto* exitCode = std::get_if<ExitCode>(&parsed)) return exitCode->value;
    const auto& [options, habits, lastWorld, weakCastle] = std::get<BalanceOptions>(parsed);
    const std::string seed = std::to_string(options.seed);

    std::optional<Session> session(std::in_place, options);
    returnToMap(*session);
    std::map<int, WorldFigures> worlds;
    fmt::print("world stage tries seconds boxes-left king% most-boxes lowest-king% coins felled-by supply\n");
    bool won = true;
    while (won && playerData().PoziomTrudnosci <= lastWorld) {
        const int world = playerData().PoziomTrudnosci;
        const int stage = playerData().Stage;
        const std::string blocks = supply();
        const StageResult result = playStage(*session, habits);
        won = result.won;
        worlds[world].stages.push_back({stage, result});
        const std::string felledBy =
            result.kingsFelledBy.empty() ? "-" : fmt::format("{}", fmt::join(result.kingsFelledBy, ","));
        fmt::print("{:5} {:5} {:5} {:7.0f} {:10} {:5.0f} {:10} {:12.0f} {:5} {:9}{}\n", world, stage,
                   won ? std::to_string(result.tries) : "lost", result.seconds, result.boxesLeft,
                   result.kingsHealth * 100, result.mostBoxes, result.lowestKing * 100, playerData().TotalCoins,
                   felledBy, blocks);
        std::fflush(stdout);
        if (!won || playerData().PoziomTrudnosci != world) takeStock(worlds[world]);
        if (won && weakCastle && world == 1 && playerData().PoziomTrudnosci == 2) {
            weakenCastle();
            session.reset();
            session.emplace(options);
            returnToMap(*session);
        }
    }
    printFigures(worlds, seed);
    session.reset();
    Renderer::close();
    return won ? EXIT_SUCCESS : EXIT_FAILURE;
}
