/*
 * Lays out a text, draws it letter by letter and animates its typing and leaving. Text::layout
 * keeps a cached layout that drawing and the queries about placed letters read from. draw gives
 * each visible letter a LetterPainter, scaled by how far the letter has appeared or gone. That
 * share comes from shownLetters_ and goneLetters_, which TextPlayer resets in show and advances in
 * onFrame.
 */
#include "platform/canvas/Text.h"

#include <map>
#include <optional>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Glyphs.h"
#include "platform/canvas/Localisation.h"
#include "platform/canvas/TextLayout.h"
#include "platform/core/Easing.h"
#include "platform/render/Batch.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace oakhallow {

namespace {

// Lengths are in font sizes.
constexpr float outlineWidth = 0.09f;
constexpr float outlineDrop = 0.035f;
constexpr float boldGrowth = 0.012f;
constexpr float strikeWidth = 0.09f;
constexpr float wiggleReach = 0.045f;
constexpr float pulseGrowth = 0.12f;
// Also the length of the tail after the last letter: a TextPlayer runs until its counter is this
// far past the letter count.
constexpr float lettersInMotion = 4;  ///< How many letters are appearing, or leaving, at one time.

std::map<std::string, Sprite>& inlineSprites() {
    static std::map<std::string, Sprite> sprites;
    return sprites;
}

/// Draws one letter, scaled about its middle and moved by its effects.
class LetterPainter {
public:
    // presence runs from 0 for a hidden letter to 1 for a full one, and may pass 1 for a moment
    // while the letter pops in. It changes the scale but not the place, so neighbours do not
    // shift. The placed size must be above 0, because halfAdvance divides by it.
    LetterPainter(Batch& batch, const PlacedLetter& placed, std::size_t index, float presence)
        : batch_(batch), placed_(placed), scale_(placed.size * presence) {
        const LetterStyle& style = placed.letter.style;
        // The index shifts the phase, so that neighbouring letters move as a wave instead of all
        // together.
        const float phase = Time::realNow() * 7 + static_cast<float>(index) * 1.3f;
        middle_ = placed.pen + Vec2{placed.advance, capitalHeight * placed.size} / 2.0f;
        if (style.wiggles) middle_ += Vec2{std::cos(phase * 0.7f) / 2, std::sin(phase)} * wiggleReach * placed.size;
        // The factor swings between 1 and 1.24, so a pulsing letter never gets smaller than its
        // set size.
        if (style.pulses) scale_ *= 1 + pulseGrowth * (1 + std::sin(phase));
    }

    void drawGlyph(Font font, float growth, float drop, Color color) const {
        // A text that grows from nothing keeps to the pictures of its full size.
        const float density = std::max(batch_.pixelsPerUnit(), screenSize().x / canvasSize().x);
        const Glyph& picture = glyph(font, placed_.letter.code, placed_.size * density, growth);
        // From here on, boxes are in font sizes around the letter's middle, and draw scales them.
        // The pen goes back by half the advance and half the capital height, which undoes the
        // shift made in the constructor.
        const Vec2 pen{-halfAdvance(), -capitalHeight / 2 - drop};
        if (picture.sprite) draw(picture.sprite, {picture.box.min + pen, picture.box.max + pen}, color);
    }

    void drawInlineSprite(float alpha) const {
        // A name that was never defined draws nothing, though the letter keeps its place in the
        // line.
        const auto known = inlineSprites().find(placed_.letter.source);
        if (known == inlineSprites().end()) return;
        draw(known->second, Rect::around({0, 0}, Vec2{inlineSpriteSide}), Color::white().withAlpha(alpha));
    }

    void drawStrike(Color color) const { draw({}, Rect::around({0, 0}, {2 * halfAdvance(), strikeWidth}), color); }

private:
    float halfAdvance() const { return placed_.advance / placed_.size / 2; }
    void draw(Sprite sprite, const Rect& box, Color color) const {
        batch_.sprite(sprite, {middle_ + box.min * scale_, middle_ + box.max * scale_}, color);
    }

    Batch& batch_;
    const PlacedLetter& placed_;
    float scale_;
    Vec2 middle_{};
};

/// The scale that the floor of a text's letters reckons with, in steps of a twentieth so that a text is not set anew
/// in every frame of a tween. A text scaled below half or above twice its size is on its way in or out: it keeps the
/// floor of that scale meanwhile.
float restingScale(float worldScale) {
    constexpr float steps = 20;
    // A scale of 0.83 makes 16.6 steps, cut to 16, and gives 0.8. The added 0.01 keeps a scale
    // that lies on a step from falling to the one below through rounding.
    return std::floor(std::clamp(worldScale, 0.5f, 2.0f) * steps + 0.01f) / steps;
}

}  // namespace

// The term is translated at each call, so a change of language is noticed by the comparison in
// layout().
const std::string& Text::text() const { return term_.empty() ? text_ : translate(term_); }

// A text and a term exclude each other; setting one clears the other.
void Text::setText(const std::string& text) {
    text_ = text;
    term_.clear();
}

void Text::setTerm(const std::string& term) {
    term_ = term;
    text_.clear();
}

// Gives the whole text even while it is still being typed, and nothing once the count of gone
// letters has reached its end. Inline sprites are left out.
std::string Text::plainText() const {
    const std::vector<PlacedLetter>& letters = layout().letters;
    if (goneLetters_ >= static_cast<float>(letters.size())) return {};
    std::string plain;
    for (const PlacedLetter& placed : letters) {
        if (placed.letter.code != 0) plain += placed.letter.source;
    }
    return plain;
}

float Text::preferredWidth() const { return preferredSize(infinity).x; }

float Text::preferredHeight() const { return preferredSize(localBounds().size().x).y; }

