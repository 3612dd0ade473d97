/*
 * Checks how rectangles are placed, how layouts arrange them, and how touches reach buttons,
 * scroll views and the scroller. The fixture installs input and a canvas; its helpers build boxes
 * and push raw finger events, running a frame after each so that the components react. The tests
 * then read rectangles, recorded clicks or the list of reachable buttons. Canvas coordinates start
 * in the middle of the screen with y pointing up, so at first the edges lie at x = -960 and 960, y
 * = -540 and 540.
 */
#include "platform/canvas/Canvas.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Reach.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Scroller.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

using testing::ElementsAre;

/// A canvas of 1920 x 1080 units on a screen of half as many pixels.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() {
        setScreenSize(960, 540);
        Input::install();
        Canvas::install();
        canvas = addCanvas(sceneRoot(), "Canvas", 0);
    }

    static UiRect& box(Node& parent, const Place& place, const std::string& name = "box") {
        UiRect& rect = parent.addChild(name).add<UiRect>();
        rect.setPlace(place);
        return rect;
    }
    // A box that also carries an Image taking touches, so it can be pressed or can cover what lies
    // behind it. A plain box adds no Image.
    static Node& sheet(Node& parent, const Place& place, const std::string& name = "sheet") {
        Node& node = box(parent, place, name).node();
        node.add<Image>().takesTouches = true;
        return node;
    }
    Button& button(Node& parent, const std::string& name, Vec2 at) {
        Button& made = sheet(parent, {.at = at, .size = {200, 100}}, name).add<Button>();
        // The name is captured by value because the handler runs long after this call's argument
        // is gone.
        made.clicked.bind([this, name] { clicks.push_back(name); });
        return made;
    }

    static void finger(RawInput::Kind kind, Vec2 canvasPoint) {
        const Vec2 pixel = canvasToScreen(canvasPoint);
        // Raw input counts y from the top of the screen while canvasToScreen counts from the
        // bottom. Canvas y 270 is pixel 405 from the bottom and goes in as 135.
        Input::push({.kind = kind, .position = {pixel.x, screenSize().y - pixel.y}});
        runFrames(1);
    }
    /// Rests before lifting, unless it is a flick.
    static void drag(Vec2 from, Vec2 to, bool flick = false) {
        finger(RawInput::Kind::FingerDown, from);
        for (float step = 1; step <= 5; ++step) finger(RawInput::Kind::FingerMove, mix(from, to, step / 5));
        // The long rest lets the finger's speed die away, so that a scroller sees a plain release.
        // A flick lifts right after the last move.
        if (!flick) runFrames(40);
        finger(RawInput::Kind::FingerUp, to);
    }
    static void tap(Vec2 at) { drag(at, at, true); }

    static std::vector<std::string> reachable() {
        std::vector<std::string> names;
        for (const ReachableButton& entry : reachableButtons()) names.push_back(entry.name);
        return names;
    }

    Ref<Node> canvas;
    std::vector<std::string> clicks;
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsWhenTheScreenTurns) {
    // The margins run left, top, right, bottom: -960 + 100 = -860 and 540 - 50 = 490.
    UiRect& panel = box(*canvas, fill(100, 50, 20, 10));
    UiRect& corner = box(panel.node(), {.anchor = anchor::TopRight, .at = {-10, -20}, .size = {200, 100}});
    EXPECT_EQ(panel.worldRect(), (Rect{{-860, -530}, {940, 490}}));
    EXPECT_EQ(corner.worldRect(), (Rect{{730, 370}, {930, 470}}));

    // Positions are in the world. The panel's top right corner is at (940, 490), so (900, 470)
    // reads as (-40, -20) from that anchor.
    corner.node().setPosition({900, 470});
    EXPECT_EQ(corner.anchoredPosition(), Vec2(-40, -20));
    // Upright, the canvas measures 1080 x 2400 units, still two to a pixel. The panel's top right
    // corner moves to (520, 1150), and the box keeps its (-40, -20) from there.
    setScreenSize(540, 1200);
    runFrames(1);
    EXPECT_EQ(corner.worldRect(), (Rect{{280, 1030}, {480, 1130}}));

    // The offset is taken from the parent's top right corner at (540, 1200), so the right edge
    // lands on 0; the lower left corner stays put.
    panel.setOffsetMax({-540, 0});
    EXPECT_EQ(panel.worldRect(), (Rect{{-440, -1190}, {0, 1200}}));
}

