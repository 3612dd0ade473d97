#pragma once

#include <vector>

#include "platform/render/Drawable.h"

namespace oakhallow {

/// Lifts the darkness on what is near, and shows a faint halo.
class Light : public Drawable {
public:
    Color color{1, 0.72f, 0.38f, 1};  ///< Its alpha is the intensity.
    float radius = 1.2f;              ///< In local units.

    Light();
    void draw(Batch& batch) const override;
};

/// The light that falls on each point of the world in one picture. It is worked out for vertices only, so that a dark
/// scene costs no more to fill than a bright one.
class Lighting {
public:
    /// What lit drawables are multiplied by away from all lights. White is broad daylight.
    static inline Color darkness{1, 1, 1, 1};

    void add(const Light& light);
    Color at(Vec2 worldPosition) const;

private:
    struct Source {
        Vec2 position;
        float radius;
        Color color;
    };

    std::vector<Source> sources_;
};

}  // namespace oakhallow
