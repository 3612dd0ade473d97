#pragma once

#include "platform/core/Math.h"

namespace oakhallow {

/// How a drawable's own colours are changed.
struct Look {
    Color tint{1, 1, 1, 1};     ///< Multiplied in.
    Color overlay{0, 0, 0, 0};  ///< Painted over all but dark outlines, as strongly as its alpha says.
    float saturation = 1;
    float brightness = 1;
    bool lit = true;        ///< Darkness and lights apply, unless the camera ignores them.
    bool additive = false;  ///< Adds light to what is behind instead of covering it.
};

}  // namespace oakhallow
