#include "game/session/GameController.h"
#include "ui/widgets/CoinWidgetProvider.h"
