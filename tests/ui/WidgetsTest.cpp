/*
 * Builds small node trees under the scene root, attaches an interface component and compares
 * positions, sizes or active flags with fixed numbers. Components that work on demand are called
 * directly; the others act as simulated time passes through runSeconds or runFrames.
 */
#include "ui/Widgets.h"

#include "platform/canvas/Text.h"
#include "platform/canvas/UiRect.h"
#include "support/Testing.h"
#include "ui/DolneButtony.h"
#include "ui/IconFitting.h"

namespace oakhallow {
namespace {

UiRect& addRect(Node& parent, const Place& place) {
    UiRect& rect = parent.addChild("Rectangle").add<UiRect>();
    rect.setPlace(place);
    return rect;
}

TEST(Widgets, AnIconIsCentredOnItsPartsButNotOnItsFootPoint) {
    Node& frame = sceneRoot().addChild("Frame", {100, 50});
    Node& graphic = frame.addChild("Graphic");
    graphic.setLocalScale(10);
    Node& left = graphic.addChild("Left", {1, 4});
    graphic.addChild("Right", {3, 4});
    graphic.addChild("Foot", {-9, -9}).add<PivotDol>();

    CenterGameObjectInUI& centring = frame.add<CenterGameObjectInUI>();
    centring.ZespKlocekIkonka = graphic;
    centring.centerObject = frame.addChild("Centre", {7, 7});
    // Left and Right have their middle at (2, 4), which must land on the frame's (100, 50). Left
    // lies 1 to the left of it, times the scale of 10, hence x = 90. Counting Foot would shift
    // that middle. The second pass shows that centring again moves nothing.
    for (int pass = 0; pass < 2; ++pass) {
        centring.Center();
        EXPECT_EQ(left.position(), Vec2(90, 50));
    }
    EXPECT_EQ(centring.PivotObj->name, "Foot");
}

TEST(Widgets, ATextBoxGrowsWithItsTextUpToItsLimit) {
    UiRect& rect = addRect(sceneRoot(), {.size = {100, 10}});
    TextFormatowanieOkna& fitter = rect.node().add<TextFormatowanieOkna>();
    fitter.Text = rect.node().add<Text>();
    fitter.Text->setText("wall wall");
    fitter.FormatujOkno();
    EXPECT_EQ(rect.size(), Vec2(100, 96));
    fitter.Text->setText("wall wall wall wall wall wall");
    fitter.FormatujOkno();
    EXPECT_EQ(rect.size(), Vec2(100, 231.94f));
}

TEST(Widgets, TheMoverArrivesAndSaysSoOnce) {
    Node& moved = sceneRoot().addChild("Moved");
    // A count, not a flag, so that a second report in a later frame fails the test.
    int arrivals = 0;
    moved.add<UI_Move_obiekt>().MoveObiektUIToOtherObiektUI(0.5f, moved, sceneRoot().addChild("From", {-300, 0}),
                                                            sceneRoot().addChild("To", {300, 150}),
                                                            [&] { ++arrivals; });
    runSeconds(1);
    EXPECT_LT(glm::distance(moved.position(), Vec2(300, 150)), 0.01f);
    EXPECT_EQ(arrivals, 1);
}

TEST(Widgets, TheRestarterSwitchesItsObjectOffForOneFrame) {
    Node& restarted = sceneRoot().addChild("Restarted");
    Node& restarter = sceneRoot().addChild("Restarter");
    // Kept inactive until its target is set, so that activating it finds an object to switch off.
    // The first check runs before any frame does.
    restarter.setActive(false);
    restarter.add<WlaczyWylaczObiekt>().OBiektDoWylaczeniaNaChwile = restarted;
    restarter.setActive(true);
    EXPECT_FALSE(restarted.activeSelf());
    runFrames(2);
    EXPECT_TRUE(restarted.activeSelf());
}

TEST(Widgets, TheSnappingStripRestsOnTheNearestButtonUnlessHeld) {
    Swpie_Menu& strip = sceneRoot().addChild("Strip").add<Swpie_Menu>();
    strip.panel = addRect(strip.node(), {});
    strip.center = addRect(strip.node(), {});
    for (float x : {-200.0f, 0.0f, 200.0f}) strip.bttn.emplace_back(addRect(strip.panel->node(), {.at = {x, 0}}));
    runFrames(1);

    // Puts the middle button at 70 and the left one at -130, so the middle one is nearest and the
    // strip must return to 0 once Blokuj is cleared.
    strip.panel->setAnchoredX(70);
    strip.Blokuj = true;
    runSeconds(1);
    EXPECT_EQ(strip.panel->anchoredPosition().x, 70);
    strip.Blokuj = false;
    runSeconds(2);
    EXPECT_NEAR(strip.panel->anchoredPosition().x, 0, 0.01f);
}

}  // namespace
}  // namespace oakhallow
