/*
 * Covers the way from tagged text to letters on screen: parsing, laying out, showing, playing
 * letter by letter and translating. The parser turns tags into a style for each letter, the layout
 * places those letters within an area, and Text ties both to a node's rectangle. Most sizes are
 * compared with measureText instead of fixed numbers, so the checks do not hang on the exact
 * widths of a font. TextPlayer and Localisation are checked through the plain text that Text
 * reports.
 */
#include "platform/canvas/Text.h"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/canvas/Localisation.h"
#include "platform/canvas/TextLayout.h"
#include "platform/canvas/UiRect.h"
#include "platform/core/Assets.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

// The rectangle is added before the Text and is centred on its node, so the local bounds run from
// -200 to 200 and from -50 to 50.
Text& addText() {
    Node& node = sceneRoot().addChild("Text");
    node.add<UiRect>().setSize({400, 100});
    return node.add<Text>();
}

TEST(RichText, TagsNestAndClose) {
    const std::vector<Letter> letters =
        parseRichText("a<size=50%>b<color=#FF0000><size=80><s>ż</s></size>c</color><sprite name=gems>", 40);
    ASSERT_EQ(letters.size(), 5u);
    const auto scaleOf = [](float scale) {
        return testing::Field(&Letter::style, testing::Field(&LetterStyle::scale, scale));
    };
    // Closing the inner size returns to the 0.5 around it. That outer tag is never closed, so it
    // still holds for the sprite at the end.
    EXPECT_THAT(letters, testing::ElementsAre(scaleOf(1), scaleOf(0.5f), scaleOf(2), scaleOf(0.5f), scaleOf(0.5f)));
    EXPECT_EQ(letters[2].code, U'ż');
    EXPECT_TRUE(letters[2].style.struck);
    EXPECT_FALSE(letters[3].style.struck);
    EXPECT_EQ(letters[3].style.color, Color::hex(0xff0000));
    EXPECT_FALSE(letters[4].style.color);
    // A sprite counts as one letter and carries its name in source.
    EXPECT_EQ(letters[4].source, "gems");
}

TEST(RichText, WhatIsNoTagStaysAsText) {
    Text& text = addText();
    // A tag with a value that cannot be read stays visible as typed, a closing tag without an
    // opening one vanishes, and a character cut off in the middle of its bytes becomes the
    // replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<size=big>x", "<size=big>x"},
        {"<color=#12>x", "<color=#12>x"},
        {"x</color></size>", "x"},
        {"<b", "<b"},
        {"a\xC5", "a\uFFFD"},
        {"<s>8</s>6", "8 6"},  // The blank that keeps a struck-out price apart is a blank.
        {"<s>12</s> 9", "12 9"},
    };
    for (const auto& [given, shown] : cases) {
        text.setText(given);
        EXPECT_EQ(text.plainText(), shown);
    }
}

TEST(TextLayout, WrapsAtBlanksAndShrinksRatherThanSpillOver) {
    const TextStyle style{.size = 40};
    const Vec2 word = measureText("castle", style, infinity);
    // One and a half words of width hold a single word, so three words take three lines.
    EXPECT_EQ(measureText("castle castle castle", style, word.x * 1.5f), Vec2(word.x, word.y * 3));
    // An empty line counts with its full height.
    EXPECT_EQ(measureText("castle\n\ncastle", style, infinity), Vec2(word.x, word.y * 3));

    const Rect area{{0, 0}, {200, 100}};
    EXPECT_EQ(layOutText("castle", style, area).letters[0].size, 40);
    // The first text has no blank to break at and can only shrink; the second can do both.
    for (const char* text :
         {"Verteidigungsanlagenverwaltung", "Deine Burgen stehen auf jeder Insel dieser weiten Welt"}) {
        for (const PlacedLetter& placed : layOutText(text, style, area).letters) {
            // Entries of size 0 take no room and are left out of the check.
            if (placed.size == 0) continue;
            EXPECT_TRUE(area.contains(placed.pen) &&
                        area.contains(placed.pen + Vec2{placed.advance, placed.size * capitalHeight}))
                << text;
        }
    }
}

