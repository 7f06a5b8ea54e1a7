#include "game/player/PlayerController.h"
#include "game/scales/ScalesController.h"
#include "shared/save/SaveJson.h"
