#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/core/Log.h"
#include "platform/render/Atlas.h"
#include "platform/render/Batch.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Gpu.h"
#include "platform/render/Screen.h"

namespace oakhallow {

namespace {

constexpr int painters = 3;
/// How long a frame waits for art that has nothing to stand in for it, before it is held back.
constexpr std::chrono::milliseconds briefWait{4};
/// The screen holds its last frame for at most this long while a new screen's art is painted.
constexpr std::chrono::milliseconds longestHold{50};

/// Half a square whose side is a power of two, which holds all the art of a screen but for the largest: a page costs
/// memory whether or not it is full. It lies the way the screen does, so that a backdrop fits.
glm::ivec2 atlasPageSize(const Gpu& gpu) {
    constexpr float smallScreenPixels = 1.2e6f;
    const int side =
        std::min(screenSize().x * screenSize().y <= smallScreenPixels ? 2048 : 4096, gpu.largestTextureSide());
    return screenSize().y > screenSize().x ? glm::ivec2{side / 2, side} : glm::ivec2{side, side / 2};
}

/// How much of the art a picture must have.
enum class Art {
    Exact,  ///< Every raster at the density that it is drawn at, as a picture that is kept must have.
    Whole,  ///< Some raster of everything.
    Ready,  ///< What there is: some may still be painting.
};

/// Everything that exists only while there is a display.
struct Pipeline {
    Pipeline(Display::Mode mode, const std::string& title) : display(mode, title) {}

    /// Fills the batch and brings the textures up to date for it. False when some of the art is not there yet.
    bool prepare(const std::vector<const Camera*>& cameras, Vec2 pixels, Art art) {
        drawList.collect();
        atlas.beginFrame();
        atlas.collect();
        Atlas::Shortfall shortfall = fillBatch(cameras, pixels);
        if (shortfall.lacked && art == Art::Ready) {
            atlas.waitForPaintings(briefWait);
            shortfall = fillBatch(cameras, pixels);
        }
        while ((art != Art::Ready && shortfall.lacked) || (art == Art::Exact && shortfall.stoodIn)) {
            atlas.waitForPaintings();
            shortfall = fillBatch(cameras, pixels);
        }
        gpu.upload(atlas);
        return !shortfall.lacked;
    }

    Atlas::Shortfall fillBatch(const std::vector<const Camera*>& cameras, Vec2 pixels) {
        batch.clear();
        for (const Camera* camera : cameras) drawList.draw(batch, *camera, pixels);
        return atlas.takeShortfall();
    }

    Display display;
    Gpu gpu;
    Atlas atlas{atlasPageSize(gpu), painters};
    Batch batch{atlas};
    DrawList drawList;
    bool shown = false;
    std::optional<std::chrono::steady_clock::time_point> heldSince;
};

/// Never destroyed by the program's end, when the graphics driver may be gone already.
std::unique_ptr<Pipeline>& current() {
    static auto* const pipeline = new std::unique_ptr<Pipeline>;
    return *pipeline;
}

Pipeline& pipeline() {
    if (!current()) current() = std::make_unique<Pipeline>(Display::Mode::Offscreen, "");
    return *current();
}

/// Prepares the screen's picture and returns the colour behind it, or nothing when it is not ready to be shown.
std::optional<Color> prepareScreen(Art art) {
    std::vector<const Camera*> cameras = Camera::onScreen();
    // A camera with a background hides all that lie behind it.
    const auto last = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* c) { return c->background; });
    const bool hasBackground = last != cameras.rend();
    const Color background = hasBackground ? *(*last)->background : Color{0, 0, 0, 1};
    if (hasBackground) cameras.erase(cameras.begin(), last.base() - 1);
    if (!pipeline().prepare(cameras, screenSize(), art)) return std::nullopt;
    return background.withAlpha(1);
}

}  // namespace

Display& Renderer::openWindow(const std::string& title, bool fullscreen) {
    close();
    current() = std::make_unique<Pipeline>(fullscreen ? Display::Mode::Fullscreen : Display::Mode::Window, title);
    return current()->display;
}

bool Renderer::present() {
    Pipeline& drawing = pipeline();
    const auto now = std::chrono::steady_clock::now();
    const bool heldLongEnough = drawing.heldSince && now - *drawing.heldSince >= longestHold;
    const std::optional<Color> background = prepareScreen(drawing.shown && !heldLongEnough ? Art::Ready : Art::Whole);
    if (!background) {
        drawing.heldSince = drawing.heldSince.value_or(now);
        return false;
    }
    const glm::ivec2 size(screenSize());
    drawing.gpu.draw(drawing.batch, size.x, size.y, *background);
    drawing.display.swap();
    drawing.shown = true;
    drawing.heldSince.reset();
    return true;
}

Bitmap Renderer::screenshot() {
    const Color background = *prepareScreen(Art::Exact);
    const glm::ivec2 size(screenSize());
    return pipeline().gpu.capture(pipeline().batch, size.x, size.y, background);
}

Bitmap Renderer::picture(const Camera& camera, int width, int height) {
    const glm::ivec2 size{std::max(width, 1), std::max(height, 1)};
    pipeline().prepare({&camera}, Vec2(size), Art::Exact);
    return pipeline().gpu.capture(pipeline().batch, size.x, size.y, camera.background.value_or(Color{0, 0, 0, 0}));
}

int Renderer::drawCalls() { return current() ? static_cast<int>(current()->batch.runs().size()) : 0; }

void Renderer::close() { current().reset(); }

std::string renderToPng(const Camera& camera, int width, int height) {
    try {
        return Renderer::picture(camera, width, height).toPng();
    } catch (const DisplayError& error) {
        logError("No picture was taken. {}", error.what());
        return {};
    }
}

}  // namespace oakhallow
