/*
 * Turns queued raw input into per-frame gesture events, key states and application notices. The
 * process step runs in the input phase: it clears last frame's movement, applies queued entries in
 * order until one must wait, then reports the fingers still down. A finger lives in the shared
 * state from land to lift. Pointer events go out for all fingers, while touch, swipe and tap
 * events skip those muted when they landed on the interface.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"

namespace oakhallow {

namespace {

constexpr float tapSlop = 0.02f;  ///< How far a tap may wander, as a fraction of the screen's shorter side.
// On a screen 1000 units across its shorter side, a tap may wander 20 units and a second tap may
// land 60 away.
constexpr float doubleTapReach = 3 * tapSlop;
constexpr float doubleTapSeconds = 0.3f;

struct Finger {
    Gesture gesture;
    bool muted = false;  ///< The interface has it to itself.
    bool swiping = false;
    bool changed = true;  ///< It landed or moved in this frame.
};

struct State {
    std::deque<RawInput> queue;
    std::map<int, Finger> fingers;
    std::set<char> keys;
    std::function<bool(Vec2)> isOverUi;
    bool uiDetection = true;
    bool back = false;
    // Infinitely long ago, so the first tap cannot count as the second of a pair.
    float lastTapTime = -infinity;
    Vec2 lastTapPosition{};
};
State state;

// Raw positions count y down from the top edge; gestures count it up from the bottom.
Vec2 flipped(Vec2 fromTopLeft) { return {fromTopLeft.x, screenSize().y - fromTopLeft.y}; }

bool within(float fraction, Vec2 a, Vec2 b) {
    return glm::distance(a, b) <= fraction * std::min(screenSize().x, screenSize().y);
}

SwipeDirection headingOf(Vec2 delta) {
    // Without this, a zero movement would have angle 0 and read as Right.
    if (delta == Vec2{0, 0}) return SwipeDirection::Other;
    // Rounds to the nearest of eight headings and makes the number non-negative: -90 degrees gives
    // -2, then 6. The next line needs the directions to follow Right in counter-clockwise order.
    const int eighth = (roundToInt(angleOf(delta) / 45) + 8) % 8;
    return static_cast<SwipeDirection>(static_cast<int>(SwipeDirection::Right) + eighth);
}

void land(int index, Vec2 position) {
    // A second landing of a finger already down is ignored, so its gesture and start position
    // survive.
    if (state.fingers.contains(index)) return;
    // Tested even when detection is off, because the gesture still reports where it started.
    const bool overUi = state.isOverUi && state.isOverUi(position);
    const Finger finger{
        .gesture = {.finger = index, .position = position, .startPosition = position, .startedOverUi = overUi},
        .muted = overUi && state.uiDetection};
    // Stored before the events go out, so handlers already find the finger down.
    state.fingers[index] = finger;
    Input::pointer.raise({PointerEvent::Kind::Down, index, position});
    if (!finger.muted) Input::touchStart.raise(finger.gesture);
}

void move(int index, Vec2 position) {
    const auto found = state.fingers.find(index);
    if (found == state.fingers.end()) return;
    Finger& finger = found->second;
    const Vec2 step = position - finger.gesture.position;
    finger.gesture.position = position;
    // Several moves in one frame add up here; process resets the sum at the next frame.
    finger.gesture.delta += step;
    finger.changed = true;
    // Measured from the landing point and not undone: a finger that wanders off and returns is
    // still no tap.
    if (!within(tapSlop, position, finger.gesture.startPosition)) finger.swiping = true;
    Input::pointer.raise({PointerEvent::Kind::Move, index, position, step});
}

void raiseTap(const Gesture& gesture) {
    const bool second = Time::realNow() - state.lastTapTime <= doubleTapSeconds &&
                        within(doubleTapReach, gesture.position, state.lastTapPosition);
    // After a double tap the time is reset, so a quick third tap starts a new pair instead of
    // making a second double.
    state.lastTapTime = second ? -infinity : Time::realNow();
    state.lastTapPosition = gesture.position;
    (second ? Input::doubleTap : Input::simpleTap).raise(gesture);
}

void lift(int index, PointerEvent::Kind how) {
    // Taking the finger out first means handlers see it as gone, while the extracted node keeps
    // its gesture alive for the events below.
    const auto lifted = state.fingers.extract(index);
    if (!lifted) return;
    const Finger& finger = lifted.mapped();
    Input::pointer.raise({how, index, finger.gesture.position});
    if (finger.muted) return;
    // A cancelled touch still ends with touchUp, but does not count as a tap.
    if (!finger.swiping && how == PointerEvent::Kind::Up) raiseTap(finger.gesture);
    Input::touchUp.raise(finger.gesture);
}

void cancelTouches() {
    while (!state.fingers.empty()) lift(state.fingers.begin()->first, PointerEvent::Kind::Cancel);
}

/// A lift waits until the game has seen where the finger was, and a back key until it has seen the one before.
bool mustWait(const RawInput& input) {
    // The flag holds one press per frame, so a second press stays queued until process has cleared
    // the first.
    if (input.kind == RawInput::Kind::BackKey) return state.back;
    const auto finger = state.fingers.find(input.finger);
    // If a landing and its lift arrive together, the lift waits one frame. The finger is thus
    // reported by touchDown at least once unless it is muted, and process then clears the changed
    // mark and lets the lift through.
    return input.kind == RawInput::Kind::FingerUp && finger != state.fingers.end() && finger->second.changed;
}

void apply(const RawInput& input) {
    switch (input.kind) {
        case RawInput::Kind::FingerDown: return land(input.finger, flipped(input.position));
        case RawInput::Kind::FingerMove: return move(input.finger, flipped(input.position));
        case RawInput::Kind::FingerUp: return lift(input.finger, PointerEvent::Kind::Up);
        case RawInput::Kind::BackKey: state.back = true; return;
        case RawInput::Kind::KeyDown: state.keys.insert(input.key); return;
        case RawInput::Kind::KeyUp: state.keys.erase(input.key); return;
        case RawInput::Kind::FocusGained: return notifyFocus(true);
        // Open touches end before the notice goes out, so its receivers find no finger still down.
        case RawInput::Kind::FocusLost: cancelTouches(); return notifyFocus(false);
        case RawInput::Kind::Background: cancelTouches(); return notifyBackground();
        case RawInput::Kind::Quit: return requestQuit();
    }
}

void raiseHeldFingers() {
    for (auto& [index, finger] : state.fingers) {
        if (finger.muted) continue;
        // The heading follows this frame's movement, not the whole path, so a swiping finger that
        // pauses reports Other.
        if (finger.swiping) finger.gesture.swipe = headingOf(finger.gesture.delta);
        // Raised for a resting finger too, once a frame for as long as it is held.
        Input::touchDown.raise(finger.gesture);
        if (finger.swiping) Input::swipe.raise(finger.gesture);
    }
}

}  // namespace

void Input::install() { addSystem(Phase::Input, process); }

void Input::push(const RawInput& input) { state.queue.push_back(input); }

void Input::process() {
    state.back = false;
    // Cleared before the queue is read, since mustWait judges a lift by the changed mark.
    for (auto& [index, finger] : state.fingers) {
        finger.gesture.delta = {0, 0};
        finger.changed = false;
    }
    // Stops at the first entry that must wait and leaves everything behind it queued, which
    // preserves the order of input.
    while (!state.queue.empty() && !mustWait(state.queue.front())) {
        const RawInput input = state.queue.front();
        state.queue.pop_front();
        apply(input);
    }
    raiseHeldFingers();
}

bool Input::backPressed() { return state.back; }

// Hides the press from whoever asks later in the same frame.
void Input::consumeBack() { state.back = false; }

bool Input::keyHeld(char letter) { return state.keys.contains(letter); }

bool Input::isTouching() { return !state.fingers.empty(); }

void Input::setUiTest(std::function<bool(Vec2)> isOverUi) { state.isOverUi = std::move(isOverUi); }

// Affects later landings only; a finger already down keeps the muting it got when it landed.
void Input::setUiDetection(bool on) { state.uiDetection = on; }

}  // namespace oakhallow
