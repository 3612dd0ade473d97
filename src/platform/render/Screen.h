#pragma once

#include "platform/core/Math.h"

namespace oakhallow {

/// The size of the screen in pixels. Screen points count from its bottom left corner.
Vec2 screenSize();

/// Width over height.
float screenAspect();

void setScreenSize(int width, int height);

}  // namespace oakhallow
