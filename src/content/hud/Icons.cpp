/*
 * Measures what a picture template draws, stores on it the divisor and marker children that icon
 * frames go by, and builds those frames. `fitForIcons` goes first; `standOnIconFloor` reads the
 * divisor it leaves.
 */
#include "content/hud/Icons.h"

#include "content/ui/Kit.h"
#include "ui/IconFitting.h"
#include "ui/Ikonka.h"

namespace oakhallow {
namespace {

constexpr float withMargin = 1.08f;

/// The rectangle around all that shows of a template, in the space of its root.
std::optional<Rect> drawnBounds(const Node& root) {
    std::optional<Rect> all;
    for (Ref<Drawable> part : root.getAllInChildren<Drawable>()) {
        const Rect own = part->localBounds();
        // Disabled and empty parts are skipped, so a hidden one cannot widen the icon. With
        // nothing left the result is null, not a rectangle at the origin.
        if (!part->enabled() || own.size() == Vec2{0}) continue;
        const Rect bounds = transformedBounds(own, root.worldTransform().inverse() * part->node().worldTransform());
        all = all ? Rect{glm::min(all->min, bounds.min), glm::max(all->max, bounds.max)} : bounds;
    }
    return all;
}

}  // namespace

void fitForIcons(Node& root, float leastSpan) {
    if (root.get<SetDzielnikUiSkaleTo>()) return;
    const std::optional<Rect> bounds = drawnBounds(root);
    if (!bounds) return;
    // An icon is centred between the outermost children of its picture.
    root.addChild("Bottom left corner", bounds->min);
    root.addChild("Top right corner", bounds->max);
    const Vec2 span = bounds->size() * withMargin;
    // The larger side rules: 1 by 0.5 units gives a divisor of 1.08, while 0.5 by 0.5 would give
    // 0.54 and is raised to 0.75.
    root.add<SetDzielnikUiSkaleTo>().Dzielnik = std::max({span.x, span.y, leastSpan});
}

void standOnIconFloor(Node& root) {
    const Rect bounds = drawnBounds(root).value_or(Rect{});
    // Takes the margin out again. At a divisor of 1.08 this is 1, so a picture 0.5 high gets its
    // pivot 0.5 above its lowest point and not at its middle.
    const float shownHeight = root.get<SetDzielnikUiSkaleTo>()->Dzielnik / withMargin;
    root.addChild("Pivot", {bounds.centre().x, bounds.min.y + shownHeight / 2}).add<PivotDol>();
}

Ikonka& addIcon(Node& frame, float padding) {
    Node& area = ui::box(frame, "Picture area", fill(padding));

    Ikonka& icon = frame.add<Ikonka>();
    icon.CentrowanieIkonki = frame.add<CenterGameObjectInUI>();
    icon.CentrowanieIkonki->centerObject = area.addChild("Centring");
    icon.SkalowanieIkonki = frame.add<UiSkaleKont>();
    icon.SkalowanieIkonki->Parent = area.get<UiRect>();
    return icon;
}

Ref<Node> iconCell() {
    return makeTemplate("Icon", [](Node& root) {
        ui::place(root, {.size = {100, 100}});
        addIcon(root);
    });
}

}  // namespace oakhallow
