// The pilot's finger pressing a window's button by its object's name, through the real UI.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PilotPointerSource.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace UiTest;

struct PilotFixture : UiFixture {
  std::shared_ptr<Tools::PilotPointerSource> pilot;

  PilotFixture() { runtime.scenes().SetActiveScene(runtime.scenes().CreateScene("Ui")); }

  void Fly(const char* routeText) {
    pilot = std::make_shared<Tools::PilotPointerSource>(Tools::Route::Parse(routeText, "r.json"), 1080, 1920, 1.0f);
    runtime.Module<InputSystem>().SetSource(pilot);
  }
  // One frame with the runner standing on the track, as a level's start looks.
  void FrameWithRunner() {
    pilot->BeforeFrame(runtime.Module<InputSystem>().frame());
    Frame();
    pilot->Observe(Engine::Vector3{0, 0, 0});
  }
};

TEST_F(PilotFixture, ThePilotPressesTheNamedButtonOnceItIsUpAndItsClickArrives) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rect = MakeImage(canvas, "ContinueButton", {200, -500}, {300, 120});
  Button& button = rect.gameObject().AddComponent<Button>();
  button.SetTargetGraphic(rect.GetComponent<Image>());
  int clicks = 0;
  button.onClick.Join([&] { ++clicks; });
  rect.gameObject().SetActive(false);  // the end window is not up yet
  Fly(R"({"steps": [{"play": {"path": [[0, 0]]}}, {"press": "ContinueButton"}, {"focus": 0}]})");

  for (int i = 0; i < 30; ++i) FrameWithRunner();
  EXPECT_TRUE(pilot->stepsLeft());
  EXPECT_EQ(clicks, 0);
  rect.gameObject().SetActive(true);
  std::vector<bool> heard;
  Engine::Application::focusChanged().Join([&](bool v) { heard.push_back(v); });
  for (int i = 0; i < 10; ++i) FrameWithRunner();

  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(pilot->stepsLeft());
  EXPECT_EQ(heard, std::vector<bool>{false}) << "the focus step follows the press";
  const Engine::ReplayFile replay = pilot->replay();
  // The level's press, its lift once the button is up, then down and up on the button's centre.
  ASSERT_GE(replay.pointer.size(), 4u);
  const Engine::Vector2 centre = rect.screenRect().center();
  const auto& down = replay.pointer[replay.pointer.size() - 2];
  const auto& up = replay.pointer.back();
  EXPECT_EQ(down.action, Engine::PointerAction::Down);
  EXPECT_EQ(up.action, Engine::PointerAction::Up);
  EXPECT_FLOAT_EQ(down.x, centre.x);
  EXPECT_FLOAT_EQ(down.y, centre.y);
  EXPECT_EQ(up.frame - down.frame, 3);
  EXPECT_EQ(replay.pointer.front().frame, 10) << "the level's first press, ten frames after the runner is seen";
  ASSERT_EQ(replay.appState.size(), 1u);
  EXPECT_EQ(replay.appState[0].frame, up.frame + 1);
}

}  // namespace
