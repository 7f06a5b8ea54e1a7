// The rate-us prompt on the game's own designer files, headless: the example scene as a person
// uses it (level up, rate us, the stars, rate or later) and the game offering the prompt at a won
// level's continue. The store page goes to a recording opener, never the desktop's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/run/GameRun.h"
#include "app/run/RunOptions.h"
#include "engine/core/Clock.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ReplayPointerSource.h"
#include "engine/input/Screen.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/session/GameController.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "shared/rateus/ExampleRateUsView.h"
#include "shared/rateus/RateUsConfig.h"
#include "shared/rateus/RateUsPopupView.h"
#include "ui/screens/MainScreenWindowController.h"
#include "ui/screens/VictoryWindowController.h"
#include "ui/windows/WindowsController.h"

namespace {

namespace fs = std::filesystem;
using QuorlinCommon::RateUs::ExampleRateUsView;
using QuorlinCommon::RateUs::RateUsConfig;
using QuorlinCommon::RateUs::RateUsPopupView;

const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Games on the real assets, one after another on one data folder, with a recording opener.
struct RateUsFlowTest : ::testing::Test {
  RateUsFlowTest() {
    fs::remove_all(saves);
    fs::create_directories(saves);
  }
  ~RateUsFlowTest() override {
    Stop();
    fs::remove_all(saves);
  }

  // A new program start: a fresh runtime, the project context, then `scene` (null: the game).
  void Start(std::optional<std::string> scene) {
    Stop();
    runtime = std::make_unique<Engine::Runtime>();
    runtime->loop().SetSimulatedClock(std::make_shared<Engine::SimulatedClock>());
    Engine::PersistentDataPath::SetOverride(saves);
    runtime->Module<Engine::RenderSystem>().SetFramesBuilt(false);
    runtime->Module<Engine::InputSystem>().SetSource(std::make_shared<Engine::ReplayPointerSource>(Engine::ReplayFile{}));
    Engine::Screen::SetSize(540, 960);
    Engine::UrlOpener::SetBackEnd(opener);
    run = std::make_unique<App::GameRun>(*runtime, kAssets, std::nullopt, scene);
    Frames(3);
    for (int i = 0; !scene && !run->session() && i < 300; ++i) Frames(1);  // the game and UI scenes load
    if (!scene) Frames(5);  // the main screen opens
  }
  // Quits as the application does: the shutdown save writes every record.
  void Stop() {
    if (!run) return;
    run->Finish();
    run.reset();
    Engine::UrlOpener::SetBackEnd(nullptr);
    runtime.reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      runtime->loop().Frame(App::kFrameTime);
      run->Poll();
    }
  }

  Engine::Di::Container& Scene(const std::string& name) {
    Engine::Di::Container* c = run->sceneContainer(name);
    if (!c) throw std::runtime_error("no scene " + name);
    return *c;
  }
  RateUsPopupView& Popup(const std::string& scene) { return Scene(scene).Resolve<RateUsPopupView>(); }
  ExampleRateUsView& Example() { return Scene("RateUsExample").Resolve<ExampleRateUsView>(); }
  bool Shown(const std::string& scene) { return Popup(scene).gameObject().activeSelf(); }

  // Plays a level to a win as the session sees it (started, then won) and presses continue.
  void WinAndContinue() {
    run->session()->StartLevel();
    Frames(1);
    run->session()->VictoryLevel({});
    Frames(1);
    auto& windows = Scene("Ui").Resolve<UI::Windows::WindowsController>();
    ASSERT_FALSE(windows.OpenedWindows().empty());
    auto* victory = dynamic_cast<UI::Windows::VictoryWindowController*>(windows.OpenedWindows().back());
    ASSERT_NE(victory, nullptr) << "the victory window is on top";
    victory->OnContinueClicked();
    Frames(1);
  }

