#pragma once

#include <array>
#include <string>

#include "platform/services/Advertising.h"
#include "platform/services/GameService.h"
#include "platform/services/Purchases.h"
#include "platform/services/StandIns.h"
#include "platform/services/Worker.h"

namespace oakhallow {

/// The outside services of one run of the game, as they are on Linux. The application owns them.
class Services {
    Worker worker_;

public:
    struct Setup {
        std::string cloudFolder;
        std::array<std::string, 4> timeOrigins;  ///< All empty if nobody is to be asked.
        /// The game runs on a virtual clock, so it waits for the services instead of racing ahead of them.
        bool lockstep = false;
        StandInAnswers answers;
    };

    explicit Services(Setup setup);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Hands over the answers that are waiting for the main thread. Runs before each frame.
    void deliverAnswers();

    GameService& games() { return games_; }
    PurchaseService& purchases() { return testStore; }
    ConsentService& consent() { return localConsent; }
    VideoService& videos() { return localVideos; }

    const Setup setup;
    Mailbox mainThread;
    // What stands behind the interfaces; content and tests set these up.
    TestStore testStore;
    LocalConsent localConsent{worker_};
    LocalVideos localVideos{worker_};

private:
    void answerAs(const StandInAnswers& answers);

    FolderGameService games_;
};

/// Those of the running game.
Services& services();

}  // namespace oakhallow
