// Compiles only for a library that links game_session.
#include "game/session/GameController.h"
