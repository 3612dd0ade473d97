#pragma once

namespace oakhallow {

/// What the window loop has to act on itself.
struct WindowEvents {
    bool quit = false;
    bool resized = false;
    bool minimised = false;  ///< Stays true until the window is restored.
};

/// Moves the window system's pending events into the queue of `Input`. The mouse is finger 0, Escape the back key.
WindowEvents pumpWindowEvents();

}  // namespace oakhallow
