/*
 * Holds the one screen size, clamped to at least one pixel a side so that the aspect stays finite.
 */
#include "platform/render/Screen.h"

#include <algorithm>

namespace oakhallow {

namespace {
Vec2 size{1280, 720};
}

Vec2 screenSize() { return size; }

float screenAspect() { return size.x / size.y; }

void setScreenSize(int width, int height) { size = Vec2(std::max(width, 1), std::max(height, 1)); }

}  // namespace oakhallow
