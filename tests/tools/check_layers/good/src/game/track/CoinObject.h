#pragma once
#include "engine/physics/Collider.h"
#include "shared/common/Utils.h"
#include "ui/widgets/CoinWidgetProvider.h"
