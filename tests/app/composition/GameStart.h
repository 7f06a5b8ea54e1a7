#pragma once
// One start of the whole game on its own designer files, headless, on a data folder the test
// chooses, with a finger the test moves: for tests of what a player sees and keeps.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/run/GameRun.h"
#include "app/run/RunOptions.h"
#include "engine/core/Clock.h"
#include "engine/input/IPointerSource.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace GameStartSupport {

/// A finger the test moves: each Tap presses a point on the next frame and lifts three later.
class TapSource final : public Engine::IPointerSource {
 public:
  void Tap(Engine::Vector2 at) { taps_.push_back(at); }
  Engine::PointerFrame Poll(long) override {
    if (held_ > 0 && --held_ == 0) return {false, false, true, at_};
    if (held_ > 0) return {false, true, false, at_};
    if (taps_.empty()) return {false, false, false, at_};
    at_ = taps_.front();
    taps_.pop_front();
    held_ = 3;
    return {true, true, false, at_};
  }

 private:
  std::deque<Engine::Vector2> taps_;
  Engine::Vector2 at_;
  int held_ = 0;
};

/// The first active object named `name` in `object`'s tree.
inline Engine::GameObject* FindActive(Engine::GameObject& object, const std::string& name) {
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  for (Engine::Transform* child : object.transform().children())
    if (Engine::GameObject* found = FindActive(child->gameObject(), name)) return found;
  return nullptr;
}

/// The game started on `folder` with a screen of `width` x `height` pixels; nothing runs until
/// Frames() is called.
struct GameStart {
  GameStart(const std::filesystem::path& folder, int width = 540, int height = 960) {
    Engine::PersistentDataPath::SetOverride(folder);
    runtime.loop().SetSimulatedClock(std::make_shared<Engine::SimulatedClock>());
    runtime.Module<Engine::RenderSystem>().SetFramesBuilt(false);
    Engine::Screen::SetSize(width, height);
    runtime.Module<Engine::InputSystem>().SetSource(finger);
    run = std::make_unique<App::GameRun>(runtime, std::filesystem::path(STICKSTRIDE_SOURCE_DIR) / "assets", std::nullopt);
  }
  ~GameStart() {
    run->Finish();
    run.reset();
    Engine::PersistentDataPath::SetOverride({});
  }
  GameStart(const GameStart&) = delete;
  GameStart& operator=(const GameStart&) = delete;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      runtime.loop().Frame(App::kFrameTime);
      run->Poll();
    }
  }
  /// Runs until the main screen is up and the loading scene has gone (2.5 s).
  void UntilMainScreen() { Frames(150); }
  /// The first active object of that name in the scene, or null.
  Engine::GameObject* Find(const std::string& scene, const std::string& name) {
    Engine::Scene* s = run->scene(scene);
    if (!s) return nullptr;
    for (Engine::GameObject* root : s->GetRootGameObjects())
      if (Engine::GameObject* found = FindActive(*root, name)) return found;
    return nullptr;
  }
  /// The first active object of that name in the UI scene; a test error when there is none.
  Engine::GameObject& Ui(const std::string& name) {
    if (Engine::GameObject* found = Find("Ui", name)) return *found;
    throw std::runtime_error("no active " + name + " in the UI scene");
  }
  Engine::Ui::Rect ScreenRect(Engine::GameObject& object) {
    return object.GetComponent<Engine::Ui::RectTransform>()->screenRect();
  }
  /// Taps the middle of an object's rectangle as it is on screen now, and waits half a second.
  void TapOn(const std::string& name) {
    finger->Tap(ScreenRect(Ui(name)).center());
    Frames(30);
  }

  Engine::Runtime runtime;
  Engine::Runtime::Scope current{runtime};
  std::shared_ptr<TapSource> finger = std::make_shared<TapSource>();
  std::unique_ptr<App::GameRun> run;
};

}  // namespace GameStartSupport
