#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

/// Destroys the node of a layout's cell. It is switched off first, so that it leaves no gap until the frame ends.
inline void removeCell(Ref<Component> cell) {
    if (!cell) return;
    cell->node().setActive(false);
    destroy(cell->node());
}

}  // namespace oakhallow