  static void Click(Engine::Handle<Engine::Ui::Button>& button) {
    ASSERT_TRUE(button.Get()) << "a designer reference is broken";
    button->onClick();
  }
  void TapStar(int stars) { Click(Popup("RateUsExample").starsButton.at(static_cast<std::size_t>(stars - 1))); }
  std::vector<std::string> StarPictures() {
    std::vector<std::string> names;
    for (auto& image : Popup("RateUsExample").starsImage) names.push_back(image->sprite().name);
    return names;
  }

  fs::path saves = fs::temp_directory_path() / ("stickstride-rateus-" + std::to_string(::getpid()));
  std::shared_ptr<Engine::RecordingUrlOpener> opener = std::make_shared<Engine::RecordingUrlOpener>();
  std::unique_ptr<Engine::Runtime> runtime;
  std::unique_ptr<App::GameRun> run;
};

TEST_F(RateUsFlowTest, TheExampleShowsThePromptOnlyFromTheConfiguredLevel) {
  Start("RateUsExample");
  const int minimum = Scene("RateUsExample").Resolve<RateUsConfig>().Value;
  ASSERT_GT(minimum, 0);
  for (int level = 0; level < minimum; ++level) {
    Click(Example().showRateButton);
    EXPECT_FALSE(Shown("RateUsExample")) << "at level " << level;
    Click(Example().levelUpButton);
  }
  Click(Example().showRateButton);
  EXPECT_TRUE(Shown("RateUsExample")) << "at level " << minimum;
}

