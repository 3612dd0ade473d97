/*
 * Feeds raw touches and keys to Input and checks the gestures and pointer events it makes of them.
 * Pushed input waits until a frame runs, and each test looks at what one frame or a few of them
 * report. The fixture binds a listener to every gesture event it checks, which logs a name and
 * keeps a copy of the gesture, and it logs pointer events apart from these. Raw positions have y
 * downwards and gestures have it upwards, on a screen 720 high.
 */
#include "platform/input/Input.h"

#include "platform/render/Screen.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = RawInput::Kind;

class InputTest : public testing::Test {
protected:
    InputTest() {
        setScreenSize(1280, 720);
        Input::install();
        record(Input::touchStart, "start");
        record(Input::touchDown, "down");
        record(Input::swipe, "swipe");
        record(Input::simpleTap, "tap");
        record(Input::doubleTap, "double");
        record(Input::touchUp, "up");
        Input::pointer.bind([this](const PointerEvent& event) { pointer.push_back(event.kind); });
    }

    void record(Event<const Gesture&>& event, std::string name) {
        // The name is captured by value, since the parameter is gone when the event is raised. All
        // events write to the same last, so it holds the gesture of the latest one.
        event.bind([this, name](const Gesture& gesture) {
            heard.push_back(name);
            last = gesture;
        });
    }

    std::vector<std::string> frame() {
        runFrames(1);
        // Empties the log as it hands it over, so the next call returns only what its own frame
        // adds.
        return std::exchange(heard, {});
    }

    static void pushTap(Vec2 position) {
        Input::push({Kind::FingerDown, 0, position});
        Input::push({Kind::FingerUp, 0, position});
    }

    std::vector<std::string> heard;
    std::vector<PointerEvent::Kind> pointer;
    Gesture last;
};

TEST_F(InputTest, ATapLastsAFrameAndOnlyAQuickSecondOneIsDouble) {
    pushTap({100, 20});
    // Down and up were pushed together, yet the up has to wait for the next frame, so that the
    // game sees the touch held for one. The raw y of 20 becomes 720 - 20 = 700.
    EXPECT_THAT(frame(), ElementsAre("start", "down"));
    EXPECT_EQ(last.position, Vec2(100, 700));
    EXPECT_THAT(frame(), ElementsAre("tap", "up"));

    pushTap({104, 20});
    frame();
    EXPECT_THAT(frame(), ElementsAre("double", "up"));

    // The first of these follows the double tap at once and is still a single one, so a double tap
    // uses up both its taps. The second comes after a pause of a second.
    for (int slowTap = 0; slowTap < 2; ++slowTap) {
        pushTap({104, 20});
        frame();
        EXPECT_THAT(frame(), ElementsAre("tap", "up"));
        runSeconds(1);
    }
}

TEST_F(InputTest, ADragIsSeenAtItsEndBeforeTheFingerLifts) {
    Input::push({Kind::FingerDown, 0, {500, 300}});
    frame();
    Input::push({Kind::FingerMove, 0, {450, 300}});
    Input::push({Kind::FingerMove, 0, {380, 300}});
    Input::push({Kind::FingerUp, 0});

    EXPECT_THAT(frame(), ElementsAre("down", "swipe"));
    // Both moves fall into one frame and are reported as one, 380 - 500 = -120. The raw up carries
    // no position, so the touch ends where it last was.
    EXPECT_EQ(last.delta, Vec2(-120, 0));
    EXPECT_EQ(last.swipe, SwipeDirection::Left);
    EXPECT_THAT(frame(), ElementsAre("up"));
    EXPECT_EQ(last.position, Vec2(380, 420));
}

TEST_F(InputTest, TheInterfaceKeepsATouchThatStartsOnItWhileDetectionIsOn) {
    Input::setUiTest([](Vec2 point) { return point.x < 200; });
    Input::push({Kind::FingerDown, 0, {100, 100}});
    Input::push({Kind::FingerMove, 0, {600, 100}});
    Input::push({Kind::FingerUp, 0});
    runFrames(2);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(pointer, ElementsAre(PointerEvent::Kind::Down, PointerEvent::Kind::Move, PointerEvent::Kind::Up));

    Input::setUiDetection(false);
    pushTap({100, 100});
    frame();
    Input::setUiDetection(true);  // A touch that has started still ends.
    EXPECT_THAT(frame(), ElementsAre("tap", "up"));
    EXPECT_TRUE(last.startedOverUi);
}

TEST_F(InputTest, LosingTheFocusEndsEveryTouchWithoutAClick) {
    Input::push({Kind::FingerDown, 0, {100, 100}});
    Input::push({Kind::FingerDown, 1, {900, 100}});
    frame();
    Input::push({Kind::FocusLost});
    Input::push({Kind::FingerUp, 0});
    // Two touches give two ups and no tap. The finger that lifts after the focus was lost must not
    // add a third.
    EXPECT_THAT(frame(), ElementsAre("up", "up"));
    EXPECT_EQ(pointer.back(), PointerEvent::Kind::Cancel);
    EXPECT_FALSE(Input::isTouching());
}

TEST_F(InputTest, EachBackKeyGetsAFrameOfItsOwn) {
    Input::push({Kind::BackKey});
    Input::push({Kind::BackKey});
    frame();
    EXPECT_TRUE(Input::backPressed());
    // Uses up the key of this frame only; the second key is still waiting for its own.
    Input::consumeBack();
    EXPECT_FALSE(Input::backPressed());
    frame();
    EXPECT_TRUE(Input::backPressed());
    frame();
    EXPECT_FALSE(Input::backPressed());
}

}  // namespace
}  // namespace oakhallow
