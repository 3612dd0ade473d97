/*
 * Answers what can be touched and read on the canvases that are showing. shownGraphics walks their
 * node trees into a flat list from back to front, in which each graphic carries the clipping
 * window, opacity and touchability inherited from its ancestors. Touch queries search that list
 * from its end, while button and label queries go through it forwards and convert their boxes to
 * pixels.
 */
#include "platform/canvas/Reach.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UiRect.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"

namespace oakhallow {

namespace {

/// A graphic that is switched on, with what its ancestors do to it.
struct Shown {
    Graphic* graphic = nullptr;
    Rect window;  ///< The part of the canvas in which it can be seen.
    float opacity = 1;
    bool reachable = true;

    Rect visibleBox() const;
};

// Boxes that do not overlap give a result whose max lies below its min on some axis; hasArea turns
// that down.
Rect intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

bool hasArea(const Rect& box) { return box.size().x > 0 && box.size().y > 0; }

Rect Shown::visibleBox() const { return intersection(window, graphic->node().get<UiRect>()->worldRect()); }

// Takes inherited by value, so what a node changes reaches its own graphics and its descendants
// but not its siblings. Nested groups multiply: alpha 0.5 inside alpha 0.5 leaves an opacity of
// 0.25. A node comes before its children in the list, which puts the children in front.
void gather(const Node& node, Shown inherited, std::vector<Shown>& shown) {
    if (!node.activeSelf()) return;
    if (const Ref<FadeGroup> group = node.get<FadeGroup>()) {
        inherited.opacity *= group->alpha;
        inherited.reachable &= group->takesTouches;
    }
    // Has to come before the graphics are collected, because the clip also holds for those on this
    // very node.
    if (node.get<ClipArea>()) inherited.window = intersection(inherited.window, node.get<UiRect>()->worldRect());
    for (const Ref<Graphic>& graphic : node.getAll<Graphic>()) {
        inherited.graphic = graphic.get();
        if (graphic->enabled()) shown.push_back(inherited);
    }
    for (const Node* child : node.childNodes()) gather(*child, inherited, shown);
}

/// From the back to the front.
std::vector<Shown> shownGraphics() {
    std::vector<Shown> shown;
    for (const Ref<Canvas>& canvas : Canvas::showing()) {
        gather(canvas->node(), {.window = Rect::around({0, 0}, canvasSize()), .reachable = canvas->takesTouches},
               shown);
    }
    return shown;
}

Ref<Node> frontmostAt(Vec2 point, const std::vector<Shown>& shown) {
    for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
        // A graphic that fails here does not block the point; the search goes on to those behind
        // it.
        if (!entry->reachable || !entry->graphic->takesTouches || !entry->window.contains(point)) continue;
        Node& node = entry->graphic->node();
        if (node.get<UiRect>()->contains(point)) return node;
    }
    return {};
}

std::string labelOf(const Node& button) {
    std::string label;
    for (const Ref<Text>& text : button.getAllInChildren<Text>()) {
        const std::string words = text->plainText();
        if (!words.empty()) label += (label.empty() ? "" : " ") + words;
    }
    return label;
}

}  // namespace

Ref<Node> nodeUnder(Vec2 screenPoint) { return frontmostAt(screenToCanvas(screenPoint), shownGraphics()); }

std::vector<ReachableButton> reachableButtons() {
    const std::vector<Shown> shown = shownGraphics();
    std::vector<ReachableButton> buttons;
    std::vector<Ref<Button>> listed;
    for (const Shown& entry : shown) {
        if (!entry.graphic->takesTouches) continue;
        const Ref<Button> button = entry.graphic->node().getInParent<Button>();
        // A button may own several graphics, and it is listed once, with the box of the first one
        // that passes the tests below.
        if (!button || !button->enabled() || !button->interactable || std::ranges::count(listed, button) > 0) continue;
        const Rect box = entry.visibleBox();
        // Tests the middle of the part that can be seen, not of the whole rectangle, so a
        // half-clipped button is still tried at a spot inside its window.
        const Ref<Node> hit = hasArea(box) ? frontmostAt(box.centre(), shown) : nullptr;
        // The hit may be another graphic of the same button, such as its label; what counts is
        // that both lead up to one button.
        if (!hit || hit->getInParent<Button>() != button) continue;

        const Rect pixels{canvasToScreen(box.min), canvasToScreen(box.max)};
        listed.push_back(button);
        // Screen y grows upwards but the result is measured from the top: on a screen 1000 pixels
        // high, a box whose upper edge is at 900 gets y = 100.
        buttons.push_back({button->node().name, labelOf(button->node()), pixels.min.x, screenSize().y - pixels.max.y,
                           pixels.size().x, pixels.size().y});
    }
    return buttons;
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (VisibleLabel& label : visibleLabels()) texts.push_back(std::move(label.text));
    return texts;
}

std::vector<VisibleLabel> visibleLabels() {
    const float pixelsPerUnit = screenSize().y / canvasSize().y;
    std::vector<VisibleLabel> labels;
    for (const Shown& entry : shownGraphics()) {
        const auto* text = dynamic_cast<const Text*>(entry.graphic);
        // Opacity is the product of the ancestors' alphas and the text's own, so a text in a fully
        // faded group is left out.
        if (!text || entry.opacity * text->color.a <= 0 || !hasArea(entry.visibleBox())) continue;
        std::string words = text->plainText();
        if (words.empty()) continue;

        const Node& node = text->node();
        const Rect lines = text->drawnBox();
        // All four corners are needed because a rotated node can put any of them at the extremes
        // of the box.
        const Vec2 corners[] = {node.toWorld(lines.min), node.toWorld(lines.max),
                                node.toWorld({lines.min.x, lines.max.y}), node.toWorld({lines.max.x, lines.min.y})};
        Rect box{corners[0], corners[0]};
        for (const Vec2 corner : corners) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
        box = intersection(entry.window, box);
        // The text's rectangle is in view but its lines are not. The label is kept with a box of
        // no size, so that visibleTexts still names it.
        if (!hasArea(box)) box = Rect{box.min, box.min};

        const Rect pixels{canvasToScreen(box.min), canvasToScreen(box.max)};
        labels.push_back({std::move(words), pixels.min.x, screenSize().y - pixels.max.y, pixels.size().x,
                          pixels.size().y, text->smallestDrawnSize() * node.worldScale().y * pixelsPerUnit});
    }
    return labels;
}

}  // namespace oakhallow