TEST_F(RateUsFlowTest, FourStarsRecordTheRatingAndOpenTheStorePageFewerOrLaterOnlyClose) {
  struct Case {
    const char* name;
    int stars;  // tapped before the button; 0: none
    bool later;  // the later button instead of rate
    bool rated;
    std::vector<std::string> picturesAfter;  // the stars when the prompt is shown again
  };
  const std::string full = "star_full", empty = "star_empty";
  const std::vector<Case> cases = {
      {"five stars", 5, false, true, {}},
      {"four stars", 4, false, true, {}},
      {"three stars", 3, false, false, {full, full, full, empty, empty}},
      {"rate without a star", 0, false, false, {empty, empty, empty, empty, empty}},
      {"four stars, then later", 4, true, false, {full, full, full, full, empty}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(saves);
    fs::create_directories(saves);
    opener = std::make_shared<Engine::RecordingUrlOpener>();
    Start("RateUsExample");
    const std::string store = Scene("RateUsExample").Resolve<RateUsConfig>().RateUrl;
    while (!Shown("RateUsExample")) {
      Click(Example().levelUpButton);
      Click(Example().showRateButton);
    }
    if (c.stars > 0) TapStar(c.stars);
    Click(c.later ? Popup("RateUsExample").laterButton : Popup("RateUsExample").rateButton);
    Frames(1);
    EXPECT_FALSE(Shown("RateUsExample")) << "every answer closes the prompt";
    EXPECT_EQ(opener->Opened(), c.rated ? std::vector<std::string>{store} : std::vector<std::string>{});
    EXPECT_EQ(Example().ratedText->text(), c.rated ? "Rated - thank you!" : "Not rated yet");
    Click(Example().showRateButton);
    EXPECT_EQ(Shown("RateUsExample"), !c.rated) << "asked again";
    if (!c.rated) {
      EXPECT_EQ(StarPictures(), c.picturesAfter) << "showing again keeps the stars tapped before";
    }
    Stop();
    const std::string file = ReadText(saves / "Saves" / "RateUsData.sav");
    EXPECT_NE(file.find(c.rated ? "\"wasRated\": true" : "\"wasRated\": false"), std::string::npos) << file;
  }
}

TEST_F(RateUsFlowTest, OnceRatedNoLaterStartShowsThePrompt) {
  Start("RateUsExample");
  while (!Shown("RateUsExample")) {
    Click(Example().levelUpButton);
    Click(Example().showRateButton);
  }
  TapStar(4);
  Click(Popup("RateUsExample").rateButton);
  Stop();
  ASSERT_EQ(opener->Opened().size(), 1u);

  for (int start = 0; start < 2; ++start) {
    Start("RateUsExample");
    Click(Example().levelUpButton);
    Click(Example().showRateButton);
    Frames(1);
    EXPECT_FALSE(Shown("RateUsExample")) << "start " << start;
  }
  // The game's own prompt reads the same record: a won level's continue offers nothing either.
  Start(std::nullopt);
  auto& progress = run->project().Resolve<Game::Saves::Coins::LevelProgressDataDecorator>();
  progress.AddLevelNumber(5);
  WinAndContinue();
  EXPECT_FALSE(Shown("Ui"));
  EXPECT_EQ(opener->Opened().size(), 1u);
}

// The game offers the prompt at the victory window's continue once the saved level number has
// reached the designers' minimum; below it, and at a restart, nothing shows.
TEST_F(RateUsFlowTest, TheGameOffersThePromptAtAWonLevelsContinueOnceTheSavedLevelReachesTheMinimum) {
  Start(std::nullopt);
  ASSERT_NE(run->session(), nullptr);
  const int minimum = Scene("Ui").Resolve<RateUsConfig>().Value;
  auto& progress = run->project().Resolve<Game::Saves::Coins::LevelProgressDataDecorator>();
  auto& windows = Scene("Ui").Resolve<UI::Windows::WindowsController>();
  int continues = 0;
  while (progress.LevelNumber() < minimum) {
    EXPECT_FALSE(Shown("Ui")) << "at level " << progress.LevelNumber();
    WinAndContinue();
    ++continues;
  }
  EXPECT_EQ(continues, minimum);
  EXPECT_TRUE(Shown("Ui")) << "the continue that reached level " << minimum;
  EXPECT_NE(dynamic_cast<UI::Windows::MainScreenWindowController*>(windows.OpenedWindows().back()), nullptr)
      << "the prompt lies over the main screen, which is open under it";

  // Later: the next continue offers it again, and four stars record the rating for good.
  Click(Popup("Ui").laterButton);
  EXPECT_FALSE(Shown("Ui"));
  WinAndContinue();
  ASSERT_TRUE(Shown("Ui"));
  Click(Popup("Ui").starsButton.at(3));
  Click(Popup("Ui").rateButton);
  EXPECT_EQ(opener->Opened(), std::vector<std::string>{Scene("Ui").Resolve<RateUsConfig>().RateUrl});
  WinAndContinue();
  EXPECT_FALSE(Shown("Ui"));
}

// The game's popup costs nothing until it is first offered: then it is built in its place in
// the UI scene, the last child of the canvas, so it lies over every window.
TEST_F(RateUsFlowTest, TheGamesPopupIsBuiltInItsPlaceWhenFirstOffered) {
  Start(std::nullopt);
  Engine::Di::Container& ui = Scene("Ui");
  const int minimum = ui.Resolve<RateUsConfig>().Value;
  auto& progress = run->project().Resolve<Game::Saves::Coins::LevelProgressDataDecorator>();
  while (progress.LevelNumber() < minimum) {
    EXPECT_EQ(ui.FindMade<RateUsPopupView>(), nullptr) << "built before it was offered, at level " << progress.LevelNumber();
    WinAndContinue();
  }
  RateUsPopupView* popup = ui.FindMade<RateUsPopupView>();
  ASSERT_NE(popup, nullptr) << "offered at level " << minimum;
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());
  Engine::Transform* slot = popup->transform().parent();
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->gameObject().name(), "RateUsPopupSlot");
  ASSERT_NE(slot->parent(), nullptr);
  EXPECT_EQ(slot->parent()->gameObject().name(), "Canvas");
  EXPECT_EQ(slot->parent()->children().back(), slot) << "over everything else on the canvas";
}

}  // namespace
