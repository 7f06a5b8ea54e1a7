#pragma once
// Where the game puts a control on a window of a given size, for tests that click it with the
// real mouse: the same run played headless, laid out by the game's own UI code.
#include <cmath>
#include <optional>
#include <string>

#include "app/headless/HeadlessGame.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace E2e {

/// A place in the window as X counts it: from the top left corner.
struct WindowPoint {
  int x = 0;
  int y = 0;
};

/// The game's screen points start at the bottom left corner of a window `height` pixels tall.
inline WindowPoint FromScreen(Engine::Vector2 point, int height) {
  return {static_cast<int>(std::lround(point.x)), height - static_cast<int>(std::lround(point.y))};
}

/// Which of the frames that show the control gives its place: the first (before it moves on),
/// or the last (once it has slid into place).
enum class ControlMoment { FirstShown, LastShown };

/// The centre of the active object `name` of scene `scene` during the headless run `options`
/// (its replay's screen size is the window's); nothing when it never showed.
inline std::optional<WindowPoint> LocateControl(App::HeadlessOptions options, const std::string& scene,
                                                const std::string& name, ControlMoment moment) {
  const int height = options.replay ? options.replay->screenHeight : 0;
  std::optional<WindowPoint> centre;
  options.afterFrame = [&](Game::Levels::LevelController*) {
    if (centre && moment == ControlMoment::FirstShown) return;
    Engine::Scene* found = Engine::Runtime::Current().scenes().GetSceneByName(scene);
    Engine::GameObject* control = found ? found->FindActiveObject(name) : nullptr;
    if (auto* rect = control ? control->GetComponent<Engine::Ui::RectTransform>() : nullptr)
      centre = FromScreen(rect->screenRect().center(), height);
  };
  App::RunHeadless(options);
  return centre;
}

}  // namespace E2e
