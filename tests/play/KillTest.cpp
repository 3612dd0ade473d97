// Kills the real driver program at the moments when the player pays or is paid, and checks after a restart that
// each deal is either wholly made or, where nothing of it was shown yet, not made at all. The player's choice of the
// cloud's game over this device's is held to the same.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <semaphore>
#include <sstream>
#include <thread>

#include "data/PlayerDataJson.h"
#include "data/SaveFile.h"
#include "platform/core/Clock.h"
#include "platform/storage/Files.h"
#include "support/Testing.h"

extern char** environ;

namespace oakhallow {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

/// The driver program on pipes.
class Driver {
public:
    struct Setup {
        std::string cloudDir;  ///< The stand-in cloud that the player is signed in to; none when empty.
        /// The program stops itself just before a new file takes the place of this one, until it is resumed.
        std::string stopBeforeReplacing;
    };

    explicit Driver(const std::string& dataDir, const Setup& setup = {}) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            posix_spawn_file_actions_addclose(&actions, end);
        std::vector<std::string> arguments = {OAKHALLOW_DRIVE, "--data-dir", dataDir}, environment;
        if (!setup.cloudDir.empty()) arguments.insert(arguments.end(), {"--cloud-dir", setup.cloudDir});
        for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
        if (!setup.stopBeforeReplacing.empty())
            environment.push_back("OAKHALLOW_DRIVE_STOP_BEFORE_REPLACING=" + setup.stopBeforeReplacing);
        const auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> list;
            for (std::string& text : texts) list.push_back(text.data());
            list.push_back(nullptr);
            return list;
        };
        std::vector<char*> argv = pointers(arguments), envp = pointers(environment);
        const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        to_ = fdopen(toChild[1], "w");
        from_ = fdopen(fromChild[0], "r");
        if (failed != 0) throw std::runtime_error("cannot start " + arguments[0]);
    }
    ~Driver() {
        kill();
        std::fclose(to_);
        std::fclose(from_);
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    void send(const std::string& line) {
        std::fprintf(to_, "%s\n", line.c_str());
        std::fflush(to_);
    }
    json answer() {
        char* text = nullptr;
        std::size_t size = 0;
        const bool read = getline(&text, &size, from_) > 0;
        json parsed = read ? json::parse(text) : json{{"ok", false}, {"error", "the driver has ended"}};
        std::free(text);
        return parsed;
    }
    json run(const std::string& line) {
        send(line);
        return answer();
    }
    /// Runs a command through the stops that it makes: at each, `resume` says whether the program goes on or is
    /// killed there. Gives the answer, or nothing once killed.
    std::optional<json> runThroughStops(const std::string& line, const std::function<bool()>& resume) {
        send(line);
        for (auto until = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < until;) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG | WUNTRACED) == pid_ && WIFSTOPPED(status)) {
                if (!resume()) {
                    kill();
                    return std::nullopt;
                }
                ::kill(pid_, SIGCONT);
            }
            pollfd answering{.fd = fileno(from_), .events = POLLIN, .revents = 0};
            if (poll(&answering, 1, 5) > 0) return answer();
        }
        throw std::runtime_error(line + ": no answer");
    }
    bool canPress(const std::string& button) {
        const json buttons = run("ui").at("buttons");
        return std::ranges::any_of(buttons, [&](const json& reachable) { return reachable.at("name") == button; });
    }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    /// Lets the program end by itself.
    void join() {
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
};

/// Runs commands, separated by ';', and fails on the first that does. `to menu` presses on through the pages
/// that follow a level, and `? COMMAND` may fail.
void play(Driver& driver, const std::string& commands) {
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines >> std::ws, line, ';');) {
        if (line == "to menu") {
            for (int tries = 0; tries < 60 && driver.run("state").value("state", "") != "Menu"; ++tries) {
                for (const char* button : {"press next", "press claim", "press close"}) driver.run(button);
                driver.run("wait 1");
            }
            continue;
        }
        const bool mayFail = line.starts_with("? ");
        const json answer = driver.run(mayFail ? line.substr(2) : line);
        if (!mayFail && !answer.value("ok", false))
            throw std::runtime_error(line + ": " + answer.value("error", answer.dump()));
    }
}

/// What the player owns, as the game reads it after a restart.
json ownedAfterRestart(const std::string& dataDir) {
    Driver driver(dataDir);
    json record = driver.run("state").at("record");
    // The save counter and the flags of what the player has seen are not the player's.
    record.erase("Kroki");
    record.erase("BoolDict");
    // Princesses arrive in the ballroom in an order of their own, which a kill or a quit skips.
    json& princesses = record["ListaKsiezniczek"];
    std::sort(princesses.begin(), princesses.end(),
              [](const json& one, const json& other) { return one.dump() < other.dump(); });
    return record;
}

