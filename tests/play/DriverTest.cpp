#include "support/Play.h"
