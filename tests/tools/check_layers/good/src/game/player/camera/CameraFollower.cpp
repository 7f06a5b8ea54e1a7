#include "game/player/PlayerController.h"
#include "game/track/CoinObject.h"
