#pragma once

#include <string>

#include "platform/render/Bitmap.h"
#include "platform/render/Display.h"

namespace oakhallow {

class Camera;

/// Draws the scene through its enabled cameras. A program that opens no window gets an offscreen display the first
/// time that it asks for a picture. Whatever needs a display throws `DisplayError` when there can be none.
namespace Renderer {

Display& openWindow(const std::string& title, bool fullscreen);

/// Draws a frame and shows it in the window. While a new screen's art is being painted the window keeps its last frame
/// a moment, and this returns false. The first frame is shown whole.
bool present();

/// What the screen shows now.
Bitmap screenshot();

/// What one camera sees, enabled or not, over its background or else over nothing. Alpha is premultiplied.
Bitmap picture(const Camera& camera, int width, int height);

/// How many draw calls the last frame or picture took.
int drawCalls();

/// Gives up the display. Call it before the program ends.
void close();

}  // namespace Renderer

/// `Renderer::picture` as the bytes of a PNG file; empty, with a line in the log, when it cannot be drawn.
std::string renderToPng(const Camera& camera, int width, int height);

}  // namespace oakhallow
