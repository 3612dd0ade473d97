#include "castle/Box.h"
#include "castle/World.h"
#include "combat/Damage.h"
#include "combat/Life_.h"
#include "drive/Bot.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

using Driver = Play;

class Listener : public Component {};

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

TEST_F(Driver, ASeededRunPlaysALevelAlikeHoweverLongItsMenusTook) {
    // Where the boxes of the ruins and of the castle stood, and where the attackers had come to, after a while of play.
    const auto levelAfter = [&](float menuSeconds, bool visitSettings) {
        launch([](PlayerData& record) { record.Stage = 6; });
        wait(menuSeconds);
        if (visitSettings) {
            press("settings");
            wait(1);
            run("back");
        }
        press("start");
        playAWhile(*session, 90);
        std::vector<Vec2> places;
        for (const Ref<Box>& box : World::instance->BoxeLista) places.push_back(box->node().position());
        for (const Ref<Node>& enemy : helper().EnemyTargets) places.push_back(enemy->position());
        return places;
    };
    const std::vector<Vec2> first = levelAfter(0.5f, false);
    EXPECT_GT(first.size(), 10);
    EXPECT_EQ(first, levelAfter(7.3f, true));
    options.seed += 1;
    EXPECT_NE(first, levelAfter(0.5f, false)) << "another seed, another level";
}

TEST_F(Driver, TheBotLiftsItsFingerWhereverItsPlayStops) {
    // Stops that fall while the bot holds a block, at a line and at the end of the time, each followed by a press.
    startLevel(12);
    const char* stops[] = {"autoplay 2 never logged",   "autoplay 600 Fire", "autoplay 0.7 never logged",
                           "autoplay 1.3 never logged", "autoplay 600 Fire", "autoplay 2.9 never logged"};
    for (int round = 0; round < 3; ++round) {
        for (const char* stop : stops) {
            SCOPED_TRACE(fmt::format("{} in round {}", stop, round));
            session->run(stop);
            ASSERT_EQ(state(), "Game");
            press("pause");
            wait(0.3f);
            const bool paused = run("state").at("paused");
            EXPECT_TRUE(paused) << "the press after the stop did its work";
            if (paused) press("resume");
        }
    }
}

TEST_F(Driver, TheKingsLowestCountsTheBlowThatEndsTheFight) {
    // A blow that lands as the win comes, as a last arrow's would, and one that fells the king as a wave begins.
    const auto strike = [](float share) {
        const Ref<Node> king = helper().KrolWGrze.front();
        const int damage = static_cast<int>(std::ceil(share * static_cast<float>(king->get<Life_>()->LifeMax)));
        damageable(king)->TakeDamage(king, {1, 0}, damage, {1, 1}, DamageKind::Pocisk);
    };
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "a win" : "a loss");
        startLevel(2);
        Listener* blow = &sceneRoot().addChild("Blow").add<Listener>();  // Goes with the scene.
        if (win) {
            Actions::GameWin.subscribe(blow, [&] { strike(0.5f); });
        } else {
            Actions::KtoraFala.subscribe(blow, [&](int) { strike(1); });
        }
        const LevelResult result = playLevel(*session);
        ASSERT_EQ(result.won, win);
        EXPECT_LE(result.kingsHealth, 0.5f);
        EXPECT_LE(result.lowestKing, result.kingsHealth);
    }
}

TEST_F(Driver, ListsEachVisibleTextWithItsBoxAndSize) {
    // The same menu at two sizes of one shape: every box and size in pixels doubles.
    std::vector<nlohmann::json> answers;
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{2048, 1536}}) {
        options.width = width;
        options.height = height;
        launch();
        answers.push_back(run("ui"));
    }
    const nlohmann::json& small = answers[0].at("labels");
    const nlohmann::json& large = answers[1].at("labels");
    ASSERT_EQ(small.size(), answers[0].at("texts").size());
    ASSERT_EQ(small.size(), large.size());
    ASSERT_FALSE(small.empty());
    for (std::size_t i = 0; i < small.size(); ++i) {
        const nlohmann::json& label = small[i];
        SCOPED_TRACE(label.dump());
        EXPECT_EQ(label.at("text"), answers[0].at("texts")[i]);
        EXPECT_EQ(label.at("text"), large[i].at("text"));
        EXPECT_GE(label.at("x").get<int>(), 0);
        EXPECT_GE(label.at("y").get<int>(), 0);
        EXPECT_LE(label.at("x").get<int>() + label.at("w").get<int>(), 1024);
        EXPECT_LE(label.at("y").get<int>() + label.at("h").get<int>(), 768);
        EXPECT_GT(label.at("size").get<float>(), 0);
        // A line is taller than its letters' size, and no taller than a few lines of them.
        EXPECT_GE(label.at("h").get<float>(), label.at("size").get<float>());
        for (const char* field : {"x", "y", "w", "h"}) {
            EXPECT_NEAR(large[i].at(field).get<float>(), 2 * label.at(field).get<float>(), 2.5f) << field;
        }
        EXPECT_NEAR(large[i].at("size").get<float>(), 2 * label.at("size").get<float>(), 0.25f);
    }
}

}  // namespace
}  // namespace oakhallow
