#pragma once

#include "platform/core/Math.h"

namespace oakhallow {

/// `Title` is for headings and numbers, `Body` for sentences.
enum class Font { Title, Body };
enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// The share of the spare room that an alignment leaves to the left, or above.
constexpr float shareBefore(Align align) { return static_cast<float>(align) / 2; }
constexpr float shareBefore(VerticalAlign align) { return static_cast<float>(align) / 2; }

struct TextStyle {
    Font font = Font::Body;
    float size = 40;  ///< Canvas units. The text is drawn smaller when it would not fit its rectangle.
    Align align = Align::Centre;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    bool outlined = false;
    Color outlineColor{0.169f, 0.114f, 0.180f, 1};

    bool operator==(const TextStyle&) const = default;
};

}  // namespace oakhallow
