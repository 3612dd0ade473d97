/*
 * Checks how MySetColor spreads flashes, tints and the locked look over three lists of sprites,
 * each list being treated differently. Colour changes play out over frames, so the tests run time
 * forward and compare looks during and after a change. A change asked for before initialisation is
 * lost, which is why two tests call Inicjalizacja first.
 */
#include "effects/MySetColor.h"

#include "support/Testing.h"

namespace oakhallow {
namespace {

constexpr Color red{1, 0, 0, 1};
constexpr Color tarred{0, 0, 0, 0.8f};

class Colouring : public testing::Test {
protected:
    Colouring() {
        colors.Spirtis = {plain};
        colors.SpirtisMatUnlit = {unlit};
        colors.Skel = {skeleton};
    }

    // Members are built in the order declared, so the node must come before the components added
    // to it.
    Node& node = sceneRoot().addChild("Figure");
    SpriteRenderer& plain = node.add<SpriteRenderer>();
    SpriteRenderer& unlit = node.add<SpriteRenderer>();
    SpriteRenderer& skeleton = node.add<SpriteRenderer>();
    MySetColor& colors = node.add<MySetColor>();
};

TEST_F(Colouring, AFlashComesHoldsAndGoesOnceInitialised) {
    // This request comes before the first frame and leaves no trace, while the two frames that
    // follow initialise the component.
    colors.ChangeKolorOverlayTweenOneWay(red, 0);
    runFrames(2);
    EXPECT_EQ(plain.look.overlay.a, 0);

    colors.ChangeKolorOverlayTween(red, 0.1f, 0.3f, 0.1f);
    // The flash rises until 0.1 s, holds until 0.4 s and is gone at 0.5 s, so 0.25 s falls in the
    // hold and 0.65 s after the end.
    runSeconds(0.25f);
    for (const Drawable* drawable : {&plain, &unlit, &skeleton}) EXPECT_EQ(drawable->look.overlay, red);
    EXPECT_FALSE(plain.look.lit);
    runSeconds(0.4f);
    for (const Drawable* drawable : {&plain, &unlit, &skeleton}) EXPECT_EQ(drawable->look.overlay.a, 0);
    EXPECT_TRUE(plain.look.lit);
    EXPECT_FALSE(unlit.look.lit);
}

TEST_F(Colouring, AHeldColourOutlastsFlashesUntilItIsReset) {
    colors.Inicjalizacja();
    colors.ColorClear = tarred;
    colors.BlokujZmianeMaterialu = true;
    colors.ChangeKolorOverlayTween(red, 0.1f, 0, 0.1f);
    runSeconds(0.5f);
    EXPECT_EQ(skeleton.look.overlay, tarred);

    colors.ColorClear = Color::clear();
    colors.BlokujZmianeMaterialu = false;
    colors.ChangeKolorOverlayTweenOneWay(red, 5);
    // A new change replaces the running one; if the five-second fade to red went on, some red
    // would show after one second.
    colors.ChangeKolorOverlayTween(Color::clear(), 0, 0, 0);
    runSeconds(1);
    EXPECT_EQ(skeleton.look.overlay.a, 0);
}

TEST_F(Colouring, LockAndTintReachOnlyTheirOwnLists) {
    colors.Inicjalizacja();
    colors.SetLockColor();
    colors.ChangeKolorTint(red);
    // The lock drains unlit and skeleton but not plain, whereas the tint reaches plain and
    // skeleton but not unlit.
    EXPECT_THAT((std::array{plain.look.saturation, unlit.look.saturation, skeleton.look.saturation}),
                testing::ElementsAre(1, 0, 0));
    EXPECT_THAT((std::array{plain.look.tint, unlit.look.tint, skeleton.look.tint}),
                testing::ElementsAre(red, Color::white(), red));

    colors.OdlbokujPoCzasie(0.5f);
    runSeconds(0.4f);
    EXPECT_EQ(unlit.look.brightness, 0.6f);
    runSeconds(0.2f);
    EXPECT_EQ(unlit.look.brightness, 1);

    colors.SetLockColor();
    colors.ChangeKolorOverlayTween(red, 0.1f, 0, 0.1f);
    runSeconds(0.5f);
    EXPECT_EQ(unlit.look.saturation, 1) << "a flash takes the locked look away";
}

}  // namespace
}  // namespace oakhallow
