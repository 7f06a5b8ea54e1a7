#pragma once
#include "CoinObject.h"
#include "../session/LevelView.h"
