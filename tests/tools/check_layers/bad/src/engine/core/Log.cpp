#include "engine/core/Log.h"

#include <vector>

#include "game/track/CoinObject.h"
