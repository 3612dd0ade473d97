#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

/// A layer mask that several components and behaviour trees share, so that it is set in one place.
struct LayerMask_Var {
    LayerMask Value;
};

}  // namespace oakhallow
