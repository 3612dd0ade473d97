#include "content/sounds/Sounds.h"