struct Moment {
    std::string name;
    std::function<void(PlayerData&)> prepare;
    std::string reach;  ///< Commands that bring the game to the moment.
    /// After each of these in turn, the program is killed; "~COMMAND @ MS" kills it that long after the command is
    /// sent, while it runs.
    std::vector<std::string> kills;
    std::string finish;  ///< What completes the deal without interruption, before a clean quit.
    /// Checks what was made against the live record at the moment; empty if right.
    std::function<std::string(const json& atMoment, const json& made)> check = {};
};

PlayerData midGame() {
    PlayerData record = decodeSaveFile(readFile(fixturePath("mid-game.save"), maxSaveFileBytes).value()).record;
    record.TotalCoins = 20'000;
    return record;
}

void startIn(const std::string& dataDir, const Moment& moment) {
    PlayerData record = midGame();
    if (moment.prepare) moment.prepare(record);
    ASSERT_TRUE(writeFileAtomically(dataDir + "/Data_Oakhallow.XML", encodeSaveFile(record)));
}

const std::vector<Moment> moments = {
    {"an upgrade for coins", {}, "press walls; wait 0.5; press upgrade", {"wait 0", "wait 1"}, "wait 2"},
    {"a store offer for gems",
     {},
     "press coin-store; wait 0.6; press tab-offers; wait 0.6; press offer-bombs",
     {"wait 0", "wait 1", "wait 1; press claim", "wait 1; press claim; wait 0.8"},
     "wait 1; press claim; wait 4"},
    {"a gem pack for money",
     {},
     "press coin-store; wait 0.6; press tab-currency; wait 0.6; press gems-2; wait 0.5; press buy",
     {"wait 0", "wait 0.5", "wait 2"},
     "wait 5"},
    {"a chest from the market",
     {},
     "press coin-store; wait 0.6; press tab-chests; wait 0.6; press rare-chest",
     {"wait 0.1", "tap 640 400; wait 0.2; tap 640 400; wait 0.2; tap 640 400; wait 3",
      "tap 640 400; wait 0.2; tap 640 400; wait 0.2; tap 640 400; wait 3; press claim; wait 1"},
     "tap 640 400; wait 0.2; tap 640 400; wait 0.2; tap 640 400; wait 3; press claim; wait 6"},
    {"the day's reward",
     [](PlayerData& record) {
         record.IntDict["currentRewardsIndex"] = 6;
         record.DateTimeDict["lastLoginDate"] = "03/03/2026 08:00:00";
     },
     "until 5 NewGameState: DailyRwards; wait 1; press claim",
     {"wait 0", "wait 0.3", "wait 2"},
     "wait 5"},
    // The file is written in many of these frames, as each coin takes off.
    {"a save in the middle of the tax",
     {},
     "press ballroom; wait 1; press take",
     {"~wait 3 @ 1", "~wait 3 @ 3", "~wait 3 @ 6"},
     "wait 5"},
    {"the ballroom's tax",
     {},
     "press ballroom; wait 1; press take",
     {"wait 0", "wait 0.3", "press next", "background"},
     "wait 5"},
    // What the last block and the roof add is won only when the level gets that far, so the deal here is that of a
    // quit.
    {"a win before the roof",
     {},
     "press start; autoplay 600 NewGameState: Win_WaveCleard",
     {"wait 0", "wait 1", "background"},
     "",
     [](const json& atMoment, const json& made) {
         return made.at("TotalCoins") > atMoment.at("TotalCoins") ? "" : "the castle's coins are not won";
     }},
    // The card fixes the level's coins, and with them its points and record, before it starts counting.
    {"the end card's count", {}, "press start; autoplay; wait 2.3", {"wait 0", "wait 0.5", "wait 1.2"}, "wait 6"},
    {"a chest on the victory page",
     [](PlayerData& record) { record.IntDict["IleJestPunktow"] = 190; },
     "press start; autoplay; wait 4; press take; wait 1",
     {"wait 0.5", "tap 640 400; wait 0.2; tap 640 400; wait 0.2; tap 640 400; wait 3",
      "tap 640 400; wait 0.2; tap 640 400; wait 0.2; tap 640 400; wait 3; press claim; wait 1"},
     "tap 640 400; wait 0.2; tap 640 400; wait 0.2; tap 640 400; wait 3; press claim; wait 8"},
    {"the menu after a win",
     {},
     "press start; autoplay; to menu",
     {"wait 0", "wait 1.5", "wait 3.5", "background"},
     "wait 6"},
    {"the end of a world",
     [](PlayerData& record) { record.Stage = 43; },
     "press start; autoplay; to menu",
     {"wait 0", "wait 2"},
     "wait 6"},
    {"the middle of a level", {}, "press start; autoplay 600 WrogUsuniety", {"wait 0", "wait 0.5", "background"}, ""},
};