TEST_F(CanvasTest, ACopyKeepsItsAnchoredPlaceAndAMovedNodeItsPlaceOnScreen) {
    const Ref<Node> original = makeTemplate("Bar", [](Node& root) {
        root.add<UiRect>().setPlace({.anchor = anchor::BottomEdge, .at = {0, 5}, .size = {0, 100}});
        box(root, {.anchor = anchor::Right, .size = {50, 50}}, "end");
    });
    const Ref<Node> end = instantiate(original, canvas)->find("end");
    // The bar stands 5 above the bottom edge and is 100 high, so its middle is at -540 + 5 + 50 =
    // -485.
    EXPECT_EQ(end->position(), Vec2(960, -485));

    // A new parent keeps the place on screen, so the anchored position is reckoned anew, from the
    // middle of the canvas's right edge.
    end->setParent(canvas);
    EXPECT_EQ(end->position(), Vec2(960, -485));
    EXPECT_EQ(end->get<UiRect>()->anchoredPosition(), Vec2(0, -485));
}

TEST_F(CanvasTest, AGridWrapsCentresEachRowAndSkipsWhatIsHidden) {
    GridLayout& grid = box(*canvas, {.size = {230, 300}}).node().add<GridLayout>();
    grid.spacing = {20, 10};
    for (int i = 0; i < 4; ++i) box(grid.node(), {});
    grid.node().child(1)->setActive(false);
    // Cells are 100 wide and high. Two and a gap take 220 of the 230 units, a third would need 340
    // and wraps. The hidden child leaves no hole, so the last one stands alone in the middle of
    // the second row.
    runFrames(1);
    EXPECT_EQ(grid.node().child(0)->position(), Vec2(-60, 55));
    EXPECT_EQ(grid.node().child(2)->position(), Vec2(60, 55));
    EXPECT_EQ(grid.node().child(3)->position(), Vec2(0, -55));

    // In a single row the three visible cells need 340 units and are shrunk to 230, which puts the
    // right edge at 115.
    grid.rows = 1;
    grid.shrinkToFit = true;
    runFrames(1);
    EXPECT_NEAR(grid.node().child(3)->get<UiRect>()->worldRect().max.x, 115, 0.01f);
}

TEST_F(CanvasTest, ARowGivesWayToWhatStandsAtItsLeftAndShrinksIntoTheRoomLeft) {
    Node& area = box(*canvas, {.size = {1000, 100}}).node();  // From -500 to 500.
    UiRect& waves = box(area, fill());
    RowLayout& row = waves.node().add<RowLayout>();
    row.shrinkToFit = true;
    for (int i = 0; i < 4; ++i) box(waves.node(), {.size = {250, 100}});
    MakesWayFor& way = waves.node().add<MakesWayFor>();
    way.gap = 20;
    Node& obstacles = box(*canvas, {.size = {1000, 300}}).node();
    UiRect& above = box(obstacles, {.at = {-300, 120}, .size = {200, 100}});   // Clear of the row.
    UiRect& beside = box(obstacles, {.at = {-380, -30}, .size = {200, 100}});  // Over its left end, up to -280.
    const auto rowSpan = [&] {
        return Vec2{waves.node().child(0)->get<UiRect>()->worldRect().min.x,
                    waves.node().child(3)->get<UiRect>()->worldRect().max.x};
    };

    runFrames(2);
    EXPECT_NEAR(rowSpan().x, -500, 0.01f) << "nothing in the way yet";
    EXPECT_NEAR(rowSpan().y, 500, 0.01f);

    // The nearer obstacle ends at -280, and the gap of 20 puts the row's start at -260. Its right
    // end stays at 500, so the four boxes shrink into 760 units.
    way.obstacle = obstacles;
    runFrames(2);
    EXPECT_NEAR(rowSpan().x, -260, 0.01f);
    EXPECT_NEAR(rowSpan().y, 500, 0.01f);

    beside.node().setActive(false);
    above.setPlace({.at = {-300, -20}, .size = {200, 100}});  // Now beside it too, up to -200.
    runFrames(2);
    EXPECT_NEAR(rowSpan().x, -180, 0.01f);
    obstacles.setActive(false);
    runFrames(2);
    EXPECT_NEAR(rowSpan().x, -500, 0.01f);
}

