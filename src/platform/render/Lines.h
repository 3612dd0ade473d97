#pragma once

#include <vector>

#include "platform/render/Drawable.h"

namespace oakhallow {

/// A line through world positions.
class LineRenderer : public Drawable {
public:
    std::vector<Vec2> points;
    float width = 0.05f;  ///< In local units.

    void draw(Batch& batch) const override;
};

/// A ribbon along the way that its node has come, narrowing and fading with age.
class TrailRenderer : public Drawable {
public:
    float time = 0.3f;   ///< Game seconds for which a point lasts.
    float width = 0.1f;  ///< In local units, at the node.
    float endWidth = 0;
    bool emitting = true;

    void clear() { points_.clear(); }
    void draw(Batch& batch) const override;

private:
    struct Point {
        Vec2 position;
        float age;
    };

    void onLateFrame() override;
    void onDisable() override { clear(); }

    std::vector<Point> points_;  ///< Oldest first.
};

}  // namespace oakhallow