TEST(TextLayout, SetsLettersByTheFontsKerning) {
    for (const Font font : {Font::Title, Font::Body}) {
        const TextStyle style{.font = font, .size = 100};
        const auto width = [&](const char* text) { return measureText(text, style, infinity).x; };
        for (const char* pair : {"AV", "To", "Ty", "LT"}) {
            const std::string left(1, pair[0]), right(1, pair[1]);
            // The pair must be narrower than its two letters apart by more than 2 units at size
            // 100, so that rounding alone cannot pass for kerning.
            EXPECT_LT(width(pair), width(left.c_str()) + width(right.c_str()) - 2) << pair << " in font " << int(font);
        }
        // Kerning only joins letters of one size: a tag between them keeps each letter's own width.
        EXPECT_EQ(width("A<size=50%>V</size>"), width("A") + width("<size=50%>V</size>"));
        const std::vector<PlacedLetter> set = layOutText("AV", style, {{0, 0}, {0, 0}}).letters;
        // The advance leads exactly to the next pen, so whoever walks along the letters needs no
        // kerning of their own.
        EXPECT_FLOAT_EQ(set[1].pen.x - set[0].pen.x, set[0].advance);
    }
}

TEST(Text, TellsTheBoxOfItsLinesAndItsSmallestLetter) {
    Text& text = addText();  // 400 x 100, centred.
    text.style = {.size = 40};
    text.setText("castle");
    const Vec2 word = measureText("castle", text.style, infinity);
    EXPECT_NEAR(text.drawnBox().size().x, word.x, 0.01f);
    EXPECT_NEAR(text.drawnBox().size().y, word.y, 0.01f);
    EXPECT_NEAR(text.drawnBox().centre().x, 0, 0.01f);
    EXPECT_FLOAT_EQ(text.smallestDrawnSize(), 40);

    // The smallest letter counts, not the first: 50% of 40 is 20.
    text.setText("castle <size=50%>keep</size>");
    EXPECT_FLOAT_EQ(text.smallestDrawnSize(), 20);

    // Shrunk to fit, the lines stay inside the rectangle and their letters are as small as they are drawn.
    text.setText("Deine Burgen stehen auf jeder Insel dieser weiten Welt, und jede hat einen König");
    const Rect area = text.localBounds();
    // Asks for a real shrink, to below 36, so that the checks after it do not pass on a text that
    // fitted anyway.
    EXPECT_LT(text.smallestDrawnSize(), 40 * 0.9f);
    EXPECT_FLOAT_EQ(text.smallestDrawnSize(), 40 * text.fittedScale());
    EXPECT_GE(text.drawnBox().min.x, area.min.x - 0.01f);
    EXPECT_LE(text.drawnBox().max.x, area.max.x + 0.01f);
    EXPECT_GE(text.drawnBox().min.y, area.min.y - 0.01f);
    EXPECT_LE(text.drawnBox().max.y, area.max.y + 0.01f);
    EXPECT_GT(text.drawnBox().size().y, word.y * 1.5f * text.fittedScale()) << "more than one line";

    text.setText("");
    // Without letters the box is empty and the size 0, not the style's 40.
    EXPECT_EQ(text.drawnBox(), Rect{});
    EXPECT_EQ(text.smallestDrawnSize(), 0);
}

TEST(TextLayout, NoLetterShrinksBelowTheFloorAndAOneLineTextThenBreaksAtItsBlanks) {
    const Rect area{{0, 0}, {200, 60}};
    // Sizes of the drawn letters without blanks, laid out with a floor of 20.
    const auto sizes = [&](const char* text, const TextStyle& style) {
        std::vector<float> found;
        for (const PlacedLetter& placed : layOutText(text, style, area, 20).letters) {
            if (placed.size > 0 && placed.letter.code != U' ') found.push_back(placed.size);
        }
        return found;
    };
    // Counts lines by their baselines. Letters of one line share the very same pen height, so
    // exact floats will do as keys.
    const auto lines = [&](const char* text, const TextStyle& style) {
        std::set<float> baselines;
        for (const PlacedLetter& placed : layOutText(text, style, area, 20).letters) {
            if (placed.size > 0) baselines.insert(placed.pen.y);
        }
        return baselines.size();
    };
    const TextStyle line{.size = 40, .wrap = false};

    // Room enough: shrunk as before, to above the floor.
    EXPECT_THAT(sizes("Castle keep", line), testing::Each(testing::AllOf(testing::Gt(20), testing::Lt(40))));
    EXPECT_EQ(lines("Castle keep", line), 1u);
    // Too long for one line at the floor: it takes a second one, still at the floor.
    EXPECT_THAT(sizes("Castle keep of the king", line), testing::Each(20));
    EXPECT_EQ(lines("Castle keep of the king", line), 2u);
    // One word that does not fit even so stays at the floor and spills over.
    EXPECT_THAT(sizes("Verteidigungsanlagenverwaltung", line), testing::Each(20));
    // A countdown breaks after its colons, never before one.
    const TextStyle atFloor{.size = 20};
    // Halfway between the widths with and without the second colon. At the floor the colon no
    // longer fits behind "23h", so a plain break at the last blank would put it at the start of
    // the next line.
    const float width =
        (measureText("6d : 23h", atFloor, infinity).x + measureText("6d : 23h :", atFloor, infinity).x) / 2;
    const TextLayout countdown = layOutText("6d : 23h : 59min", {.size = 40, .wrap = false}, {{0, 0}, {width, 90}}, 20);
    std::vector<char32_t> lineStarts;
    std::optional<float> baseline;
    for (const PlacedLetter& placed : countdown.letters) {
        // Keeps the first drawn letter of each line. With no baseline yet the comparison is false,
        // so the first line is taken too.
        if (placed.size == 0 || placed.pen.y == baseline) continue;
        baseline = placed.pen.y;
        lineStarts.push_back(placed.letter.code);
    }
    EXPECT_GE(lineStarts.size(), 2u);
    EXPECT_THAT(lineStarts, testing::Not(testing::Contains(U':')));
    // A letter tagged smaller than the floor is raised to it; the others shrink no further than they must.
    const std::vector<float> tagged = sizes("x<size=30%>y", {.size = 40});
    EXPECT_THAT(tagged, testing::ElementsAre(40, 20));
}

