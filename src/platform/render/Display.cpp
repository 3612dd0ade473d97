#include "platform/render/Display.h"

#include <SDL.h>

#include <string_view>

#include "platform/render/Screen.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end, or the leak check would report what its own statics hold.
extern "C" int dlclose(void*) { return 0; }

/// The runtime follows the thread-locals of a library loaded later, such as the compiler inside the software graphics
/// driver, by a guess that fits only old C libraries: a block that starts 16 bytes into a page is taken to follow a
/// header, so the allocator's own header is read as its place and size, and the leak check dies scanning that. The C
/// library allocates those blocks itself, and the leak check scans whatever the loader allocates, so they are seen
/// without it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

#ifdef __SANITIZE_THREAD__
/// These libraries are not instrumented, so the locks inside them go unseen: SDL's (around its shared pixel formats),
/// the software graphics driver's and the sound server's (between their own threads), and the test server's (the
/// guards of its statics).
extern "C" const char* __tsan_default_suppressions() {
    return "race:libSDL2-2.0.so\n"
           "race_top:platform/render/Bitmap.cpp\n"  // Reads those formats; a report may lack SDL's side.
           "race:swrast_dri.so\n"
           "race:libEGL_mesa.so\n"
           "race:libpulsecommon\n"
           "race:libpulse.so\n"
           "race:libcpp-httplib.so\n";
}
#endif

namespace oakhallow {

namespace {

constexpr int smallestSide = 320;

/// Without a display SDL falls back on a driver that shows nothing, which is of no use to a player.
bool fellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Uint32 windowFlags(Display::Mode mode) {
    switch (mode) {
        case Display::Mode::Window: return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
        case Display::Mode::Fullscreen: return SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP;
        case Display::Mode::Offscreen: break;
    }
    return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
}

}  // namespace

Display::Display(Mode mode, const std::string& title) {
    const bool offscreen = mode == Mode::Offscreen;
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody reads the quit event that SDL would make of them.
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || fellBackOnInvisibleDriver()) {
        fail("There is no display to open the game's window on.");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Vec2 size = offscreen ? Vec2{1, 1} : screenSize();  // Offscreen pictures have frame buffers of their own.
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                               static_cast<int>(size.y), windowFlags(mode));
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail(std::string("The game needs OpenGL ES 3, which is not available (") + SDL_GetError() + ").");
    if (offscreen) return;

    SDL_SetWindowMinimumSize(window_, smallestSide, smallestSide);
    SDL_GL_SetSwapInterval(1);
    followWindowSize();
}

Display::~Display() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::followWindowSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    setScreenSize(width, height);
}

void Display::swap() { SDL_GL_SwapWindow(window_); }

bool Display::minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

void Display::fail(const std::string& problem) {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw DisplayError(problem);
}

}  // namespace oakhallow
