/*
 * Builds the canvas nodes of the screens: a builder adds a child to a parent, gives it a
 * rectangle, and then adds the components that draw it, arrange its children or react to touches.
 * Placing goes through `box` and `place`, while pictures and texts get their defaults from
 * `addImage` and `addText`. Larger parts are put together from smaller ones; a window, for
 * example, is a veil and a panel with an optional ribbon and close button. Siblings are drawn in
 * the order they are added, so whatever lies behind has to be built first.
 */
#include "content/ui/Kit.h"

#include <array>

#include "content/sounds/Sounds.h"
#include "platform/scene/Time.h"
#include "ui/MyButtonText.h"
#include "ui/UI_Window.h"
#include "ui/Widgets.h"
#include "ui/WindowButtons.h"

namespace oakhallow::ui {

namespace {

constexpr Vec2 wideButton{380, 130};
constexpr Vec2 squareButton{112, 112};
// The thick lower edge in a button's picture. Words and icons are centred on the face above it,
// hence the icon's shift by half of this, 7 units.
constexpr float lipHeight = 14;

/// Turns its node for as long as it lives.
class Spin : public Component {
    void onFrame() override { node().setLocalRotation(node().localRotation() - 14 * Time::realDelta); }
};

Place sized(Place where, Vec2 fallback) {
    // A zero size counts as missing just where the anchor is a point. On a stretched anchor the
    // size is added to the parent's, so zero there means the parent's full extent and has to stay.
    if (where.size == Vec2{0, 0} && where.anchor.min == where.anchor.max) where.size = fallback;
    return where;
}

Image& addImage(Node& node, Sprite picture, Color color = white) {
    Image& image = node.add<Image>();
    image.sprite = picture;
    image.color = color;
    // A picture with a border is nine-sliced and may take any shape; one without would be
    // distorted. Testing `picture` first keeps `border()` from being asked of an empty sprite.
    image.keepAspect = picture && picture.border().left == 0;
    return image;
}

void defineInlineSprites() {
    Text::defineInlineSprite("coins", art("coin"));
    Text::defineInlineSprite("coins_gray", art("coin-grey"));
    Text::defineInlineSprite("gems", art("gem"));
    Text::defineInlineSprite("token", art("token"));
}

Text& addText(Node& parent, const Place& where, const Words& words, TextStyle style, Color color) {
    // A static local is initialised once, so the inline pictures are defined before the first text
    // is made and not again.
    [[maybe_unused]] static const bool defined = (defineInlineSprites(), true);
    Text& text = box(parent, "Text", where).add<Text>();
    if (words.size > 0) style.size = words.size;
    style.align = words.align;
    style.vertical = words.vertical;
    text.style = style;
    text.color = words.color.value_or(color);
    if (words.term.empty()) {
        text.setText(words.text);
    } else {
        text.setTerm(words.term);
    }
    return text;
}

Button& lippedButton(Node& parent, const std::string& name, const Place& where, Tone tone) {
    Node& node = box(parent, name, where);
    addImage(node, buttonSprite(tone));
    return makeButton(node);
}

}  // namespace

Sprite art(const std::string& name) { return sprite(name.find('/') == std::string::npos ? "ui/" + name : name); }

UiRect& place(Node& node, const Place& where) {
    node.setLayer(canvasLayer);
    UiRect& rect = node.get<UiRect>() ? *node.get<UiRect>() : node.add<UiRect>();
    rect.setPlace(where);
    return rect;
}

void whenUpright(Node& node, const Place& where, float scale) {
    // The node needs its final wide place before this call, since it is read and stored here. The
    // upright size may be left out: a node of 440 x 440 keeps it, and a scale of 1.1 shows it at
    // 484.
    const Place wide = node.get<UiRect>()->place();
    OrientedPlace& places = node.add<OrientedPlace>();
    places.wide = wide;
    places.upright = sized(where, wide.size);
    places.uprightScale = scale;
}

Node& box(Node& parent, const std::string& name, const Place& where) {
    return place(parent.addChild(name), where).node();
}

Node& fitted(Node& parent, const Place& area, Vec2 size, float maxScale) {
    // The outer box takes up the space there is; the inner one keeps its fixed size, so its
    // children can use fixed numbers, and is scaled as a whole.
    Node& content = box(box(parent, "Area", area), "Fitted", {.size = size});
    content.add<ScaleToFit>().maxScale = maxScale;
    return content;
}

Image& image(Node& parent, const std::string& picture, const Place& where, Color color) {
    const Sprite shown = art(picture);
    return addImage(box(parent, picture, sized(where, shown ? shown.size() : Vec2{})), shown, color);
}

Image& veil(Node& parent, Color color) {
    Image& sheet = addImage(box(parent, "Veil"), {}, color);
    sheet.takesTouches = true;
    return sheet;
}

Node& backdrop(Node& parent) {
    Image& sky = image(parent, "menus/sky", fill());
    sky.keepAspect = false;
    sky.takesTouches = true;

    struct Cloud {
        Vec2 at;  ///< As a fraction of the screen.
        float width;
    };
    static constexpr std::array clouds{Cloud{{0.07f, 0.66f}, 420}, Cloud{{0.31f, 0.8f}, 260},
                                       Cloud{{0.7f, 0.76f}, 320},  Cloud{{0.96f, 0.6f}, 460},
                                       Cloud{{0.2f, 0.3f}, 300},   Cloud{{0.82f, 0.34f}, 260}};
    for (const auto& [at, width] : clouds) {
        // Narrower clouds are fainter: one of 460 gets an opacity of 0.82, one of 260 gets 0.46.
        image(sky.node(), "menus/cloud", {.anchor = anchor::centredOn(at.x, at.y), .size = {width, width / 2}},
              white.withAlpha(width / 560));
    }
    for (float x : {-1200.0f, 0.0f, 1200.0f}) {
        image(sky.node(), "menus/cloud-bank", {.anchor = anchor::Bottom, .at = {x, -4}});
    }
    return sky.node();
}

Image& rays(Node& parent, const Place& where, Color color) {
    Image& light = image(parent, "rays", where, color);
    light.node().add<Spin>();
    return light;
}

Node& panel(Node& parent, const Place& where, Panel look) {
    // In the order of the enum `Panel`, whose value is the index, so a new look goes at the same
    // position in both.
    static constexpr std::array pictures{"panel-parchment", "panel-wood", "panel-window", "panel-slot", "panel-dark"};
    Image& face = image(parent, pictures.at(static_cast<std::size_t>(look)), where);
    face.takesTouches = true;
    return face.node();
}

Text& title(Node& parent, const Place& where, const Words& words) {
    return addText(parent, where, words, {.font = Font::Title, .size = 56, .wrap = false, .outlined = true}, white);
}

Text& label(Node& parent, const Place& where, const Words& words) {
    return addText(parent, where, words, {.font = Font::Body, .size = 36}, brown);
}

Text& ribbon(Node& parent, const Place& where, const Words& words, const std::string& picture) {
    Words lettering = words;
    // Set on a copy before the call, since `title` would turn a 0 into its own 56.
    if (lettering.size == 0) lettering.size = 62;
    // The margin of 38 below against 12 above lifts the words by 13 units from the ribbon's
    // middle.
    return title(image(parent, picture, sized(where, {720, 140})).node(), fill(86, 12, 86, 38), lettering);
}

Sprite buttonSprite(Tone tone) {
    static constexpr std::array names{"green", "gold", "violet", "grey", "red", "blue", "wood"};
    return art(std::string("button-") + names.at(static_cast<std::size_t>(tone)));
}

Button& makeButton(Node& node) {
    // An existing picture stays as the face; a node without one gets a transparent image, so that
    // there is something to receive touches.
    Image& face = node.get<Image>() ? *node.get<Image>() : addImage(node, {}, Color::clear());
    face.takesTouches = true;
    Button& button = node.add<Button>();
    button.targetGraphic = face;
    node.add<ButtonScaleOnPress>();
    PlayAudioEvent_& click = node.add<PlayAudioEvent_>();
    click.Sound = sound(Sfx::Click);
    button.feedback.bind(click, &PlayAudioEvent_::PlayS);
    return button;
}

Button& button(Node& parent, const std::string& name, const Place& where, const Face& face) {
    // A face with neither words nor icon counts as having words, so it gets the wide size; an icon
    // alone makes a square button.
    const bool hasWords = !face.term.empty() || !face.text.empty() || face.icon.empty();
    const Place area = sized(where, hasWords ? wideButton : squareButton);
    Button& made = lippedButton(parent, name, area, face.tone);

    // For the default height this is (130 - 14) x 0.68, about 79. The words then start at 26 + 79
    // = 105, past the icon's end at 22 + 79 = 101.
    const float iconSide = face.icon.empty() ? 0 : (area.size.y - lipHeight) * 0.68f;
    if (iconSide > 0) {
        const Place beside{.anchor = anchor::Left, .at = {22, lipHeight / 2}, .size = Vec2{iconSide}};
        image(made.node(), face.icon, hasWords ? beside : Place{.at = {0, lipHeight / 2}, .size = Vec2{iconSide}});
    }
    if (hasWords) {
        title(made.node(), fill(26 + iconSide, 6, 26, 6 + lipHeight),
              {.term = face.term, .text = face.text, .size = face.size});
    }
    return made;
}

MyButtonText& twoLineButton(Node& parent, const std::string& name, const Place& where, const Face& face,
                            const std::string& upperTerm) {
    const Place area = sized(where, wideButton);
    Button& made = lippedButton(parent, name, area, face.tone);
    // The lines are measured from this, so `where` needs a real size, not a stretched one. A
    // button of 340 x 140 leaves a height of 112: 44.8 for the upper line and 71.7 for the middle
    // one, which overlap by 4.
    const Vec2 inner = area.size - Vec2{44, 14 + lipHeight};
    RowLayout& column = ui::column(made.node(), "Lines", fill(22, 6, 22, 4 + lipHeight), -4);
    column.stretchAcross = true;  // The button may be stretched.
    Node& lines = column.node();

    MyButtonText& texts = made.node().add<MyButtonText>();
    texts.button = made;
    texts.ImageTlo = made.targetGraphic;
    texts.ImageNormal = buttonSprite(face.tone);
    texts.ImageNieAktywny = buttonSprite(Tone::Grey);
    texts.KontGora = box(lines, "Upper", {.size = {inner.x, inner.y * 0.4f}});
    texts.TextUp = title(*texts.KontGora, fill(), {.term = upperTerm, .size = face.size * 0.64f, .color = cream});
    texts.TextSrodek =
        title(lines, {.size = {inner.x, inner.y * 0.64f}}, {.term = face.term, .text = face.text, .size = face.size});
    texts.Kolor_TextUp_Normal = cream;
    texts.KolorTextSrodek_Nieaktywny = texts.Kolor_TextUp_Nieaktywny = Color::hex(0xe2dee6);
    // Without a term the upper line starts hidden; a caller that fills it later has to switch
    // `KontGora` on.
    texts.KontGora->setActive(!upperTerm.empty());
    return texts;
}

Bar bar(Node& parent, const Place& where, Color color) {
    Node& frame = image(parent, "bar-frame", where).node();
    Image& level = image(frame, "bar-fill", fill(6), color);
    level.fill = Image::Fill::Horizontal;
    return {frame, level};
}

Badge badge(Node& parent, const Place& where, Color color, const std::string& text) {
    const Place area = sized(where, {56, 56});
    Node& mark = image(parent, "badge", area, color).node();
    return {mark, title(mark, fill(7, 2, 7, 4), {.text = text, .size = area.size.y * 0.62f})};
}

GridLayout& grid(Node& parent, const std::string& name, const Place& where, const Grid& cells) {
    GridLayout& layout = box(parent, name, where).add<GridLayout>();
    layout.cellSize = cells.cell;
    layout.spacing = cells.spacing;
    layout.columns = cells.columns;
    layout.rows = cells.rows;
    layout.align = cells.align;
    layout.vertical = cells.vertical;
    layout.shrinkToFit = cells.shrinkToFit;
    return layout;
}

RowLayout& row(Node& parent, const std::string& name, const Place& where, float spacing) {
    RowLayout& layout = box(parent, name, where).add<RowLayout>();
    layout.spacing = spacing;
    return layout;
}

RowLayout& column(Node& parent, const std::string& name, const Place& where, float spacing) {
    RowLayout& layout = row(parent, name, where, spacing);
    layout.column = true;
    return layout;
}

ScrollView& scrollView(Node& parent, const std::string& name, const Place& where, bool vertical) {
    Node& viewport = box(parent, name, where);
    // Invisible, but it catches a drag that begins in a gap between the children.
    addImage(viewport, {}, Color::clear()).takesTouches = true;
    viewport.add<ClipArea>();
    ScrollView& view = viewport.add<ScrollView>();
    view.vertical = vertical;
    view.content = box(viewport, "Content", {.anchor = vertical ? anchor::TopEdge : anchor::LeftEdge}).get<UiRect>();
    return view;
}

Node& window(Node& root, const Window& window) {
    place(root);
    UI_Window& popUp = root.add<UI_Window>();
    // Added before the frame so as to lie behind it. Even when transparent, it keeps touches from
    // what is under the window.
    Image& behind = veil(root, window.ownVeil ? dim : Color::clear());
    if (window.ownVeil) popUp.TloDoZmianyKoloru = behind;
    popUp.AudioOpen = sound(Sfx::Popup);
    popUp.AudioClose = sound(Sfx::Close);

    Node& frame = panel(root, {.at = {0, -20}, .size = window.size}, Panel::Framed);
    // The frame is the scaling target, not the root, so the veil beside it keeps its full size.
    popUp.TargetToSkale = frame;
    frame.add<FadeGroup>();
    if (!window.title.empty()) {
        // Leaves room for the close button: a window 860 wide gets a ribbon of 660 with it and 760
        // without.
        const float width = std::min(window.size.x - (window.closeButton ? 200 : 100), 760.0f);
        ribbon(frame, {.anchor = anchor::Top, .at = {0, 48}, .size = {width, 140}}, {.term = window.title});
    }
    if (window.closeButton) {
        const Place corner{.anchor = anchor::centredOn(1, 1), .at = {-30, -22}};
        button(frame, "close", corner, {.tone = Tone::Red, .icon = "close"}).node().add<Btn_ZamknijOkno>();
        root.add<AndroidBackXButton>();
    }
    return frame;
}

}  // namespace oakhallow::ui
