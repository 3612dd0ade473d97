#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "platform/render/Light.h"

namespace oakhallow {

class Camera;

/// Everything in the scene that is shown, from back to front.
class DrawList {
public:
    /// Walks the scene.
    void collect();

    /// Adds what the camera sees in a picture of this many pixels.
    void draw(Batch& batch, const Camera& camera, Vec2 pixels) const;

private:
    /// What a node hands down to its children.
    struct Inherited {
        float opacity = 1;
        float nearness = 0;
        std::optional<Rect> clip;  ///< In the world.
    };

    struct Item {
        const Drawable* drawable;
        Inherited inherited;
        std::tuple<SortingLayer, int, float> depth;
    };

    void visit(const Node& node, Inherited inherited);
    void sortFrom(std::size_t first);

    std::vector<Item> items_;
};

}  // namespace oakhallow
