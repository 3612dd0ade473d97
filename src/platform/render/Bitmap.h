#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oakhallow {

/// A picture in memory: rows from the top, four bytes a pixel.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Bitmap blank(int width, int height);

    std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }

    /// The bytes of a PNG file; empty when the picture cannot be encoded.
    std::string toPng() const;

    static std::optional<Bitmap> fromPng(std::string_view bytes);
    static std::optional<Bitmap> fromSvg(std::string_view text);
};

}  // namespace oakhallow
