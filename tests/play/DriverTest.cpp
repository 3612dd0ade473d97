#include "support/Play.h"

namespace oakhallow {
namespace {

using Driver = Play;

TEST_F(Driver, RefusesBadCommandsAndGoesOn) {
    launch();
    for (const char* line : {"", "dance", "wait", "wait -1", "wait soon", "tap 3", "press", "press nothing", "autoplay",
                             "until 0.1 never logged", "shot /no/such/folder/a.png"}) {
        const nlohmann::json answer = session->run(line);
        EXPECT_EQ(answer.at("ok"), false) << line;
        EXPECT_NE(answer.value("error", ""), "") << line;
    }
    run("until 0 NewGameState: Menu");
    EXPECT_EQ(session->run("until 0 NewGameState: Menu").at("ok"), false) << "a line matches once";
    run("quit");
    EXPECT_TRUE(session->ended());
}

}  // namespace
}  // namespace oakhallow
