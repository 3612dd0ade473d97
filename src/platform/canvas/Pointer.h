#pragma once

#include "platform/core/Math.h"

namespace oakhallow {

/// A component that is told about a finger on its node, or on a graphic below it.
class PressHandler {
public:
    virtual void onPointerDown() {}
    /// Follows every `onPointerDown`: when the finger lifts, is lost or starts to drag a scroller.
    virtual void onPointerUp() {}
    /// The finger was lifted over the node on which it landed.
    virtual void onClick() {}

protected:
    ~PressHandler() = default;
};

/// A component that takes over a finger which moves on its node, or on a graphic below it.
class DragHandler {
public:
    virtual void onBeginDrag() = 0;
    /// `movement` is in canvas units.
    virtual void onDrag(Vec2 movement) = 0;
    virtual void onEndDrag() = 0;

protected:
    ~DragHandler() = default;
};

}  // namespace oakhallow
