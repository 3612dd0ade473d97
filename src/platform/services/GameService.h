#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace oakhallow {

class Mailbox;
class Worker;

enum class SignInStatus { Success, InternalError, Canceled };
enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
enum class ConflictPolicy { UseMostRecentlySaved };

const char* toString(SignInStatus status);
const char* toString(SavedGameStatus status);

/// An opened saved game.
struct SavedGame {
    std::string name;
};

/// Sign-in, saved games, achievements and leaderboards. Every answer comes later, on the main thread.
class GameService {
public:
    using GameAnswer = std::function<void(SavedGameStatus, const std::optional<SavedGame>&)>;
    using DataAnswer = std::function<void(SavedGameStatus, const std::string& bytes)>;

    virtual ~GameService() = default;

    /// Makes the service the game's provider, with its own log on.
    virtual void activate() = 0;
    /// Whether the network that the service lies on can be reached.
    virtual bool isReachable() const = 0;
    virtual void authenticate(std::function<void(SignInStatus)> answer) = 0;
    virtual bool isAuthenticated() const = 0;

    /// A saved game that does not exist yet opens empty.
    virtual void open(const std::string& name, ConflictPolicy policy, GameAnswer answer) = 0;
    virtual void read(const SavedGame& game, DataAnswer answer) = 0;
    virtual void commit(const SavedGame& game, std::string description, std::string bytes, GameAnswer answer) = 0;

    virtual void reportProgress(const std::string& achievement, double percent, std::function<void()> answer) = 0;
    virtual void reportScore(const std::string& leaderboard, std::int64_t score, std::function<void()> answer) = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboards() = 0;
};

/// Keeps saved games as files in a folder, such as one that is synchronised between machines. Without a folder,
/// sign-in fails. It has no achievements or leaderboards.
class FolderGameService : public GameService {
public:
    FolderGameService(std::string folder, bool reachable, Worker& worker, Mailbox& mainThread)
        : folder_(std::move(folder)), reachable_(reachable), worker_(worker), mainThread_(mainThread) {}

    void activate() override;
    bool isReachable() const override { return reachable_; }
    void authenticate(std::function<void(SignInStatus)> answer) override;
    bool isAuthenticated() const override { return signedIn_; }
    void open(const std::string& name, ConflictPolicy policy, GameAnswer answer) override;
    void read(const SavedGame& game, DataAnswer answer) override;
    void commit(const SavedGame& game, std::string description, std::string bytes, GameAnswer answer) override;
    void reportProgress(const std::string& achievement, double percent, std::function<void()> answer) override;
    void reportScore(const std::string& leaderboard, std::int64_t score, std::function<void()> answer) override;
    void showAchievements() override;
    void showLeaderboards() override;

private:
    std::string pathOf(const SavedGame& game) const { return folder_ + "/" + game.name; }

    std::string folder_;
    bool reachable_;
    Worker& worker_;
    Mailbox& mainThread_;
    bool signedIn_ = false;
};

}  // namespace oakhallow
