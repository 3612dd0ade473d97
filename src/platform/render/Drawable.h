#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Look.h"
#include "platform/scene/Component.h"

namespace oakhallow {

class Batch;

/// From back to front. Within a layer a higher order is in front, and equal orders follow node depth, then the
/// hierarchy.
enum class SortingLayer {
    Sky,
    Scenery,   ///< The landscape.
    Backdrop,  ///< Back walls and what hangs on them.
    Inside,    ///< In front of back walls, behind solid ones.
    Default,   ///< The ground and everything solid.
    Characters,
    Foreground,
    Effects,
    Overlay,
    Ui,
};

/// The layer spelt like its enumerator; `Default` for any other name.
SortingLayer sortingLayerNamed(std::string_view name);

/// A component that the renderer heeds while it is enabled.
class Visual : public Component {
public:
    enum class Role { Drawable, Group, Scope };
    virtual Role role() const = 0;
};

/// Anything that shows on screen.
class Drawable : public Visual {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    Look look;
    const Look* sharedLook = nullptr;  ///< Takes the place of `look`, so that one change recolours many drawables.

    virtual void draw(Batch& batch) const = 0;

    /// What it covers in its node's space; of no size when it has no fixed shape.
    virtual Rect localBounds() const { return {}; }

    /// The upright rectangle around `localBounds` in the world.
    Rect worldBounds() const;

    Role role() const final { return Role::Drawable; }
};

/// Sorts the drawables of its node and all below it among themselves, then places them as one.
class SortingGroup : public Visual {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    bool inHierarchyOrder = false;  ///< Ignores their layers and orders, as a canvas does.

    Role role() const final { return Role::Group; }
};

/// Fades or clips the drawables of its node and all below it.
class DrawScope : public Visual {
public:
    virtual float opacity() const { return 1; }

    /// In its node's space. A turned node clips to the upright rectangle around it.
    virtual std::optional<Rect> clip() const { return std::nullopt; }

    Role role() const final { return Role::Scope; }
};

/// The upright rectangle around a transformed one.
Rect transformedBounds(const Rect& rect, const Affine& transform);

}  // namespace oakhallow
