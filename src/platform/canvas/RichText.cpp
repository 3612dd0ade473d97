/*
 * Turns a tagged string into a flat list of letters, each with a copy of the style in force at its
 * place. Parser::parse eats the text from the front: a tag that applyTag accepts changes the
 * current style or adds a sprite, and anything else is decoded as one UTF-8 character. Tags with a
 * value keep the outer values on stacks, so closing one brings back what was there before.
 */
#include "platform/canvas/RichText.h"

#include <charconv>
#include <map>

namespace oakhallow {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

std::optional<Color> colorNamed(std::string_view name) {
    static const std::map<std::string_view, Color> names{{"white", Color::white()},
                                                         {"yellow", Color::hex(0xffd968)},
                                                         {"green", Color::hex(0x7ddb5c)},
                                                         {"red", Color::hex(0xe0564a)}};
    if (const auto known = names.find(name); known != names.end()) return known->second;
    std::uint32_t rgb = 0;
    // Takes exactly six hexadecimal digits after the sign. from_chars stops at the first character
    // it cannot use, so a stop before the end means a bad digit.
    if (name.size() != 7 || name[0] != '#' || std::from_chars(&name[1], name.end(), rgb, 16).ptr != name.end())
        return {};
    return Color::hex(rgb);
}

// What follows the number is ignored, so "50%" reads as 50. Infinity and NaN, which from_chars
// accepts, count as no number.
std::optional<float> numberAtStartOf(std::string_view text) {
    float number = 0;
    const bool read = std::from_chars(text.begin(), text.end(), number).ec == std::errc{};
    return read && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// Takes one character off the front of `text`.
Letter takeCharacter(std::string_view& text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    // The mask drops the length bits of the first byte. For the bytes C3 A9 the length is 2, C3 &
    // 1F leaves 3, and the next byte makes it 3 << 6 | 29 = E9, the letter é.
    char32_t code = length == 1 ? first : first & (0x7Fu >> length);
    std::size_t used = 1;
    for (; used < length && used < text.size() && (byte(used) & 0xC0) == 0x80; ++used) {
        code = code << 6 | (byte(used) & 0x3F);
    }
    // Code 0 is refused because it marks a sprite in Letter. A continuation byte with no lead byte
    // has length 1 and is caught by the last condition.
    const bool sound = used == length && code != 0 && (length > 1 || first < 0x80);
    Letter letter{sound ? code : replacementCharacter, sound ? std::string(text.substr(0, used)) : "\uFFFD", {}};
    // At least one byte goes, even for broken input, so the loop in parse comes to an end.
    text.remove_prefix(used);
    return letter;
}

class Parser {
public:
    explicit Parser(float fontSize) : fontSize_(fontSize) {}

    // Good for one call per parser, since the letters are moved out and the style is not reset.
    std::vector<Letter> parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t tagEnd = text[0] == '<' ? text.find('>') : std::string_view::npos;
            // When the tag is refused, just the '<' becomes a letter, and the search for tags
            // resumes right behind it.
            if (tagEnd != std::string_view::npos && applyTag(text.substr(1, tagEnd - 1))) {
                text.remove_prefix(tagEnd + 1);
            } else {
                letters_.push_back(takeCharacter(text));
                letters_.back().style = style_;
            }
        }
        return std::move(letters_);
    }

private:
    bool applyTag(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (closes) tag.remove_prefix(1);
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);

        // These are plain switches without a stack: one closing tag ends the effect, however many
        // times it was opened.
        static const std::map<std::string_view, bool LetterStyle::*> switches{{"b", &LetterStyle::bold},
                                                                              {"s", &LetterStyle::struck},
                                                                              {"wiggle", &LetterStyle::wiggles},
                                                                              {"incr", &LetterStyle::pulses}};
        if (const auto known = switches.find(name); known != switches.end()) {
            style_.*known->second = !closes;
            return true;
        }
        if (name == "sprite name") {
            letters_.push_back({0, std::string(value), style_});
            return true;
        }
        if (name == "color") return nest(style_.color, outerColors_, closes, colorNamed(value));
        std::optional<float> number = numberAtStartOf(value);
        // Handled before the division below, because rise is already counted in font sizes.
        if (name == "voffset") return nest(style_.rise, outerRises_, closes, number);
        // Brings both notations to a share of the font size: "50%" gives 0.5, and so does "30" at
        // a font size of 60.
        if (number) *number /= value.ends_with('%') ? 100 : fontSize_;
        return name == "size" && nest(style_.scale, outerScales_, closes, number);
    }

    /// Opens or closes a tag that carries a value.
    template <class Value, class Given>
    static bool nest(Value& current, std::vector<Value>& outer, bool closes, const std::optional<Given>& given) {
        // An opening tag whose value cannot be read is refused and so stays visible as text. A
        // closing tag needs no value.
        if (!closes && !given) return false;
        if (!closes) {
            outer.push_back(current);
            // The new value replaces the outer one and is not combined with it: a size of 50%
            // inside 200% gives 0.5, not 1.
            current = *given;
        } else if (!outer.empty()) {
            current = outer.back();
            outer.pop_back();
        }
        return true;
    }

    float fontSize_;
    LetterStyle style_;
    std::vector<std::optional<Color>> outerColors_;
    std::vector<float> outerScales_, outerRises_;
    std::vector<Letter> letters_;
};

}  // namespace

std::vector<Letter> parseRichText(std::string_view text, float fontSize) { return Parser(fontSize).parse(text); }

}  // namespace oakhallow
