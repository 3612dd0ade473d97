/*
 * Converts between encoded pictures and tightly packed RGBA bytes through SDL surfaces and memory
 * streams, which free themselves on every way out.
 */
#include "platform/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace oakhallow {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

std::optional<Bitmap> decode(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
    // The stream reads the caller's bytes in place, so they must stay alive until decoding ends.
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) return std::nullopt;
    const Surface loaded(load(stream.get()), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    Bitmap bitmap = Bitmap::blank(loaded->w, loaded->h);
    // Loaders may return other pixel layouts and padded rows; this brings both to four bytes a
    // pixel without padding.
    if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), bitmap.width * 4) != 0) {
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace

Bitmap Bitmap::blank(int width, int height) {
    // Zeroed bytes make the picture fully transparent. Widening before the multiplication keeps
    // large sizes from overflowing int.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

std::string Bitmap::toPng() const {
    // The surface borrows the pixels instead of copying them; saving only reads them, which is why
    // the const_cast does no harm.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    constexpr std::size_t headroom = 1024;
    std::string bytes(rgba.size() * 2 + headroom, '\0');  // More than a PNG of pure noise needs.
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    // The stream's position marks the end of the PNG, so the unused rest is cut off. The 0 passed
    // to the save call left the stream open for this.
    return bytes.substr(0, static_cast<std::size_t>(SDL_RWtell(stream.get())));
}

std::optional<Bitmap> Bitmap::fromPng(std::string_view bytes) { return decode(bytes, IMG_LoadPNG_RW); }

std::optional<Bitmap> Bitmap::fromSvg(std::string_view text) { return decode(text, IMG_LoadSVG_RW); }

}  // namespace oakhallow
