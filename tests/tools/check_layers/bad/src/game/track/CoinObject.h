#pragma once
#include "shared/common/Utils.h"
#include "game/session/GameController.h"
