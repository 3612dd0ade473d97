#pragma once

#include "platform/scene/Ref.h"

namespace oakhallow {

class Ikonka;
class Node;

/// Makes a canvas rectangle an icon frame, ready for `helper().SpamujIkonke`. The picture fills the rectangle's height
/// but for `padding`; marks added to `frame` afterwards are drawn over it.
Ikonka& addIcon(Node& frame, float padding = 0);

/// Makes icons of a finished template show all that it draws, centred and as large as fits, but no less than
/// `leastSpan` world units across. A template that already has a divisor of its own is left alone.
void fitForIcons(Node& root, float leastSpan = 0.75f);
/// Makes a fitted picture stand on the bottom of its frame, so that a row of figures shares one floor.
void standOnIconFloor(Node& root);

/// The template of a bare icon frame without a background, for the cells of a grid.
Ref<Node> iconCell();

}  // namespace oakhallow
