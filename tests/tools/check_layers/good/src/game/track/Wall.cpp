// Angle brackets name a library, and a commented-out line is no include.
#include <game/session/GameController.h>
// #include "game/session/GameController.h"
#include "./CoinObject.h"