/// Plays to the moment, kills or quits there, and gives what the restarted game owns.
json ownedAfter(const std::string& dataDir, const Moment& moment, const std::string& ending, bool kill,
                json* atMoment = nullptr) {
    startIn(dataDir, moment);
    {
        Driver driver(dataDir);
        driver.run("wait 1");
        play(driver, moment.reach);
        if (atMoment) *atMoment = driver.run("state").at("record");
        if (ending.starts_with("~")) {
            const std::size_t at = ending.find(" @ ");
            driver.send(ending.substr(1, at - 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(ending.substr(at + 3))));
        } else {
            play(driver, ending);
        }
        if (kill) {
            driver.kill();
        } else {
            driver.send("quit");
            driver.join();
        }
    }
    return ownedAfterRestart(dataDir);
}

TEST(Kill, AtEveryPayingMomentEachDealIsWhollyMade) {
    std::counting_semaphore<4> programs(4);  // Rows at a time.
    std::vector<std::future<std::vector<std::string>>> rows;
    for (std::size_t row = 0; row < moments.size(); ++row) {
        const std::string folder = scratchFolder("row" + std::to_string(row));
        rows.push_back(std::async(std::launch::async, [folder, &moment = moments[row], &programs] {
            std::vector<std::string> faults;
            programs.acquire();
            try {
                json atMoment;
                const json made = ownedAfter(folder + "/made", moment, moment.finish, false, &atMoment);
                if (const std::string fault = moment.check ? moment.check(atMoment, made) : ""; !fault.empty())
                    faults.push_back(moment.name + ": " + fault);
                for (std::size_t i = 0; i < moment.kills.size(); ++i) {
                    const std::string dataDir = folder + "/kill" + std::to_string(i);
                    const json killed = ownedAfter(dataDir, moment, moment.kills[i], true);
                    if (killed == made) continue;
                    faults.push_back(fmt::format("{}, killed after \"{}\": {}", moment.name, moment.kills[i],
                                                 json::diff(made, killed).dump()));
                }
            } catch (const std::exception& error) {
                faults.push_back(moment.name + ": " + error.what());
            }
            programs.release();
            return faults;
        }));
    }
    for (auto& row : rows) {
        for (const std::string& fault : row.get()) ADD_FAILURE() << fault;
    }
}

// Near the bound, what a credit would add past it is never shown, so a kill just after it lands takes nothing back.
TEST(Kill, NearTheBoundWhatWasShownWhenACreditLandedSurvives) {
    const Moment nearTheBound{"near the bound", [](PlayerData& record) {
                                  record.Stage = 5;
                                  record.TotalCoins = mostHeld - 10;
                                  record.TotalGems = mostHeld - 5;
                                  record.ConsumbleOnLevel[ItemsName::PowerUps1] = mostHeld;
                              }};
    struct Row {
        std::string reach;
        bool counterInSight;
    };
    const std::vector<Row> rows = {
        {"press start; autoplay 600 WrogUsuniety", true},
        {"press start; autoplay 600 WrogUsuniety; autoplay 600 WrogUsuniety; autoplay 600 WrogUsuniety", true},
        {"press start; autoplay; wait 2.3", false},  // The end card.
        {"press start; autoplay; to menu", true},
    };
    std::vector<std::future<std::vector<std::string>>> runs;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string dataDir = scratchFolder("bound" + std::to_string(row));
        runs.push_back(std::async(std::launch::async, [dataDir, &nearTheBound, &row = rows[row]] {
            std::vector<std::string> faults;
            const auto fault = [&](const std::string& text) { faults.push_back(row.reach + ": " + text); };
            try {
                startIn(dataDir, nearTheBound);
                json live;
                std::vector<std::string> shown;
                {
                    Driver driver(dataDir);
                    driver.run("wait 1");
                    play(driver, row.reach);
                    shown = driver.run("ui").at("texts");
                    live = driver.run("state").at("record");
                    driver.kill();
                }
                const json after = ownedAfterRestart(dataDir);
                const std::string coins = live.at("TotalCoins").dump();
                if (row.counterInSight && std::ranges::find(shown, coins) == shown.end())
                    fault("the counter does not show the " + coins + " coins held");
                for (const json::json_pointer& held : {"/TotalCoins"_json_pointer, "/TotalGems"_json_pointer,
                                                       "/ConsumbleOnLevel/PowerUps1"_json_pointer}) {
                    if (live.at(held) > mostHeld)
                        fault(fmt::format("{} shown at {}", live.at(held).dump(), held.to_string()));
                    if (after.at(held) < live.at(held))
                        fault(fmt::format("{} shown at {}, {} after a restart", live.at(held).dump(), held.to_string(),
                                          after.at(held).dump()));
                }
            } catch (const std::exception& error) {
                fault(error.what());
            }
            return faults;
        }));
    }
    for (auto& run : runs) {
        for (const std::string& fault : run.get()) ADD_FAILURE() << fault;
    }
}

