#include "app/cli/CommandLine.h"
#include "app/run/GameRun.h"
#include "engine/window/Window.h"
