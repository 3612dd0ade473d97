#include "drive/Session.h"