TEST_F(CanvasTest, OnlyButtonsThatAFingerCanReachAreListedAndClicked) {
    button(*canvas, "free", {-600, 0});
    button(*canvas, "covered", {-300, 0});
    // On a canvas of higher order and larger than the button, so no part of the button is left to
    // touch.
    sheet(addCanvas(sceneRoot(), "Front", 1), {.at = {-300, 0}, .size = {250, 150}});
    button(*canvas, "disabled", {0, 0}).interactable = false;
    Node& window = box(*canvas, {.size = {100, 100}}).node();
    window.add<ClipArea>();
    // The button spans 200 to 400, wholly outside the clip area's -50 to 50.
    button(window, "clipped", {300, 0});
    Node& faded = box(*canvas, {}).node();
    faded.add<FadeGroup>().takesTouches = false;
    button(faded, "faded", {600, 0});

    for (float x : {-600.0f, -300.0f, 0.0f, 300.0f, 600.0f}) tap({x, 0});
    EXPECT_THAT(clicks, ElementsAre("free"));
    EXPECT_THAT(reachable(), ElementsAre("free"));
    const ReachableButton listed = reachableButtons().front();
    // Listed in pixels from the top left of the screen: the button's left edge at -700 gives (960
    // - 700) / 2 = 130, its top at 50 gives (540 - 50) / 2 = 245.
    EXPECT_EQ(Vec2(listed.x, listed.y), Vec2(130, 245));
    EXPECT_EQ(Vec2(listed.width, listed.height), Vec2(100, 50));

    drag({-600, 0}, {-600, 300});
    EXPECT_EQ(clicks.size(), 1u) << "a finger that slides off does not click";
}

TEST_F(CanvasTest, DraggingScrollsInsteadOfClickingAndSpringsBackFromTheEnd) {
    ScrollView& view = sheet(*canvas, {.size = {600, 200}}).add<ScrollView>();
    view.content = box(view.node(), {.anchor = anchor::LeftEdge, .size = {1000, 0}});
    button(view.content->node(), "offer", {-200, 0});

    // The drag starts on the button itself. 400 of the content's 1000 units are out of view, so
    // 100 of them make 0.25, and the button now lies around -100.
    drag({0, 0}, {-100, 0});
    EXPECT_NEAR(view.normalizedPosition(), 0.25f, 0.01f);
    EXPECT_THAT(clicks, testing::IsEmpty());
    tap({-100, 0});
    EXPECT_THAT(clicks, ElementsAre("offer"));

    // 300 units are left to scroll but the finger moves 850, on past the edge of the view, so the
    // content is pulled beyond its end.
    drag({250, 0}, {-600, 0});
    EXPECT_GT(view.normalizedPosition(), 1);
    runSeconds(1);
    EXPECT_EQ(view.normalizedPosition(), 1);
}

TEST_F(CanvasTest, TheScrollerComesToRestOnACell) {
    Scroller& scroller = sheet(*canvas, fill()).add<Scroller>();
    scroller.cellWidth = 400;
    scroller.totalCount = 5;
    const auto restAfter = [&](float distance, bool flick = false) {
        drag({0, 0}, {distance, 0}, flick);
        runSeconds(1);
        return scroller.position();
    };
    // Each drag goes on from where the last one came to rest. 150 of 400 units is less than half a
    // cell and falls back to 0; 250 is more and goes on to 1.
    EXPECT_EQ(restAfter(-150), 0);
    EXPECT_EQ(restAfter(-250), 1);
    // The same 150 units carry on to the next cell when flicked. The later flick of 900 would pass
    // the end and stops at the last index, 4.
    EXPECT_EQ(restAfter(-150, true), 2);
    EXPECT_EQ(restAfter(-900, true), 4);
    scroller.draggable = false;
    EXPECT_EQ(restAfter(900), 4);
}

}  // namespace
}  // namespace oakhallow
