#include "app/run/GameRun.h"
#include "app/windowed/WindowedGame.h"
