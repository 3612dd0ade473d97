#pragma once

#include "platform/scene/Ref.h"

namespace oakhallow {

class Node;

/// The menu card on which the princesses dance and pay their tax.
Ref<Node> ballroomCard();

}  // namespace oakhallow
