#pragma once

namespace oakhallow {

struct PointerEvent;

/// Hands a finger's change to the press and drag handlers under it. The interface follows one finger at a time.
void routeTouch(const PointerEvent& event);

}  // namespace oakhallow
