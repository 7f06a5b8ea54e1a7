#include "app/headless/HeadlessGame.h"
#include "engine/core/Log.h"
