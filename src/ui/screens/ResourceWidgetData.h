#pragma once
#include "engine/ui/Sprite.h"

namespace UI::Hud {

/// What a resource counter draws: the currency's icon and its balance.
struct ResourceWidgetData {
  Engine::Ui::Sprite Icon;
  double Count = 0.0;
};

}  // namespace UI::Hud
