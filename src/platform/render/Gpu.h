#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace oakhallow {

class Atlas;
class Batch;

/// All of the game's use of OpenGL. It needs a `Display`, and its objects go with that display's context.
class Gpu {
public:
    Gpu();

    /// Copies the atlas's new pixels to its textures.
    void upload(Atlas& atlas);

    /// Draws into the window.
    void draw(const Batch& batch, int width, int height, Color background);

    /// Draws into a picture of its own, with premultiplied alpha.
    Bitmap capture(const Batch& batch, int width, int height, Color background);

    int largestTextureSide() const;

private:
    unsigned spriteProgram_;
    unsigned opaqueProgram_;
    std::vector<unsigned> pages_;
};

}  // namespace oakhallow
