#pragma once

#include "platform/canvas/TextStyle.h"
#include "platform/render/Sprite.h"

namespace oakhallow {

/// How far a letter moves the pen, as a fraction of the font size.
float glyphAdvance(Font font, char32_t letter);

/// How much closer (negative) or further apart the font sets `right` after `left`, as a fraction of the font size.
float glyphKerning(Font font, char32_t left, char32_t right);

/// A letter's white picture, and its box around the pen in fractions of the font size.
struct Glyph {
    Sprite sprite;  ///< Empty for a blank.
    Rect box;
};

/// A letter drawn for a font size of about `pixels`, its edge pushed out by `growth`, a fraction of that size.
const Glyph& glyph(Font font, char32_t letter, float pixels, float growth);

}  // namespace oakhallow
