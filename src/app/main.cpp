/*
 * Runs the game in a window: it parses the options, opens the display, sound and haptics, and then
 * loops until the player quits. The loop ties fixed steps of logic to a steady clock and draws
 * separately, at the target frame rate. Game is destroyed before sound and renderer close.
 */
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "app/Game.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Haptics.h"
#include "platform/input/WindowEvents.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/services/Device.h"

namespace oakhallow {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Whole nanoseconds: at 60 frames a second this is 16,666,666.
constexpr std::chrono::nanoseconds frameLength =
    std::chrono::nanoseconds{std::chrono::seconds{1}} / Time::framesPerSecond;
/// A machine that falls further behind than this slows the game down instead of skipping more pictures.
constexpr int maxCatchUpFrames = 5;
constexpr std::chrono::milliseconds minimisedNap{100};

void runWindow(Game& game, Display& display) {
    auto nextFrame = SteadyClock::now();
    int framesSinceDrawn = 0;
    int sceneShown = -1;
    bool wasMinimised = false;
    while (!quitRequested()) {
        const WindowEvents events = pumpWindowEvents();
        if (events.quit) return;
        display.followWindowSize();
        // The first minimised frame still runs: it tells the game that it has gone to the background.
        if (std::exchange(wasMinimised, events.minimised) && events.minimised) {
            std::this_thread::sleep_for(minimisedNap);
            // Starting the schedule afresh keeps the game from catching up on the time it slept.
            nextFrame = SteadyClock::now();
            continue;
        }

        nextFrame = std::max(nextFrame, SteadyClock::now() - maxCatchUpFrames * frameLength);
        const auto now = SteadyClock::now();
        // Runs at least one frame, then any that are overdue. When three and a half frame lengths
        // behind, it runs four and leaves nextFrame half a length ahead.
        do {
            game.frame();
            ++framesSinceDrawn;
            nextFrame += frameLength;
        } while (nextFrame <= now && !quitRequested());

        // With 60 logic frames a second and a target of 30, a picture is due after every second
        // frame.
        if (!events.minimised && framesSinceDrawn >= Time::framesPerSecond / Time::targetFrameRate()) {
            // A frame held back for its art is tried again after the next frame.
            if (Renderer::present()) {
                framesSinceDrawn = 0;
                if (std::exchange(sceneShown, activeSceneIndex()) != activeSceneIndex()) {
                    logInfo("Scene {} is on screen", sceneShown);
                }
            }
        }
        // Waiting for a fixed point in time, not for a span, keeps late wake-ups from adding up.
        std::this_thread::sleep_until(nextFrame);
    }
}

int play(const WindowOptions& options) {
    try {
        tuneAllocator();
        setScreenSize(options.width, options.height);
        Display& display = Renderer::openWindow("Oakhallow", options.fullscreen);
        Random::setRunSeed(std::random_device{}());
        allowOpeningLinks();
        // Living inside the try block, the game saves in its destructor before the closing calls
        // below.
        Game game(options, Game::Pace::Real);
        Audio::openDevice();
        Haptics::open();
        runWindow(game, display);
    } catch (const DisplayError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    Audio::close();
    Renderer::close();
    return 0;
}

}  // namespace
}  // namespace oakhallow

int main(int argc, char** argv) {
    const auto parsed = oakhallow::parseWindowOptions(argc, argv);
    if (const auto* exitCode = std::get_if<oakhallow::ExitCode>(&parsed)) return exitCode->value;
    return oakhallow::play(std::get<oakhallow::WindowOptions>(parsed));
}
