#pragma once
// The game-facing side of analytics. The class is declared with the game session, which holds
// it; its ad events (TrackAdAnalytics) are defined here, beside the ads service that sends them.
#include "game/session/GameAnalytics.h"
