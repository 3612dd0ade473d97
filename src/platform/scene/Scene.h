#pragma once

// All that a component needs of the scene runtime, in one include.

#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Node.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/scene/Tween.h"
