#pragma once

#include "platform/scene/Ref.h"

namespace oakhallow {

class Ikonka;
class Node;

/// Makes a canvas rectangle an icon frame, ready for `helper().SpamujIkonke`. The picture fills the rectangle's height
/// but for `padding`; marks added to `frame` afterwards are drawn over it.
Ikonka& addIcon(Node& frame, float padding = 0);

/// The template of a bare icon frame without a background, for the cells of a grid.
Ref<Node> iconCell();

}  // namespace oakhallow
