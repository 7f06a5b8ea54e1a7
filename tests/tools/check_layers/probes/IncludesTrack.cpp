// Compiles only for a library that links game_track.
#include "game/track/CoinObject.h"
