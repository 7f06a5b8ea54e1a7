// The vibration switch of the main screen's settings panel, flipped by taps on the game's own
// designer files, outlives the program: each start below is a new runtime on the same data folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/run/GameRun.h"
#include "app/run/RunOptions.h"
#include "engine/core/Clock.h"
#include "engine/di/Container.h"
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
#include "engine/ui/Toggle.h"
#include "shared/common/VibrationController.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

// A finger the test moves: each Tap presses a point on the next frame and lifts three later.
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

Engine::GameObject* FindActive(Engine::GameObject& object, const std::string& name) {
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  for (Engine::Transform* child : object.transform().children())
    if (Engine::GameObject* found = FindActive(child->gameObject(), name)) return found;
  return nullptr;
}

// One start of the game on `folder`, run until the main screen is up and the loading scene gone.
struct Start {
  explicit Start(const fs::path& folder) {
    Engine::PersistentDataPath::SetOverride(folder);
    runtime.loop().SetSimulatedClock(std::make_shared<Engine::SimulatedClock>());
    runtime.Module<Engine::RenderSystem>().SetFramesBuilt(false);
    Engine::Screen::SetSize(540, 960);
    runtime.Module<Engine::InputSystem>().SetSource(finger);
    run = std::make_unique<App::GameRun>(runtime, kAssets, std::nullopt);
    Frames(150);
  }
  ~Start() {
    run->Finish();
    run.reset();
    Engine::PersistentDataPath::SetOverride({});
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      runtime.loop().Frame(App::kFrameTime);
      run->Poll();
    }
  }
  Engine::GameObject& Object(const std::string& name) {
    for (Engine::GameObject* root : run->scene("Ui")->GetRootGameObjects())
      if (Engine::GameObject* found = FindActive(*root, name)) return *found;
    throw std::runtime_error("no active " + name + " in the UI scene");
  }
  // Taps the middle of an object's rectangle as it is on screen now, and waits half a second.
  void TapOn(const std::string& name) {
    finger->Tap(Object(name).GetComponent<Engine::Ui::RectTransform>()->screenRect().center());
    Frames(30);
  }
  bool toggleShowsOn() { return Object("VibrationToggle").GetComponent<Engine::Ui::Toggle>()->isOn(); }
  bool vibrationEnabled() { return run->project().Resolve<QuorlinCommon::VibrationController>().IsVibrationEnabled(); }

  Engine::Runtime runtime;
  Engine::Runtime::Scope current{runtime};
  std::shared_ptr<TapSource> finger = std::make_shared<TapSource>();
  std::unique_ptr<App::GameRun> run;
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct VibrationSettingTest : ::testing::Test {
  VibrationSettingTest() { fs::create_directories(folder); }
  ~VibrationSettingTest() override { fs::remove_all(folder); }
  fs::path preferences() const { return folder / "Preferences.json"; }

  fs::path folder = fs::temp_directory_path() / ("stickstride-vibration-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(VibrationSettingTest, TheSwitchFlippedInTheSettingsPanelIsThereAfterARestart) {
  {
    Start first(folder);
    EXPECT_TRUE(first.vibrationEnabled()) << "on at the first start";
    EXPECT_TRUE(first.toggleShowsOn());
    EXPECT_FALSE(fs::exists(preferences())) << "nothing to keep before a change";

    first.TapOn("SettingsButton");  // the panel slides open
    first.TapOn("VibrationToggle");
    EXPECT_FALSE(first.vibrationEnabled());
    EXPECT_FALSE(first.toggleShowsOn());
    EXPECT_EQ(ReadText(preferences()), "{\n  \"isVibrationEnabledKey\": 0\n}") << "written at the change";
  }
  {
    Start second(folder);
    EXPECT_FALSE(second.vibrationEnabled()) << "read at start";
    EXPECT_FALSE(second.toggleShowsOn()) << "the panel shows the saved choice";
    second.TapOn("SettingsButton");
    second.TapOn("VibrationToggle");
    EXPECT_TRUE(second.vibrationEnabled());
  }
  Start third(folder);
  EXPECT_TRUE(third.vibrationEnabled());
  EXPECT_TRUE(third.toggleShowsOn());
  EXPECT_EQ(third.run->report().result, "running") << "the taps on the panel never started the level";
}

TEST_F(VibrationSettingTest, ADamagedPreferencesFileStartsTheGameWithTheSwitchOn) {
  std::ofstream(preferences(), std::ios::binary) << "{\"isVibrationEnabledKey\": 0,";  // torn
  Start start(folder);
  EXPECT_TRUE(start.vibrationEnabled());
  EXPECT_TRUE(start.toggleShowsOn());
  start.TapOn("SettingsButton");
  start.TapOn("VibrationToggle");
  EXPECT_EQ(ReadText(preferences()), "{\n  \"isVibrationEnabledKey\": 0\n}") << "replaced by the change";
}
