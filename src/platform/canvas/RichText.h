#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace oakhallow {

/// What the tags around a letter ask for.
struct LetterStyle {
    float scale = 1;  ///< Of the text's font size.
    float rise = 0;   ///< Above the baseline, in font sizes.
    std::optional<Color> color;
    bool bold = false;
    bool struck = false;
    bool wiggles = false;
    bool pulses = false;
};

/// One character, or one inline sprite.
struct Letter {
    char32_t code = 0;   ///< 0 for a sprite.
    std::string source;  ///< The character in UTF-8, or the sprite's name.
    LetterStyle style;
};

/// Splits a text into letters. What looks like a tag but is none stays as text; broken UTF-8 becomes U+FFFD.
std::vector<Letter> parseRichText(std::string_view text, float fontSize);

}  // namespace oakhallow
