#include "ui/widgets/CoinWidgetController.h"

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenTimeline.h"
#include "ui/widgets/CoinWidgetLinker.h"
#include "ui/widgets/CoinWidgetProvider.h"
#include "ui/widgets/CoinWidgetSettings.h"

namespace UI::Widgets {

CoinWidgetController::CoinWidgetController(CoinWidgetLinker& coinWidgetLinker, CoinWidgetSettings& coinWidgetSettings,
                                           CoinWidgetProvider& coinWidgetProvider)
    : coinWidgetProvider(coinWidgetProvider), coinWidgetLinker(coinWidgetLinker), coinWidgetSettings(coinWidgetSettings) {}

void CoinWidgetController::Initialize() {
  coinWidgetProvider.OnCoinSpawn.Join(this, &CoinWidgetController::SpawnAndMove);
}

void CoinWidgetController::Dispose() { coinWidgetProvider.OnCoinSpawn.Leave(this, &CoinWidgetController::SpawnAndMove); }

void CoinWidgetController::SpawnAndMove(Engine::Vector3 screenPoint, std::function<void()> endMoveCallback) {
  Engine::Ui::RectTransform* container = coinWidgetLinker.Container();
  Engine::Ui::RectTransform* target = coinWidgetLinker.TargetRect();
  if (!container || !target || !coinWidgetSettings.CoinWidgetPrefab) {
    Engine::Log::Warning("ui", "The coin widget has no container, target or CoinWidgetPrefab: the coin does not fly");
    return;
  }
  Engine::GameObject& copy = Engine::Instantiate(*coinWidgetSettings.CoinWidgetPrefab, &container->transform());
  Engine::Transform& icon = copy.transform();
  // Laid out once first: a rectangle's first layout would put it back at its anchored position.
  if (auto* rect = copy.GetComponent<Engine::Ui::RectTransform>()) rect->UpdateLayout();
  icon.SetPosition(screenPoint);

  target->UpdateLayout();  // where the counter is now, even if its canvas has not been laid out this frame
  const Engine::Vector3 destination = target->transform().position();
  const float duration = coinWidgetSettings.Duration;
  auto& tweens = Engine::TweenTimeline::Current();
  tweens.Scale(icon, Engine::Vector3::zero, duration).SetEase(coinWidgetSettings.ScaleCurve);
  Engine::Handle<Engine::GameObject> flying(copy);
  tweens.Move(icon, destination, duration).OnComplete([flying, callback = std::move(endMoveCallback)] {
    // Removal waits for the end of the frame, so the icon is still there for the callback;
    // asking first means a callback that fails cannot leave the icon behind.
    Engine::Destroy(flying.Get());
    if (callback) callback();
  });
}

}  // namespace UI::Widgets
