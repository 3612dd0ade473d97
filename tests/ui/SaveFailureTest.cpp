#include <cerrno>

#include "data/DataCr.h"
#include "platform/storage/Files.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

using SaveFailure = Play;

struct FullDisk : FileOperations {
    long write(int /*file*/, std::string_view /*bytes*/) override {
        errno = ENOSPC;
        return -1;
    }
};

constexpr const char* notice = "Your progress is not being saved";

TEST_F(SaveFailure, ThePlayerIsToldOnceAfterTheLevelAndTheLastSaveStaysWhole) {
    launch();
    const int saved = savedRecord().Kroki;
    FullDisk full;
    setFileOperations(&full);
    press("start");
    DataCr::instance->SaveZmienne();
    wait(3);
    EXPECT_EQ(state(), "Game");
    EXPECT_FALSE(shows(notice)) << "a level in play is not interrupted";

    run("back");
    press("quit");
    EXPECT_TRUE(waitUntil(5, [&] { return shows(notice); }));
    press("close");
    wait(1);
    for (int save = 0; save < 3; ++save) DataCr::instance->SaveZmienne();
    wait(2);
    EXPECT_FALSE(shows(notice));
    EXPECT_EQ(timesLogged("The player is told"), 1);
    EXPECT_EQ(savedRecord().Kroki, saved);

    setFileOperations(nullptr);
    const int coins = playerData().TotalCoins;
    DataCr::instance->SaveZmienne();
    launch();
    EXPECT_EQ(playerData().TotalCoins, coins);
    EXPECT_GT(savedRecord().Kroki, saved);
}

}  // namespace
}  // namespace oakhallow
