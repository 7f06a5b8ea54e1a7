#include "game/player/StickController.h"
#include "game/track/CoinObject.h"
#include "game/scales/ScalesController.h"
