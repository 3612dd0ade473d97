#pragma once

#include <optional>
#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiRect.h"
#include "platform/scene/Node.h"

namespace oakhallow {

class MyButtonText;

/// The parts that every screen is built from. Each builder adds one child to `parent`:
///
///     Node& card = ui::panel(root, {.size = {800, 500}});
///     ui::title(card, {.anchor = anchor::Top, .at = {0, -30}, .size = {700, 90}}, {.term = "Settings"});
///     ui::button(card, "back", {.anchor = anchor::Bottom, .at = {0, 40}}, {.term = "Back"})
///         .clicked.bind(page, &Page::Exit);
///
/// A picture without a folder in its name, such as "coin", comes from `assets/art/ui`.
namespace ui {

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color ink{0.169f, 0.114f, 0.180f, 1};    ///< Outlines.
inline constexpr Color brown{0.353f, 0.220f, 0.141f, 1};  ///< Sentences on parchment.
inline constexpr Color cream{1, 0.945f, 0.816f, 1};
inline constexpr Color gold{1, 0.851f, 0.408f, 1};
inline constexpr Color green{0.490f, 0.859f, 0.361f, 1};
inline constexpr Color red{0.878f, 0.337f, 0.290f, 1};
inline constexpr Color blue{0.290f, 0.573f, 0.878f, 1};
inline constexpr Color violet{0.604f, 0.384f, 0.839f, 1};
inline constexpr Color dim{0.106f, 0.063f, 0.137f, 0.7f};  ///< The veil behind a window.

/// What the counters take at the top of every card and the page buttons at the bottom of the menu.
inline constexpr float topBarHeight = 130;
inline constexpr float bottomBarHeight = 170;

Sprite art(const std::string& name);

/// Makes an existing node, such as a template's root, a rectangle on the canvas layer.
UiRect& place(Node& node, const Place& where = fill());
/// Gives a placed node another place, and scale, for upright screens.
void whenUpright(Node& node, const Place& where, float scale = 1);

/// An empty rectangle.
Node& box(Node& parent, const std::string& name, const Place& where = fill());
/// A rectangle of a fixed size in the middle of `area`, scaled down (or up to `maxScale`) to fit it.
Node& fitted(Node& parent, const Place& area, Vec2 size, float maxScale = 1);

/// A picture: nine-sliced if it has a border, otherwise fitted in. Without a size it takes its own.
Image& image(Node& parent, const std::string& picture, const Place& where = {}, Color color = white);
/// A plain sheet over the whole parent that stops touches.
Image& veil(Node& parent, Color color = dim);
/// The sky and clouds behind a full-screen card; stops touches.
Node& backdrop(Node& parent);
/// Slowly turning rays behind a prize.
Image& rays(Node& parent, const Place& where, Color color = gold);

/// `Framed` is parchment in a wooden frame 30 units wide, `Slot` a hollow in parchment, `Dark` a counter's plate.
enum class Panel { Parchment, Wood, Framed, Slot, Dark };
/// A panel that stops touches.
Node& panel(Node& parent, const Place& where, Panel look = Panel::Parchment);

/// Either a term or a literal text. A size of 0 and no colour mean the builder's own.
struct Words {
    std::string term{};
    std::string text{};
    float size = 0;
    std::optional<Color> color{};
    Align align = Align::Centre;
    VerticalAlign vertical = VerticalAlign::Middle;
};

/// One line of outlined display letters, white, size 56: headings, numbers and anything over a picture.
Text& title(Node& parent, const Place& where, const Words& words = {});
/// Wrapping sentences, brown, size 36.
Text& label(Node& parent, const Place& where, const Words& words = {});
/// A title on a ribbon 140 units high (the default size is 720 x 140); returns the title.
Text& ribbon(Node& parent, const Place& where, const Words& words, const std::string& picture = "ribbon-red");

/// Green goes on, gold costs coins, violet costs gems, grey cannot be afforded.
enum class Tone { Green, Gold, Violet, Grey, Red, Blue, Wood };
Sprite buttonSprite(Tone tone);

/// What a button shows: words, an icon, or the icon left of the words.
struct Face {
    Tone tone = Tone::Green;
    std::string term{};
    std::string text{};
    std::string icon{};
    float size = 52;  ///< Of the letters.
};

/// A lipped button that clicks and gives way under the finger. The default size is 380 x 130, or 112 x 112 for an icon.
Button& button(Node& parent, const std::string& name, const Place& where, const Face& face);
/// A lipped button with a small upper line (`TextUp`, shown if `upperTerm` is given) and a grey look.
MyButtonText& twoLineButton(Node& parent, const std::string& name, const Place& where, const Face& face,
                            const std::string& upperTerm = {});
/// Makes a placed node of any look a button over its whole rectangle, with the click and the press.
Button& makeButton(Node& node);

/// A progress bar. Set `fill.fillAmount`, or resize the fill's rectangle, which is stretched 6 units inside the frame.
struct Bar {
    Node& frame;
    Image& fill;
};
Bar bar(Node& parent, const Place& where, Color color = green);

/// A round mark (default size 56) with a number or sign on it.
struct Badge {
    Node& node;
    Text& text;
};
Badge badge(Node& parent, const Place& where, Color color = red, const std::string& text = {});

/// A box whose children are laid out in equal cells.
struct Grid {
    Vec2 cell{100, 100};
    Vec2 spacing{};
    int columns = 0;
    int rows = 0;
    Align align = Align::Centre;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool shrinkToFit = false;
};
GridLayout& grid(Node& parent, const std::string& name, const Place& where, const Grid& cells);
/// A box whose children stand side by side, or one above another, in their own sizes.
RowLayout& row(Node& parent, const std::string& name, const Place& where, float spacing = 0);
RowLayout& column(Node& parent, const std::string& name, const Place& where, float spacing = 0);

/// A clipping scroll view. Size its `content` along the axis, or give that a layout with `fitContent`.
ScrollView& scrollView(Node& parent, const std::string& name, const Place& where, bool vertical = false);

struct Window {
    std::string title{};  ///< A term, shown on a ribbon over the top edge. Keep the top 110 units free for it.
    Vec2 size{860, 600};
    bool closeButton = false;  ///< Adds the button "close", and lets the back key close the window too.
    bool ownVeil = false;      ///< For a window that is not opened on the dimmed layer.
};
/// Makes a template's root a pop-up window and returns the framed panel to fill.
Node& window(Node& root, const Window& window);

}  // namespace ui
}  // namespace oakhallow
