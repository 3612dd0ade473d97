#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace oakhallow {

class Node;

/// The frontmost touch-taking graphic's node under a screen point, if any.
Ref<Node> nodeUnder(Vec2 screenPoint);

/// A button that a tap on the middle of its box would click. The box is in pixels from the top left.
struct ReachableButton {
    std::string name;
    std::string label;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

std::vector<ReachableButton> reachableButtons();

/// The texts that are on screen now, without their tags.
std::vector<std::string> visibleTexts();

/// A text on screen, with the box of its lines as far as they can be seen, in pixels from the top left, and the
/// height of its smallest letter in pixels.
struct VisibleLabel {
    std::string text;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float size = 0;
};

/// The same texts as `visibleTexts`, in the same order.
std::vector<VisibleLabel> visibleLabels();

}  // namespace oakhallow
