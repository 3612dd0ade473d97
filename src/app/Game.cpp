#include "app/Game.h"

#include <mutex>

#include <malloc.h>

#include "content/scenes/Scenes.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/storage/Files.h"

namespace oakhallow {
namespace {

Services::Setup serviceSetup(const Options& options, Game::Pace pace) {
    Services::Setup setup{.cloudFolder = options.cloudDir,
                          .timeOrigins = buildSettings().timeOrigins,
                          .lockstep = pace == Game::Pace::Virtual,
                          .answers = options.standIns};
    if (!options.timeOrigin.empty() || pace == Game::Pace::Virtual) {
        setup.timeOrigins.fill(options.timeOrigin.substr(0, options.timeOrigin.find_last_not_of('/') + 1));
    }
    return setup;
}

}  // namespace

void tuneAllocator() {
#ifdef __GLIBC__
    // Left to itself, glibc soon keeps the big blocks that it gets back, such as painted art.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    mallopt(M_TRIM_THRESHOLD, 2 * 1024 * 1024);  // Less would give away, and fetch again, what every frame needs.
    // Each thread that paints art would otherwise keep a heap of its own, of a few megabytes, for good.
    mallopt(M_ARENA_MAX, 2);
#endif
}

Game::Game(const Options& options, Pace pace) {
    setDataFolder(options.dataDir.empty() ? preferenceFolder() : options.dataDir);
    openLogFile(dataPath("oakhallow.log"));
    logInfo("Oakhallow {}", buildSettings().version);
    setScreenSize(options.width, options.height);
    services_ = std::make_unique<Services>(serviceSetup(options, pace));

    static std::once_flag installed;
    std::call_once(installed, [] {
        tuneAllocator();
        Input::install();
        Canvas::install();
        registerScenes();
    });
    loadScene(0);
}

Game::~Game() { shutDown(); }

void Game::frame() {
    services_->deliverAnswers();
    advanceFrame();
}

}  // namespace oakhallow
