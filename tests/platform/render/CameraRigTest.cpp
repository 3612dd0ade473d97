/*
 * Drives a camera rig through simulated seconds and checks where the camera comes to rest, how
 * large its view is and what a shake changes. The rig sits on the camera's own node and moves it
 * towards its targets. The screen is twice as wide as high and the view starts out 10 units high,
 * which makes 50 pixels to a unit.
 */
#include "platform/render/CameraRig.h"

#include "platform/render/Screen.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

class Rig : public testing::Test {
protected:
    Rig() { setScreenSize(1000, 500); }

    static Node& target(Vec2 position) { return sceneRoot().addChild("Target", position); }
    void expectAt(Vec2 position) const { EXPECT_LT(glm::distance(node.position(), position), 0.02f); }

    // The order matters: camera and rig are added to this node while the members are being set up.
    Node& node = sceneRoot().addChild("Camera");
    Camera& camera = node.add<Camera>();
    CameraRig& rig = node.add<CameraRig>();
};

TEST_F(Rig, FollowsTheWeightedMiddleWithinItsBoundaries) {
    Node& second = target({4, 8});
    rig.addTarget(target({0, 0}));
    rig.addTarget(second, {3, 1});
    runSeconds(2);
    // Weights count for each axis: x is 3 * 4 / (1 + 3) = 3, y is 8 / (1 + 1) = 4.
    expectAt({3, 4});

    // The boundary holds for the edge of the view, not its middle: half a height of 5 above -3
    // keeps the camera at 2 or higher.
    rig.boundaries.bottom = -3;
    destroy(second);
    runSeconds(2);
    expectAt({0, 2});

    rig.removeAllTargets(0.3f);
    rig.addTarget(target({-6, 9}));
    rig.setEnabled(false);
    runSeconds(1);
    expectAt({0, 2});
    rig.setEnabled(true);
    runSeconds(2);
    expectAt({-6, 9});
}

TEST_F(Rig, ZoomsByRequestAndToFit) {
    rig.zoom(-2, 0.5f);
    runSeconds(1);
    EXPECT_EQ(camera.orthographicSize, 3);

    rig.addTarget(target({-14, 0}));
    rig.addTarget(target({14, 0}));
    node.add<ZoomToFit>();
    runSeconds(3);
    // A half width of 14 needs a half height of 7, so the view has to grow again from the 3 asked
    // for above.
    EXPECT_NEAR(camera.visibleRect().max.x, 14, 0.02f);
}

TEST_F(Rig, AShakeMovesThePictureButNotWhatAFingerPointsAt) {
    node.setPosition({2, 1});
    const Vec2 still = camera.view(screenSize()).point({7, 6});
    EXPECT_EQ(still, Vec2(750, 500));
    rig.shake({.strength = 1, .duration = 0.5f});
    runFrames(3);
    EXPECT_NE(camera.view(screenSize()).point({7, 6}), still);
    // Both conversions leave the shake out, so a finger keeps hitting the same spot while the
    // picture moves.
    EXPECT_EQ(camera.screenToWorld(still), Vec2(7, 6));
    EXPECT_EQ(camera.worldToScreen({7, 6}), still);
    runSeconds(0.5f);
    EXPECT_EQ(camera.view(screenSize()).point({7, 6}), still);
}

}  // namespace
}  // namespace oakhallow
