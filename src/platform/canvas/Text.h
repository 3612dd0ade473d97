#pragma once

#include <memory>
#include <string>

#include "platform/canvas/Image.h"
#include "platform/canvas/TextStyle.h"
#include "platform/scene/Event.h"

namespace oakhallow {

struct TextLayout;

/// No letter is drawn smaller than this many canvas units, however little room its text has.
inline constexpr float smallestTextSize = 20;

/// Rich text in the rectangle of its node. It wraps, and shrinks until it fits, down to `smallestTextSize` as drawn;
/// then a single line breaks at its blanks, and what still does not fit spills over.
///
/// Tags: `<size=60%>`, `<size=70>`, `<color=yellow>`, `<color=#RRGGBB>`, `<b>`, `<s>`, `<voffset=.2em>`, `<wiggle>` and
/// `<incr>` (pulses), each with its closing tag, and `<sprite name=coins>`.
class Text : public Graphic {
public:
    TextStyle style;

    const std::string& text() const;
    void setText(const std::string& text);
    /// Shows the translation of a term, and keeps doing so when the language changes.
    void setTerm(const std::string& term);
    /// Empty for a literal text.
    const std::string& term() const { return term_; }
    /// What a reader sees: the text without its tags.
    std::string plainText() const;

    /// At the style's full size: the width of the unwrapped text, and its height when wrapped to the rectangle.
    float preferredWidth() const;
    float preferredHeight() const;
    /// The size that the text takes at the style's full size when wrapped to `width`.
    Vec2 preferredSize(float width) const;
    /// The share of the style's size that the text is set at in its rectangle: below 1 when it had to shrink.
    float fittedScale() const;

    /// In the node's own space: the box around the lines that are drawn, and the size of the smallest letter in them.
    /// Both are empty when nothing is drawn.
    Rect drawnBox() const;
    float smallestDrawnSize() const;

    /// Makes `<sprite name=...>` show a sprite.
    static void defineInlineSprite(const std::string& name, Sprite sprite);

    void draw(Batch& batch) const override;

private:
    friend class TextPlayer;

    const TextLayout& layout() const;

    std::string text_;
    std::string term_;
    float shownLetters_ = infinity;  ///< The letters before this one have appeared; fractions are on their way.
    float goneLetters_ = 0;          ///< The letters before this one have left again.
    mutable std::shared_ptr<const TextLayout> layout_;
};

/// Types the `Text` of its node letter by letter, and lets it disappear the same way.
class TextPlayer : public Component {
public:
    float lettersPerSecond = 24;
    Event<> letterShown;

    void show(const std::string& text);
    void disappear();

private:
    enum class Phase { Still, Typing, Leaving };

    void onFrame() override;

    Phase phase_ = Phase::Still;
};

}  // namespace oakhallow
