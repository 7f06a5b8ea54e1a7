#include "game/scales/ScalesController.h"
#include "tinyjson/json.h"
