/*
 * Keeps saved games as files in one folder, and answers sign-in, achievement and leaderboard calls
 * with no real service behind them. Sign-in succeeds when a folder is set; after it, open hands
 * out a SavedGame, whose name read and commit turn into a path. Their file work runs on the
 * worker, which then posts the answer to the main thread's mailbox, while the other answers are
 * posted there directly. The caller therefore gets control back before its answer runs.
 */
#include "platform/services/GameService.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/services/Worker.h"
#include "platform/storage/Files.h"

namespace oakhallow {
namespace {

constexpr std::size_t maxSavedGameBytes = std::size_t{3} << 20;

/// The name becomes a file's, so it must not be able to name another folder.
bool isPlainName(const std::string& name) {
    // The parameter is unsigned because std::isalnum takes no negative char. "slot_1" passes,
    // "../slot" fails at its first dot, and an empty name, which would leave only the folder's own
    // path, fails too.
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

SavedGameStatus statusOf(bool succeeded) {
    return succeeded ? SavedGameStatus::Success : SavedGameStatus::InternalError;
}

}  // namespace

const char* toString(SignInStatus status) {
    // The enumerator is the index, so the names must stay in the order of the enum.
    static constexpr const char* names[] = {"Success", "InternalError", "Canceled"};
    return names[static_cast<int>(status)];
}

const char* toString(SavedGameStatus status) {
    static constexpr const char* names[] = {"Success", "TimeoutError", "InternalError", "AuthenticationError",
                                            "BadInputError"};
    return names[static_cast<int>(status)];
}

void FolderGameService::activate() { logInfo("Cloud folder: {}", folder_.empty() ? "none" : folder_); }

void FolderGameService::authenticate(std::function<void(SignInStatus)> answer) {
    mainThread_.post([this, answer = std::move(answer)] {
        // Set before the answer runs, so that the answer finds isAuthenticated up to date.
        signedIn_ = !folder_.empty();
        answer(signedIn_ ? SignInStatus::Success : SignInStatus::Canceled);
    });
}

void FolderGameService::open(const std::string& name, ConflictPolicy /*policy*/, GameAnswer answer) {
    mainThread_.post([this, name, answer = std::move(answer)] {
        if (!signedIn_) return answer(SavedGameStatus::AuthenticationError, std::nullopt);
        if (!isPlainName(name)) return answer(SavedGameStatus::BadInputError, std::nullopt);
        answer(SavedGameStatus::Success, SavedGame{name});
    });
}

void FolderGameService::read(const SavedGame& game, DataAnswer answer) {
    worker_.run([this, path = pathOf(game), answer = std::move(answer)] {
        // A file that does not exist yet reads as empty and counts as success. One that cannot be
        // read, or is over the limit, gives InternalError and no bytes.
        const auto bytes = fileExists(path) ? readFile(path, maxSavedGameBytes) : std::string();
        mainThread_.post([=] { answer(statusOf(bytes.has_value()), bytes.value_or("")); });
    });
}

void FolderGameService::commit(const SavedGame& game, std::string description, std::string bytes, GameAnswer answer) {
    worker_.run([this, game, description = std::move(description), bytes = std::move(bytes),
                 answer = std::move(answer)] {
        // The description is written only once the bytes are in place, and Success needs both.
        const bool written =
            writeFileAtomically(pathOf(game), bytes) && writeFileAtomically(pathOf(game) + ".description", description);
        mainThread_.post([=] { answer(statusOf(written), game); });
    });
}

void FolderGameService::reportProgress(const std::string& achievement, double percent, std::function<void()> answer) {
    logInfo("A cloud folder keeps no achievements: {} at {}%", achievement, percent);
    mainThread_.post(std::move(answer));
}

void FolderGameService::reportScore(const std::string& leaderboard, std::int64_t score, std::function<void()> answer) {
    logInfo("A cloud folder keeps no leaderboards: {} on {}", score, leaderboard);
    mainThread_.post(std::move(answer));
}

void FolderGameService::showAchievements() { logInfo("A cloud folder has no achievements to show"); }

void FolderGameService::showLeaderboards() { logInfo("A cloud folder has no leaderboards to show"); }

}  // namespace oakhallow
