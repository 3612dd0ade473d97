// Every button that a finger can reach is large enough for a thumb, on every page and every shape of screen.

#include "data/DataCr.h"
#include "data/StoreItem.h"
#include "platform/core/Clock.h"
#include "platform/render/Screen.h"
#include "shared/MyFunction.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

/// The least side of a target, in canvas units (the screen's shorter side is 1080).
constexpr float smallestTarget = 96;

class TouchTargets : public Play {
protected:
    /// A player far enough on for every page, with every power-up in stock and the day's reward due.
    void launchAt(int width, int height) {
        options.width = width;
        options.height = height;
        launch([](PlayerData& record) {
            record.Stage = 12;
            record.TotalCoins = 5000;
            record.TotalGems = 500;
            for (const StoreItem* powerUp : helper().ST_PowerUps) record.ConsumbleOnLevel[powerUp->itemName] = 2;
            DataCr::instance->SaveBool("SalaBalowaOdblokowana", true);
            DataCr::instance->SaveBool("TutWSali", true);
            DataCr::instance->SaveDateTime("lastLoginDate", Clock::localNow() - std::chrono::hours(25));
        });
    }

    void expectLargeTargets(const std::string& page) {
        const float unitsPerPixel = 1080.0f / static_cast<float>(std::min(options.width, options.height));
        const nlohmann::json buttons = run("ui").at("buttons");
        EXPECT_FALSE(buttons.empty()) << page;
        for (const nlohmann::json& button : buttons) {
            const float side = static_cast<float>(std::min(button.at("w").get<int>(), button.at("h").get<int>()));
            EXPECT_GE(side * unitsPerPixel, smallestTarget)
                << page << " at " << options.width << "x" << options.height << ": " << button.dump();
        }
        ++pagesSeen;
    }

    int pagesSeen = 0;
};

TEST_F(TouchTargets, NoButtonWithinReachIsSmallerThanAThumbOnAnyPageOrScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1080, 2400}}) {
        launchAt(width, height);
        ASSERT_TRUE(waitUntil(5, [this] { return canPress("claim"); }));
        expectLargeTargets("calendar");
        press("claim");
        ASSERT_TRUE(waitUntil(10, [this] { return !canPress("claim") && canPress("start"); }));
        wait(1);
        expectLargeTargets("map");

        for (const std::string page : {"walls", "defences", "units", "power-ups"}) {
            press(page);
            wait(0.7f);
            expectLargeTargets(page);
            const nlohmann::json buttons = run("ui").at("buttons");
            for (const nlohmann::json& button : buttons) {
                const std::string name = button.at("name");
                if (!name.starts_with("item-")) continue;
                press(name);
                wait(0.7f);
                expectLargeTargets(page + " " + name);
                break;
            }
        }
        press("ballroom");
        wait(2);
        expectLargeTargets("ballroom");
        press("next");
        wait(1.5f);

        press("map");
        press("coin-store");
        for (const std::string tab : {"offers", "currency", "chests", "units", "free"}) {
            press("tab-" + tab);
            wait(0.7f);
            expectLargeTargets("market " + tab);
        }
        run("back");
        wait(1);

        press("settings");
        wait(1);
        expectLargeTargets("settings");
        press("language");
        wait(1);
        expectLargeTargets("languages");
        run("back");
        wait(1);
        run("back");
        wait(1);

        press("start");
        wait(3);
        expectLargeTargets("level");
        press("pause");
        wait(1);
        expectLargeTargets("pause");
        press("quit");
        ASSERT_TRUE(waitUntil(10, [this] { return canPress("next"); }));
        expectLargeTargets("end of level");
    }
    EXPECT_EQ(pagesSeen, 3 * 21);
}

TEST_F(TouchTargets, ThePowerUpRowFollowsTheScreenWhenItChangesShape) {
    launchAt(1280, 720);
    press("claim");
    ASSERT_TRUE(waitUntil(10, [this] { return !canPress("claim") && canPress("start"); }));
    options.width = 1024;
    options.height = 768;
    setScreenSize(options.width, options.height);
    wait(0.5f);
    expectLargeTargets("map");

    const nlohmann::json buttons = run("ui").at("buttons");
    const auto right = [](const nlohmann::json& button) {
        return button.at("x").get<int>() + button.at("w").get<int>();
    };
    int powerUpsEnd = 0, countersStart = options.width;
    for (const nlohmann::json& button : buttons) {
        if (button.at("name") == "power-up") powerUpsEnd = std::max(powerUpsEnd, right(button));
        if (button.at("name") == "gem-store") countersStart = button.at("x").get<int>();
    }
    EXPECT_LT(powerUpsEnd, countersStart) << "the row has not run into the counters";
}

}  // namespace
}  // namespace oakhallow
