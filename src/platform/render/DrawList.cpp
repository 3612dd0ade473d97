/*
 * Flattens the scene tree into a list sorted from back to front, then replays that list into a
 * batch for one camera. `collect` fills `items_`, and `draw` only reads it, so one walk can serve
 * several cameras. The items hold bare pointers to drawables, so the list must be collected again
 * once a drawable has gone and before the next `draw`.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/Batch.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"

namespace oakhallow {

namespace {

// Rectangles that don't meet give one of no size, never a negative one: spans 0 to 2 and 5 to 6
// give 5 to 5.
Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min, b.min);
    return {low, glm::max(low, glm::min(a.max, b.max))};
}

}  // namespace

void DrawList::collect() {
    items_.clear();
    visit(sceneRoot(), {});
    sortFrom(0);
}

// `inherited` comes by value, so what a scope changes here reaches the children but not the
// siblings.
void DrawList::visit(const Node& node, Inherited inherited) {
    if (!node.activeSelf()) return;
    const std::size_t first = items_.size();
    const SortingGroup* group = nullptr;
    // Depth adds up along the path from the root, and a greater depth lowers nearness, which sorts
    // further back.
    inherited.nearness -= node.localDepth;
    for (const auto& component : node.components()) {
        const auto* visual = component->enabled() ? dynamic_cast<const Visual*>(&*component) : nullptr;
        if (!visual) continue;
        if (visual->role() == Visual::Role::Drawable) {
            const auto* drawable = static_cast<const Drawable*>(visual);
            // The inherited part stays empty for now, since a scope later among the components may
            // still change it.
            items_.push_back({drawable, {}, {drawable->sortingLayer, drawable->sortingOrder, inherited.nearness}});
        } else if (visual->role() == Visual::Role::Group) {
            group = static_cast<const SortingGroup*>(visual);
        } else {
            const auto* scope = static_cast<const DrawScope*>(visual);
            inherited.opacity *= scope->opacity();
            if (const std::optional<Rect> clip = scope->clip()) {
                const Rect inWorld = transformedBounds(*clip, node.drawTransform());
                inherited.clip = intersection(inWorld, inherited.clip.value_or(inWorld));
            }
        }
    }
    // Drops the node's own items and skips its children, whose opacity is a product with this
    // zero.
    if (inherited.opacity <= 0) {
        items_.resize(first);
        return;
    }
    // The children are not in the list yet, so this range holds the node's own drawables alone.
    for (std::size_t i = first; i < items_.size(); ++i) items_[i].inherited = inherited;
    for (const Node* child : node.childNodes()) visit(*child, inherited);

    if (!group) return;
    // Groups further down have already given their members one shared depth, so this sort moves
    // each of them as a block.
    if (!group->inHierarchyOrder) sortFrom(first);
    // Sorting is stable, so members that share the group's depth stay together and in order from here on.
    for (std::size_t i = first; i < items_.size(); ++i) {
        items_[i].depth = {group->sortingLayer, group->sortingOrder, inherited.nearness};
    }
}

void DrawList::sortFrom(std::size_t first) {
    // Compares layer, then order, then nearness. Full ties keep the order of the walk, so a parent
    // stays behind its children.
    std::stable_sort(items_.begin() + static_cast<std::ptrdiff_t>(first), items_.end(),
                     [](const Item& a, const Item& b) { return a.depth < b.depth; });
}

void DrawList::draw(Batch& batch, const Camera& camera, Vec2 pixels) const {
    Lighting lighting;
    const bool dark = camera.usesLighting && Lighting::darkness != Color{1, 1, 1, 1};
    if (dark) {
        // Lights are gathered before anything is drawn, because a light near the front also falls
        // on drawables behind it.
        for (const Item& item : items_) {
            const auto* light = dynamic_cast<const Light*>(item.drawable);
            if (light && camera.sees(light->node())) lighting.add(*light);
        }
    }

    const Affine view = camera.view(pixels);
    const Rect screen{{0, 0}, pixels};
    batch.beginCamera(view, dark ? &lighting : nullptr);
    for (const auto& [drawable, inherited, depth] : items_) {
        const Look& look = drawable->sharedLook ? *drawable->sharedLook : drawable->look;
        if (look.tint.a <= 0 || !camera.sees(drawable->node())) continue;
        Rect clip = screen;
        if (inherited.clip) {
            const Rect exact = transformedBounds(*inherited.clip, view);
            // Rounds to whole pixels, so an edge at 10.6 clips at 11.
            clip = intersection(screen, {glm::round(exact.min), glm::round(exact.max)});
        }
        batch.beginDrawable(drawable->node().drawTransform(), look, inherited.opacity, clip);
        drawable->draw(batch);
    }
}

}  // namespace oakhallow
