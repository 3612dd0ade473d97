#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace oakhallow {

/// The outline of an SVG file: enough to know its size and to hand pieces of it to the rasteriser.
struct SvgFile {
    /// A top-level group with an id.
    struct Part {
        std::string id;
        std::string markup;
        Vec2 pivot{};
        /// What it paints, from the top left corner; it is worked out on another thread, in parallel with the others.
        std::shared_future<Rect> extent;
    };

    // Positions are pixels from the top left corner.
    Vec2 size{};
    Vec2 pivot{};
    SpriteBorder border;
    std::vector<Part> parts;
    std::string body;  ///< Everything inside the root element.

    /// Nothing when the text has no `<svg>` root with a size.
    static std::optional<SvgFile> parse(std::string_view text);

    /// Paints the area of the given size and top left corner into exactly `width` by `height` pixels, or only the
    /// rows of that picture from `firstRow`.
    Bitmap paint(std::string_view markup, Vec2 corner, Vec2 area, int width, int height, int firstRow = 0,
                 int rows = -1) const;

    /// Starts working out each part's `extent`. The file must stay where it is for as long as the program runs.
    void measureParts();

private:
    Rect measure(const Part& part) const;
    void findParts();

    Vec2 viewOrigin_{};
    Vec2 viewScale_{1, 1};
    std::string rootAttributes_;
};

}  // namespace oakhallow