TEST(Text, ReckonsTheFloorAsDrawnUnderAScaledParent) {
    Text& text = addText();
    text.node().get<UiRect>()->setSize({200, 100});
    text.style = {.size = 40, .wrap = false};
    text.setText("Verteidigungsanlagenverwaltung");
    EXPECT_FLOAT_EQ(text.smallestDrawnSize(), smallestTextSize);
    // Seen at 0.8 of its size, the text needs a floor 1 / 0.8 = 1.25 times as large in its own
    // units to look as big as before.
    text.node().setLocalScale(0.8f);
    EXPECT_FLOAT_EQ(text.smallestDrawnSize() * 0.8f, smallestTextSize);
    // Making up for this scale in full would take a floor 20 times as large; the correction stops
    // at 2.
    text.node().setLocalScale(0.05f);  // On its way in: it keeps the floor of half its size meanwhile.
    EXPECT_FLOAT_EQ(text.smallestDrawnSize(), smallestTextSize * 2);
}

TEST(TextPlayer, AnnouncesEachLetterOnceAndLeavesNothingBehind) {
    Text& text = addText();
    TextPlayer& player = text.node().add<TextPlayer>();
    int typed = 0;
    player.letterShown.bind([&typed] { ++typed; });
    player.show("<wiggle>Wave</wiggle>: 3");
    runSeconds(1);
    // The four letters of the word, the colon, the blank and the 3 make seven; tags are not
    // announced.
    EXPECT_EQ(typed, 7);
    EXPECT_EQ(text.plainText(), "Wave: 3");
    player.disappear();
    runSeconds(1);
    EXPECT_EQ(text.plainText(), "");
}

TEST(Localisation, ATermFollowsTheLanguage) {
    Text& text = addText();
    text.setTerm("Kingdom");
    EXPECT_EQ(text.plainText(), "Kingdom");
    EXPECT_TRUE(Localisation::setLanguage("German"));
    // A refused language returns false and leaves the one before it in place, so the text stays
    // German.
    EXPECT_FALSE(Localisation::setLanguage("ja"));
    EXPECT_EQ(text.plainText(), "Königreich");
    // An unknown term gives an empty text and is logged once, so a gap shows up in the log.
    EXPECT_EQ(translate("No such term"), "");
    EXPECT_EQ(timesLogged("No such term"), 1);
}

TEST(Localisation, EveryLanguageHasTheSameTerms) {
    const auto termsOf = [](const std::string& code) {
        std::vector<std::string> terms;
        const auto texts = nlohmann::json::parse(std::ifstream(assetPath("text/" + code + ".json")));
        // The parser keeps the keys of an object sorted, so the order within a file does not
        // matter.
        for (const auto& [term, text] : texts.items()) {
            // A term with an empty text counts as missing, so a language cannot pass with blanks
            // where English has words.
            if (text != "") terms.push_back(term);
        }
        return terms;
    };
    for (const Language& language : Localisation::languages())
        EXPECT_EQ(termsOf(language.code), termsOf("en")) << language.code;
}

}  // namespace
}  // namespace oakhallow
