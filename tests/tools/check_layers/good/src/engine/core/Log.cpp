#include "Log.h"
#include "engine/core/Log.h"
