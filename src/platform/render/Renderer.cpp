#include "platform/render/Renderer.h"

#include <algorithm>
#include <memory>

#include "platform/core/Log.h"
#include "platform/render/Atlas.h"
#include "platform/render/Batch.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Gpu.h"
#include "platform/render/Screen.h"

namespace oakhallow {

namespace {

constexpr int drawCallBudget = 32;
constexpr int framesBetweenRepacks = 120;

int atlasSide(const Gpu& gpu) {
    constexpr float smallScreenPixels = 1.2e6f;
    return std::min(screenSize().x * screenSize().y <= smallScreenPixels ? 2048 : 4096, gpu.largestTextureSide());
}

/// Everything that exists only while there is a display.
struct Pipeline {
    Pipeline(Display::Mode mode, const std::string& title) : display(mode, title) {}

    /// Fills the batch and brings the textures up to date for it.
    void prepare(const std::vector<const Camera*>& cameras, Vec2 pixels) {
        drawList.collect();
        const int pagesBefore = atlas.pageCount();
        fillBatch(cameras, pixels);
        if (++framesSinceRepack >= framesBetweenRepacks && isScattered(pagesBefore)) {
            atlas.clear();
            fillBatch(cameras, pixels);
            framesSinceRepack = 0;
            pagesAfterRepack = atlas.pageCount();
        }
        gpu.upload(atlas);
    }

    void fillBatch(const std::vector<const Camera*>& cameras, Vec2 pixels) {
        batch.clear();
        for (const Camera* camera : cameras) drawList.draw(batch, *camera, pixels);
    }

    /// Art of screens long gone pushes what is in use onto further pages. Each costs memory, and each change of page is
    /// a draw call. Starting afresh brings it together again, unless it never fitted fewer pages.
    bool isScattered(int pagesBefore) const {
        if (atlas.pageCount() <= pagesAfterRepack) return false;
        return atlas.pageCount() > pagesBefore || std::ssize(batch.runs()) > drawCallBudget;
    }

    Display display;
    Gpu gpu;
    Atlas atlas{atlasSide(gpu)};
    Batch batch{atlas};
    DrawList drawList;
    int framesSinceRepack = 0;
    int pagesAfterRepack = 1;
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

/// Prepares the screen's picture and returns the colour behind it.
Color prepareScreen() {
    std::vector<const Camera*> cameras = Camera::onScreen();
    // A camera with a background hides all that lie behind it.
    const auto last = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* c) { return c->background; });
    const bool hasBackground = last != cameras.rend();
    const Color background = hasBackground ? *(*last)->background : Color{0, 0, 0, 1};
    if (hasBackground) cameras.erase(cameras.begin(), last.base() - 1);
    pipeline().prepare(cameras, screenSize());
    return background.withAlpha(1);
}

}  // namespace

Display& Renderer::openWindow(const std::string& title, bool fullscreen) {
    close();
    current() = std::make_unique<Pipeline>(fullscreen ? Display::Mode::Fullscreen : Display::Mode::Window, title);
    return current()->display;
}

void Renderer::present() {
    const Color background = prepareScreen();
    const glm::ivec2 size(screenSize());
    pipeline().gpu.draw(pipeline().batch, size.x, size.y, background);
    pipeline().display.swap();
}

Bitmap Renderer::screenshot() {
    const Color background = prepareScreen();
    const glm::ivec2 size(screenSize());
    return pipeline().gpu.capture(pipeline().batch, size.x, size.y, background);
}

Bitmap Renderer::picture(const Camera& camera, int width, int height) {
    const glm::ivec2 size{std::max(width, 1), std::max(height, 1)};
    pipeline().prepare({&camera}, Vec2(size));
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
