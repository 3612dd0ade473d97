#pragma once

#include <string>
#include <vector>

#include "platform/canvas/RichText.h"
#include "platform/canvas/TextStyle.h"

namespace oakhallow {

/// The height of capitals and the side of an inline sprite, in font sizes.
inline constexpr float capitalHeight = 0.7f;
inline constexpr float inlineSpriteSide = 1.08f;

struct PlacedLetter {
    Letter letter;
    Vec2 pen{};  ///< The left end of its baseline.
    float size = 0;
    float advance = 0;
};

/// A text set into a rectangle, together with what it was made from.
struct TextLayout {
    std::string text;
    TextStyle style;
    Rect area;
    float smallest = 0;

    std::vector<PlacedLetter> letters;
};

/// The room that a placed letter takes on its line, from below its descender to above its capitals.
Rect lineBoxOf(const PlacedLetter& placed);

/// Wraps, shrinks and aligns a text. A side of `area` that has no length sets no limit. No letter is set smaller than
/// `smallest`: a text that does not fit at that size takes more lines, and at last spills over its area.
TextLayout layOutText(const std::string& text, const TextStyle& style, const Rect& area, float smallest = 0);

/// The size of a text at its style's full size, wrapped to `width` if the style wraps.
Vec2 measureText(const std::string& text, const TextStyle& style, float width);

}  // namespace oakhallow
