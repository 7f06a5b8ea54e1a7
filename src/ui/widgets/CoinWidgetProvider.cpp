/*
 * Passes coin requests on to the event's observers; the callback is handed over, not run here.
 */
#include "ui/widgets/CoinWidgetProvider.h"

namespace UI::Widgets {

CoinWidgetProvider::CoinWidgetProvider() {
  OnCoinSpawn.Join([](Engine::Vector3, std::function<void()>) {});
}

void CoinWidgetProvider::SpawnAndMove(Engine::Vector3 screenPoint, std::function<void()> endMoveCallback) {
  // The callback is moved because this method has no further use for it.
  OnCoinSpawn(screenPoint, std::move(endMoveCallback));
}

}  // namespace UI::Widgets
