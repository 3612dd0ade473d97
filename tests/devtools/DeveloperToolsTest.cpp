/*
 * Drives the developer page and the sandbox with scripted taps, keys and named buttons, then reads
 * the outcome from the player's record, the scene, the log and an exported picture. The first test
 * launches again after its button presses, so the values it compares come from a fresh start and
 * not from the page that changed them. The sandbox test is one long sequence on a single launch,
 * in which later steps meet whatever earlier ones left in the scene.
 */
#include <filesystem>

#include "castle/World.h"
#include "data/DataCr.h"
#include "devtools/Prototypes.h"
#include "devtools/TestTools.h"
#include "effects/Global_Kolors.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/storage/Files.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"
#include "support/FailingFiles.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

using Developer = Play;

// The search result is dereferenced unchecked, so the scene must already hold a tool of the type
// asked for.
template <class Tool>
Tool& tool() {
    return *sceneRoot().getInChildren<Tool>();
}

TEST_F(Developer, TenTouchesOnTheSettingsCardOpenAPageThatChangesProgress) {
    launch([](PlayerData& record) { record.Stage = 42; });
    auto touchRight = [&](int times) {
        for (int touch = 0; touch < times; ++touch) run("tap 1200 400");
    };
    press("settings");
    wait(1);
    touchRight(9);
    // A touch elsewhere starts the count again; without that, the nine touches before it and the
    // nine after would already have passed ten.
    run("tap 60 400");
    touchRight(9);
    EXPECT_FALSE(helper().DebugMoode);
    touchRight(1);
    run("back");

    press("developer");
    // Two steps up from stage 42 end at 43, not 44, so the second press checks the upper limit.
    for (const char* button : {"stage-up", "stage-up", "add-coins", "add-gems", "world-down"}) press(button);
    EXPECT_TRUE(shows("World: 0"));
    launch();
    EXPECT_THAT((std::vector{playerData().Stage, playerData().TotalCoins, playerData().TotalGems}),
                testing::ElementsAre(43, 100, 100));

    press("developer");
    press("wipe-save");
    launch();
    EXPECT_THAT((std::vector{playerData().Stage, playerData().TotalCoins}), testing::ElementsAre(1, 0));
}

TEST_F(Developer, AStageChangedToTheIslandInViewCanBeStarted) {
    helper().DebugMoode = true;
    launch([](PlayerData& record) { record.Stage = 2; });
    for (const char* swipe : {"down 640 300", "move 290 300", "wait 0.5", "up", "wait 1"}) run(swipe);
    ASSERT_FALSE(canPress("start"));
    // One step turns stage 2 into 3, the stage of the island swiped into view, and only then can
    // it be started.
    for (const char* button : {"developer", "stage-up", "developer"}) press(button);
    EXPECT_TRUE(canPress("start"));
}

TEST_F(Developer, EachToolWorksInTheSandbox) {
    options.sandbox = true;
    launch();
    EXPECT_TRUE(Global_Kolors::instance->node().isActive()) << "the sky and the landscape stand behind the tools";
    EXPECT_EQ(sceneRoot().getAllInChildren<Cell>().size(), 12U);
    EXPECT_GT(tool<Canon>().rb->position().x, -2.5f);
    EXPECT_FALSE(tool<FindAPath>().VektosPatch.empty());

    const float moverFrom = tool<DungeonPlayerController>().node().position().x;
    Input::push({.kind = RawInput::Kind::KeyDown, .key = 'd'});
    wait(0.5f);
    // Two units in half a second is a speed of 4 units per second.
    EXPECT_NEAR(tool<DungeonPlayerController>().node().position().x, moverFrom + 2, 0.1f);

    press("combinations");
    EXPECT_EQ(timesLogged("Kombinacja wrogów: "), 4);
    EXPECT_EQ(timesLogged("Zestaw wrogów: "), 50 + 6);
    press("icon");
    EXPECT_GT(tool<SpamIkonTest>().children.size(), 4U);
    press("tree");
    press("fly");
    run("until 2 The gem has arrived");
    press("find-room");
    run("until 1 Rozpoczunam dekoracje wnetrz");
    wait(2);
    const int boxes = countOf(World::instance->BoxeLista);
    press("break");
    wait(1);
    EXPECT_LT(countOf(World::instance->BoxeLista), boxes);
    EXPECT_TRUE(waitUntil(10, [] { return tool<TesterSpamowania>().Ile == 0; }));
    EXPECT_EQ(helper().EnemyTargets.size(), 3U);

    // The folder must be missing beforehand, or a picture left by an earlier run could pass for
    // this export.
    ASSERT_FALSE(std::filesystem::exists(options.dataDir + "/PNG"));
    // With the boxes alone drawn, the picture shows whether the structure stands in it whole.
    Camera& camera = *tool<ExportPreview>().Kamera;
    // The former mask is kept and put back after the export, so the camera leaves this step as it
    // came.
    const LayerMask layers = std::exchange(camera.cullingMask, maskOf(Layer::Block));
    press("export");
    camera.cullingMask = layers;
    const std::optional<Bitmap> preview =
        Bitmap::fromPng(readFile(options.dataDir + "/PNG/_preview.png", 1 << 24).value_or(""));
    ASSERT_TRUE(preview) << "the folder is made";
    // A screen of 1280 by 720 becomes 720 by 1280, and half of that is 360 by 640.
    EXPECT_EQ(std::pair(preview->width, preview->height), std::pair(360, 640)) << "the screen's sides swapped, halved";
    int shown = 0;
    int onTheEdge = 0;
    for (int y = 0; y < preview->height; ++y) {
        for (int x = 0; x < preview->width; ++x) {
            // Alpha 0 marks a pixel on which nothing was drawn.
            if (preview->pixel(x, y)[3] == 0) continue;
            ++shown;
            if (x == 0 || y == 0 || x == preview->width - 1 || y == preview->height - 1) ++onTheEdge;
        }
    }
    // With 360 by 640 pixels, a twentieth is 11520, and more than that must be drawn.
    EXPECT_GT(shown, preview->width * preview->height / 20) << "the structure is too small to see";
    EXPECT_EQ(onTheEdge, 0) << "the structure is cut off";
    // With the folder gone, the next export has to make it again, which is the operation set to
    // fail.
    std::filesystem::remove_all(options.dataDir + "/PNG");
    {
        FailingFiles files;
        files.failingOperation = "folders";
        press("export");
    }
    EXPECT_EQ(timesLogged("The preview could not be exported"), 1);

    Canon& cannon = tool<Canon>();
    cannon.targetPosition->setPosition({0, 9});
    cannon.angle = 0;
    // The computed angle is stored before the force is asked for, and the launch must leave no NaN
    // or infinity in the velocity.
    cannon.angle = cannon.CalculateAngle();
    cannon.Launch(cannon.CalculateLaunchForce());
    EXPECT_TRUE(isFinite(cannon.rb->velocity));
}

}  // namespace
}  // namespace oakhallow