/// What tells one game in a save file from another.
struct Written {
    int Kroki, Stage, TotalCoins;
    bool operator==(const Written&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Written& game) {
        return out << "counter " << game.Kroki << ", stage " << game.Stage << ", " << game.TotalCoins << " coins";
    }
};

Written storedIn(const std::string& path) {
    const PlayerData record = decodeSaveFile(readFile(path, maxSaveFileBytes).value()).record;
    return {record.Kroki, record.Stage, record.TotalCoins};
}

// Keeping the cloud's game replaces the file with the cloud's record and counter, and nothing of the local game is
// written in between: killed before that, the file keeps the local game under its lower counter, and the question
// comes again.
TEST(Kill, KeepingTheCloudCopyLeavesItInTheFileOrTheQuestionToComeAgain) {
    // Killed just before the first, second and third file that the choice writes, or once the game stands again
    // after fewer.
    for (std::size_t killAt = 1; killAt <= 3; ++killAt) {
        SCOPED_TRACE(killAt);
        const std::string dataDir = scratchFolder(fmt::format("device{}", killAt));
        const std::string cloudDir = scratchFolder(fmt::format("cloud{}", killAt));
        const std::string savePath = dataDir + "/Data_Oakhallow.XML";
        ASSERT_TRUE(writeFileAtomically(savePath, encodeSaveFile(midGame())));
        {
            Driver first(dataDir);  // What the game saves when it first starts on this file, it saves here.
            play(first, "wait 1; quit");
            first.join();
        }
        const Written local = storedIn(savePath);
        PlayerData cloudRecord = decodeSaveFile(readFile(savePath, maxSaveFileBytes).value()).record;
        cloudRecord.Kroki = local.Kroki + 1;
        cloudRecord.Stage = 30;
        cloudRecord.TotalCoins = 99'999;
        const Written cloud{cloudRecord.Kroki, cloudRecord.Stage, cloudRecord.TotalCoins};
        ASSERT_TRUE(writeFileAtomically(cloudDir + "/snappy2", toJson(cloudRecord)));

        std::vector<Written> writes;
        {
            Driver driver(dataDir, {.cloudDir = cloudDir, .stopBeforeReplacing = savePath});
            const auto resume = [&] {
                writes.push_back(storedIn(savePath + ".tmp"));
                return writes.size() < killAt;
            };
            ASSERT_TRUE(driver.runThroughStops("wait 2", resume));
            ASSERT_TRUE(writes.empty()) << "nothing is saved while the question waits";
            ASSERT_TRUE(driver.canPress("keep-cloud"));
            if (driver.runThroughStops("press keep-cloud", resume) && driver.runThroughStops("wait 2", resume))
                driver.kill();
        }
        ASSERT_FALSE(writes.empty());
        EXPECT_EQ(writes.front(), cloud) << "the first write after the choice is the cloud's record as it is";
        for (const Written& write : writes) {
            EXPECT_TRUE(write.Stage == cloud.Stage && write.TotalCoins == cloud.TotalCoins) << "written: " << write;
        }

        Driver restarted(dataDir, {.cloudDir = cloudDir});
        play(restarted, "wait 2");
        const Written now = storedIn(savePath);
        if (restarted.canPress("keep-cloud")) {
            EXPECT_EQ(now, local) << "asked again, over the local game as it was";
        } else {
            EXPECT_TRUE(now.Stage == cloud.Stage && now.TotalCoins == cloud.TotalCoins && now.Kroki >= cloud.Kroki)
                << "not asked again, over " << now;
        }
    }
}

}  // namespace
}  // namespace oakhallow
