#include "platform/canvas/TextLayout.h"

#include <string_view>

#include "platform/canvas/Glyphs.h"

namespace oakhallow {

namespace {

constexpr float lineSpacing = 1.2f;
constexpr float outlinedTracking = 0.03f;
constexpr float spriteGap = 0.1f;
constexpr float shrinkStep = 0.95f;
constexpr float smallestShrink = 0.1f;
constexpr float tolerance = 0.01f;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float fontSize = 0;  ///< Of its largest letter.
};

/// Whether the font's kerning applies between two neighbours: both letters, of one size and either both struck or
/// neither.
bool kerns(const PlacedLetter& left, const Letter& right, float size) {
    const auto isLetter = [](char32_t code) { return code != 0 && code != U'\n'; };
    return isLetter(left.letter.code) && isLetter(right.code) && left.size == size &&
           left.letter.style.struck == right.style.struck;
}

std::vector<PlacedLetter> measuredLetters(const std::string& text, const TextStyle& style) {
    std::vector<PlacedLetter> letters;
    for (Letter& letter : parseRichText(text, style.size)) {
        const float size = style.size * letter.style.scale;
        if (!letters.empty() && letters.back().letter.style.struck && !letter.style.struck && letter.code != U' ') {
            // A struck-out number must not run into the one that replaces it.
            Letter blank{.code = U' ', .source = " ", .style = letter.style};
            letters.push_back({std::move(blank), {}, size, size * glyphAdvance(style.font, U' ')});
        }
        const float advance = letter.code == 0 ? inlineSpriteSide + spriteGap : glyphAdvance(style.font, letter.code);
        if (!letters.empty() && kerns(letters.back(), letter, size)) {
            letters.back().advance += size * glyphKerning(style.font, letters.back().letter.code, letter.code);
        }
        letters.push_back({std::move(letter), {}, size, size * (advance + (style.outlined ? outlinedTracking : 0))});
    }
    return letters;
}

/// Whether the letter there is one that a line must not begin with, such as the colon of "6d : 23h".
bool opensNoLine(const std::vector<PlacedLetter>& letters, std::size_t index) {
    if (index >= letters.size()) return false;
    const std::u32string_view closing = U":;!?)";
    return closing.find(letters[index].letter.code) != std::u32string_view::npos;
}

/// The longest line from `begin` that breaks at a blank and fits; a single word may be wider.
Line lineFrom(const std::vector<PlacedLetter>& letters, std::size_t begin, float maxWidth) {
    Line line{begin, begin};
    std::optional<Line> atLastBlank;
    for (; line.end < letters.size(); ++line.end) {
        const PlacedLetter& next = letters[line.end];
        if (next.letter.code == U'\n') {
            if (line.end == begin) line.fontSize = next.size;
            break;
        }
        if (next.letter.code == U' ') {
            if (line.end > begin && !opensNoLine(letters, line.end + 1)) atLastBlank = line;
        } else if (atLastBlank && line.width + next.advance > maxWidth + tolerance) {
            return *atLastBlank;
        }
        line.width += next.advance;
        line.fontSize = std::max(line.fontSize, next.size);
    }
    return line;
}

std::vector<Line> breakLines(const std::vector<PlacedLetter>& letters, bool wrap, float maxWidth) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < letters.size(); begin = lines.back().end + 1) {
        lines.push_back(lineFrom(letters, begin, wrap ? maxWidth : infinity));
    }
    return lines;
}

Vec2 sizeOf(const std::vector<Line>& lines) {
    Vec2 size{};
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.fontSize * lineSpacing};
    return size;
}

}  // namespace

Rect lineBoxOf(const PlacedLetter& placed) {
    // The pen stands on the baseline, which lies as far below the line's middle as the capitals rise above it.
    const float above = placed.size * (lineSpacing + capitalHeight) / 2;
    return {placed.pen + Vec2{0, above - placed.size * lineSpacing}, placed.pen + Vec2{placed.advance, above}};
}

TextLayout layOutText(const std::string& text, const TextStyle& style, const Rect& area, float smallest) {
    TextLayout layout{text, style, area, smallest, measuredLetters(text, style)};
    const Vec2 room{area.size().x > 0 ? area.size().x : infinity, area.size().y > 0 ? area.size().y : infinity};

    // Every letter shrinks by the same share, but none below `smallest`: once all of them stand there, a text that
    // keeps to one line may break at its blanks, and what still does not fit spills over.
    const std::vector<PlacedLetter> full = layout.letters;
    bool wrap = style.wrap;
    float shrink = 1;
    bool atFloor = false;
    const auto setAt = [&] {
        atFloor = true;
        for (std::size_t i = 0; i < full.size(); ++i) {
            const float size = std::max(full[i].size * shrink, smallest);
            if (full[i].size * shrink > smallest) atFloor = false;
            layout.letters[i].size = size;
            layout.letters[i].advance = full[i].size > 0 ? full[i].advance * size / full[i].size : 0;
        }
        return breakLines(layout.letters, wrap, room.x);
    };
    std::vector<Line> lines = setAt();
    const auto fits = [&] {
        const Vec2 spare = room - sizeOf(lines);
        return std::min(spare.x, spare.y) >= -tolerance;
    };
    while (!fits()) {
        if (!atFloor && shrink > smallestShrink) {
            shrink *= shrinkStep;
        } else if (!wrap) {
            wrap = true;
        } else {
            break;
        }
        lines = setAt();
    }

    float top = area.max.y - (area.size().y - sizeOf(lines).y) * shareBefore(style.vertical);
    for (const Line& line : lines) {
        Vec2 pen{area.min.x + (area.size().x - line.width) * shareBefore(style.align),
                 top - line.fontSize * (lineSpacing + capitalHeight) / 2};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            PlacedLetter& placed = layout.letters[i];
            placed.pen = pen + Vec2{0, placed.letter.style.rise * placed.size};
            pen.x += placed.advance;
        }
        if (line.end < layout.letters.size()) layout.letters[line.end].size = 0;  // The break itself is not drawn.
        top -= line.fontSize * lineSpacing;
    }
    return layout;
}

Vec2 measureText(const std::string& text, const TextStyle& style, float width) {
    return sizeOf(breakLines(measuredLetters(text, style), style.wrap, width));
}

}  // namespace oakhallow
