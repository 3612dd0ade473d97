/*
 * Drains SDL's event queue, turning mouse, touch and key events into `RawInput` for the queue of
 * `Input`, while resizing, quitting and the minimised state go back to the caller in the report.
 * Mouse and touch share one set of finger indices, and both are scaled to screen pixels before
 * they are pushed. The finger table and the minimised flag outlive a call, because a later event
 * may refer to what an earlier one set.
 */
#include "platform/input/WindowEvents.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace oakhallow {

namespace {

using Kind = RawInput::Kind;

// SDL announces only the change, so the state is kept here and copied into each report.
bool minimised = false;
/// The device's ids of the fingers on the screen, by finger index.
std::vector<std::optional<SDL_FingerID>> fingers;

/// The mouse reports window points, which on a dense screen are larger than pixels.
void pushMouse(Kind kind, Uint32 device, Uint32 windowId, Vec2 point) {
    // SDL can make mouse events out of touches. Let through, they would repeat as finger 0 what
    // `pushFinger` already reports.
    if (device == SDL_TOUCH_MOUSEID) return;
    int width = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, nullptr);
    // On a window 800 points wide with 1600 pixels across, the density is 2 and point (100, 50)
    // becomes pixel (200, 100). If the window is not found, the width stays 0 and the point goes
    // through unscaled.
    const float density = width > 0 ? screenSize().x / static_cast<float>(width) : 1;
    Input::push({kind, 0, point * density});
}

/// A new finger takes the lowest free index.
void pushFinger(Kind kind, const SDL_TouchFingerEvent& touch) {
    // The reverse case: a touch made out of the mouse, which `pushMouse` handles.
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;
    auto slot = std::ranges::find(fingers, std::optional{touch.fingerId});
    if (slot == fingers.end()) {
        if (kind != Kind::FingerDown) return;
        // With fingers 0 and 1 down, lifting 0 empties its slot; the next finger becomes 0 while
        // the other stays 1. The table grows only when no slot is empty.
        slot = std::ranges::find(fingers, std::optional<SDL_FingerID>{});
        if (slot == fingers.end()) slot = fingers.emplace(slot);
    }
    *slot = touch.fingerId;
    // Emptying the slot does not shift the others, so the index taken from it below still holds.
    // SDL gives touch positions as fractions of the window, hence the scaling by the whole screen
    // size.
    if (kind == Kind::FingerUp) slot->reset();
    Input::push({kind, static_cast<int>(slot - fingers.begin()), Vec2{touch.x, touch.y} * screenSize()});
}

void pushKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    if (event.repeat) return;
    if (down && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) Input::push({Kind::BackKey});
    // SDL's codes for these keys are the lower-case ASCII letters, so the cast loses nothing.
    if (key >= SDLK_a && key <= SDLK_z)
        Input::push({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = static_cast<char>(key)});
}

void handleWindow(const SDL_WindowEvent& event, WindowEvents& report) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Input::push({Kind::FocusGained}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::push({Kind::FocusLost}); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: report.resized = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            Input::push({Kind::Background});
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised = false; break;
        default: break;
    }
}

void handle(const SDL_Event& event, WindowEvents& report) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pushMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::FingerDown : Kind::FingerUp, event.button.which,
                      event.button.windowID, {event.button.x, event.button.y});
            break;
        case SDL_MOUSEMOTION:
            pushMouse(Kind::FingerMove, event.motion.which, event.motion.windowID, {event.motion.x, event.motion.y});
            break;
        case SDL_FINGERDOWN: pushFinger(Kind::FingerDown, event.tfinger); break;
        case SDL_FINGERMOTION: pushFinger(Kind::FingerMove, event.tfinger); break;
        case SDL_FINGERUP: pushFinger(Kind::FingerUp, event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: pushKey(event.key); break;
        case SDL_WINDOWEVENT: handleWindow(event.window, report); break;
        case SDL_APP_WILLENTERBACKGROUND: Input::push({Kind::Background}); break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING: report.quit = true; break;
        default: break;
    }
}

}  // namespace

WindowEvents pumpWindowEvents() {
    WindowEvents report;
    // Several resizes in one call merge into a single flag.
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event, report);
    report.minimised = minimised;
    return report;
}

}  // namespace oakhallow
