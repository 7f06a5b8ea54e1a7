#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

namespace UI::Widgets {

/// The meeting point of coin pickups in the game scene and the flying coin of the UI scene: a
/// pickup asks for an icon to fly from its screen point to the HUD's coin counter, the UI's coin
/// widget (when one is joined) animates it and calls the callback when it arrives. With nobody
/// joined the callback never runs, so the pickup is never paid. One project-wide instance;
/// frame thread only.
class CoinWidgetProvider {
 public:
  /// OnCoinSpawn starts with one observer that does nothing.
  CoinWidgetProvider();

  /// Raises OnCoinSpawn(screenPoint, endMoveCallback). `screenPoint` is in pixels.
  void SpawnAndMove(Engine::Vector3 screenPoint, std::function<void()> endMoveCallback);

  Engine::Event<Engine::Vector3, std::function<void()>> OnCoinSpawn;
};

}  // namespace UI::Widgets