Vec2 Text::preferredSize(float width) const { return measureText(text(), style, width); }

// The largest ratio of placed size to requested size. With a style size of 40 and a tag scale of
// 0.5, a letter placed at 15 gives 15 / 20 = 0.75. Letters without a size are skipped, and 1 is
// the answer when none is left.
float Text::fittedScale() const {
    float scale = 0;
    for (const PlacedLetter& placed : layout().letters) {
        if (placed.size > 0) scale = std::max(scale, placed.size / (style.size * placed.letter.style.scale));
    }
    return scale > 0 ? scale : 1;
}

Rect Text::drawnBox() const {
    std::optional<Rect> box;
    for (const PlacedLetter& placed : layout().letters) {
        if (placed.size <= 0 || placed.letter.code == U'\n') continue;
        const Rect letter = lineBoxOf(placed);
        box = box ? Rect{glm::min(box->min, letter.min), glm::max(box->max, letter.max)} : letter;
    }
    return box.value_or(Rect{});
}

float Text::smallestDrawnSize() const {
    float smallest = 0;
    for (const PlacedLetter& placed : layout().letters) {
        // Sprites, spaces and line breaks have no letter shape to read, so their size does not
        // count.
        if (placed.size <= 0 || placed.letter.code == 0 || placed.letter.code == U' ' || placed.letter.code == U'\n')
            continue;
        smallest = smallest > 0 ? std::min(smallest, placed.size) : placed.size;
    }
    return smallest;
}

void Text::defineInlineSprite(const std::string& name, Sprite sprite) { inlineSprites()[name] = sprite; }

// The reference holds until the next call that finds a changed input, because the layout is then
// replaced by a new one.
const TextLayout& Text::layout() const {
    const Rect area = localBounds();
    // The floor is meant for the size on the canvas, so it is divided by the scale: at a scale of
    // 0.5 the local size has to be twice as large.
    const float smallest = smallestTextSize / restingScale(node().worldScale().y);
    // Whatever layOutText depends on must be compared here, or a change to it would leave the old
    // layout on screen.
    if (!layout_ || layout_->area != area || layout_->style != style || layout_->text != text() ||
        layout_->smallest != smallest) {
        layout_ = std::make_shared<TextLayout>(layOutText(text(), style, area, smallest));
    }
    return *layout_;
}

void Text::draw(Batch& batch) const {
    const auto eachLetter = [&, &letters = layout().letters](auto paint) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const auto place = static_cast<float>(i);
            // With shownLetters_ at 2, letter 0 is halfway in, letter 1 a quarter, and letter 2
            // has not begun. An infinite counter clamps to 1, which means fully shown, or fully
            // gone for the other one.
            const float presence = eased(Ease::OutBack, clamp01((shownLetters_ - place) / lettersInMotion)) *
                                   (1 - clamp01((goneLetters_ - place) / lettersInMotion));
            // Besides saving work, the size check keeps LetterPainter from dividing by 0.
            if (presence > 0 && letters[i].size > 0)
                paint(letters[i].letter, LetterPainter(batch, letters[i], i, presence));
        }
    };
    const Color edge = style.outlineColor.withAlpha(style.outlineColor.a * color.a);
    // Outlines get a pass of their own before the faces, so that no letter's edge covers the face
    // of its neighbour.
    if (style.outlined) {
        // A struck-out letter is edged in the text's own colour and struck in the edge's: an old price in a dark
        // colour stays readable on the dark face that the outline is there for.
        eachLetter([&](const Letter& letter, const LetterPainter& painter) {
            if (letter.code != 0)
                painter.drawGlyph(style.font, outlineWidth, outlineDrop, letter.style.struck ? color : edge);
        });
    }
    eachLetter([&](const Letter& letter, const LetterPainter& painter) {
        // A colour tag sets the hue, but the alpha is the text's own, so tagged letters fade along
        // with the rest.
        const Color ink = letter.style.color.value_or(color).withAlpha(color.a);
        if (letter.code == 0) return painter.drawInlineSprite(color.a);
        painter.drawGlyph(style.font, letter.style.bold ? boldGrowth : 0, 0, ink);
        // Drawn after the glyph, so that the bar lies on top of it.
        if (letter.style.struck) painter.drawStrike(style.outlined ? edge : color);
    });
}

void TextPlayer::show(const std::string& text) {
    const Ref<Text> target = node().get<Text>();
    target->setText(text);
    target->shownLetters_ = target->goneLetters_ = 0;
    phase_ = Phase::Typing;
}

// Starts from the goneLetters_ that show set to 0. Typing stops where it is, so letters not yet
// shown stay hidden.
void TextPlayer::disappear() { phase_ = Phase::Leaving; }

void TextPlayer::onFrame() {
    if (phase_ == Phase::Still) return;
    const Ref<Text> target = node().get<Text>();
    const auto count = static_cast<float>(target->layout().letters.size());
    float& progress = phase_ == Phase::Typing ? target->shownLetters_ : target->goneLetters_;
    // A letter starts when progress crosses a whole number: from 2.3 to 3.1 it passes 3, and
    // letter 3 begins. From 0, the first step starts letter 0.
    const float before = std::ceil(progress);
    progress += lettersPerSecond * Time::delta();
    // The bound on count keeps the tail after the last letter silent. A long frame that starts
    // several letters still raises the event once.
    const bool typedOne = phase_ == Phase::Typing && progress > before && before < count;
    if (progress >= count + lettersInMotion) {
        // Infinity rather than the count, so the text stays fully shown, or fully gone, even if
        // its layout later has more letters.
        progress = infinity;
        phase_ = Phase::Still;
    }
    // Raised last, when counter and phase are settled, so a listener may call show or disappear
    // without being overwritten here.
    if (typedOne) letterShown.raise();
}

}  // namespace oakhallow
