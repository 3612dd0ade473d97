#pragma once

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace oakhallow {

/// Says in one sentence, fit for the player, why nothing can be drawn.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A window, or an invisible stand-in for one, with a current OpenGL ES 3 context. It opens at `screenSize()`.
class Display {
public:
    enum class Mode { Window, Fullscreen, Offscreen };

    /// Throws `DisplayError` when there is no display or no GL.
    explicit Display(Mode mode, const std::string& title = "");
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Makes `screenSize()` the window's size. Call it once a frame, after the window's events.
    void followWindowSize();

    /// Shows what has been drawn.
    void swap();

    bool minimised() const;

private:
    [[noreturn]] void fail(const std::string& problem);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace oakhallow
