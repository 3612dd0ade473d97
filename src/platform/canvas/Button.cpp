/*
 * Sends taps and direct calls through one interactable check.
 */
#include "platform/canvas/Button.h"

namespace oakhallow {

void Button::click() {
    if (!interactable) return;
    feedback.raise();
    clicked.raise();
}

}  // namespace oakhallow
