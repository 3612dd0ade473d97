/*
 * Renders the castle through a camera on the calling thread, encodes and writes the PNG on
 * another, and loads such pictures back for display. Both sides build the path with the same
 * function and share one pending write. That write is waited for before the next one starts,
 * before a load and when the camera component is destroyed, so a load cannot miss a picture that
 * is still being written.
 */
#include "ui/CastlePicture.h"

#include <future>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/UiRect.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/storage/Files.h"

namespace oakhallow {

namespace {

constexpr LayerMask pictureLayers = maskOf(0, 6, 8, 11);
constexpr float shownWidth = 400;
constexpr std::size_t maxFileSize = 32 << 20;

std::string picturePath(int level) { return dataPath(fmt::format("/PNG/Zamek_{}.png", level)); }

/// The picture being encoded and written, off the frame.
std::future<void> writing;

}  // namespace

void ZrobScreenZamku::onCreate() { instance = this; }

void ZrobScreenZamku::onDestroy() { finishWriting(); }

void ZrobScreenZamku::finishWriting() {
    // Taking the result leaves the future invalid, so a second call returns at once.
    if (writing.valid()) writing.get();
}

void ZrobScreenZamku::ZapiszScreen(int KtoryLewel) {
    const glm::ivec2 screen{screenSize()};
    // The divisor is kept at 1 or more, which rules out dividing by zero. A 1080 x 1920 screen
    // divided by 2 gives 540 x 960.
    const glm::ivec2 size = screen / std::max(1, OIlePodzielicZmnieszycObraz);
    logInfo("width: {} height: {}", size.x, size.y);

    // The camera is borrowed for one render. Its own mask and background come back below, after a
    // DisplayError too, since the catch block only logs.
    const auto mask = std::exchange(Kamera->cullingMask, pictureLayers);
    const auto background = std::exchange(Kamera->background, Color::clear());
    std::optional<Bitmap> picture;
    try {
        picture = Renderer::picture(*Kamera, size.x, size.y);
    } catch (const DisplayError& error) {
        logError("No picture was taken. {}", error.what());
    }
    Kamera->cullingMask = mask;
    Kamera->background = background;

    // Without this wait the new task would already be running when the old future is replaced, and
    // two writes could overlap.
    finishWriting();
    writing =
        std::async(std::launch::async, [picture = std::move(picture), path = picturePath(KtoryLewel), KtoryLewel] {
            const std::string png = picture ? picture->toPng() : "";
            if (png.empty() || !writeFileAtomically(path, png))
                logError("The picture of castle {} could not be kept", KtoryLewel);
        });
    logInfo("Camera size: {} x {}", size.x, size.y);
    logInfo("RenderTexture size: {} x {}", size.x, size.y);
    logInfo("Texture size: {} x {}", size.x, size.y);
    logInfo("Screen orientation: {}", isUpright() ? "Portrait" : "LandscapeLeft");
}

void LoadZamekImage::onCreate() { OryginalImage = image->sprite; }

void LoadZamekImage::CzyWczytany(int Lewel) {
    if (Lewel != KtoryLewelWczytany) Load(Lewel);
}

void LoadZamekImage::Load(int Ktory) {
    ZrobScreenZamku::finishWriting();
    filePath = picturePath(Ktory);
    const std::optional<std::string> bytes = readFile(filePath, maxFileSize);
    const Sprite picture = bytes ? decodePng(*bytes) : Sprite{};
    if (bytes && !picture) logWarning("{} is not a picture", filePath);

    // A failed load leaves -1 here, so CzyWczytany tries the same level again the next time it is
    // asked.
    KtoryLewelWczytany = picture ? Ktory : -1;
    image->sprite = picture ? picture : OryginalImage;
    if (picture) {
        // The width is fixed and the height follows the picture's proportions: 1080 x 1920 is
        // shown as 400 x 711.
        image->node().get<UiRect>()->setSize(
            {shownWidth, std::trunc(shownWidth * picture.size().y / picture.size().x)});
    } else {
        image->setNativeSize();
    }
}

}  // namespace oakhallow
