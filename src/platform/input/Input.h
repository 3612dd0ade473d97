#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/scene/Event.h"

namespace oakhallow {

/// Where a finger is heading. `Other` is a finger that stands still.
enum class SwipeDirection { None, Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight, Other };

/// One finger, as the game sees it. Positions are screen pixels from the bottom left.
struct Gesture {
    int finger = 0;  ///< 0 is the first finger on the screen, and the mouse.
    Vec2 position{};
    Vec2 delta{};  ///< The finger's movement in this frame.
    Vec2 startPosition{};
    SwipeDirection swipe = SwipeDirection::None;
    bool startedOverUi = false;
};

/// One change of a finger, as the canvas sees it. Positions are screen pixels from the bottom left.
struct PointerEvent {
    /// `Cancel` ends a touch without a click: the application lost the finger.
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Down;
    int finger = 0;
    Vec2 position{};
    Vec2 delta{};
};

/// What the window or the driver reports. Positions are pixels from the top left.
struct RawInput {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        BackKey,
        KeyDown,
        KeyUp,
        FocusGained,
        FocusLost,
        Background,
        Quit
    };

    Kind kind = Kind::FingerDown;
    int finger = 0;
    Vec2 position{};
    char key = 0;  ///< A lower-case letter.
};

/// The one queue of raw input, and the events that it turns into at the start of each logic frame.
///
/// A touch lasts at least one frame however quick it was, so code that polls never misses one. A finger lifts where
/// it last was. Focus, background and quit go on to the scene runtime (`onFocus`, `onBackground`, `requestQuit`).
class Input {
public:
    /// Every finger change, over the interface or not, before the gestures that it causes.
    static inline Event<const PointerEvent&> pointer;

    static inline Event<const Gesture&> touchStart;
    static inline Event<const Gesture&> touchDown;  ///< Every frame while a finger is down, the first included.
    static inline Event<const Gesture&> swipe;      ///< Every frame once a finger has left the place where it landed.
    static inline Event<const Gesture&> simpleTap;  ///< A lift without a swipe; comes before `touchUp`.
    static inline Event<const Gesture&> doubleTap;  ///< In place of `simpleTap`, for a quick second tap nearby.
    static inline Event<const Gesture&> touchUp;    ///< Ends every touch that raised `touchStart`.

    /// Has the queue processed at the start of every logic frame. Called once, at start-up.
    static void install();

    static void push(const RawInput& input);

    /// Turns the queued input into this frame's events.
    static void process();

    /// Whether the back key went down in this frame and nobody has used it up.
    static bool backPressed();

    /// Uses up this frame's back key, so that whoever asks later does not see it.
    static void consumeBack();

    /// Whether the key of a lower-case letter is down.
    static bool keyHeld(char letter);

    /// Whether any finger is on the screen.
    static bool isTouching();

    /// Lets the canvas say whether a screen point lies over something that takes touches.
    static void setUiTest(std::function<bool(Vec2)> isOverUi);

    /// While on, a touch that starts over the interface raises no gestures. On at start-up.
    static void setUiDetection(bool on);
};

}  // namespace oakhallow
