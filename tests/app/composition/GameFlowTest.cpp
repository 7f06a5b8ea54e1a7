// The whole flow on the game's own designer files, headless: splash, loading, the game and UI
// scenes with the main screen, a press that starts the level, and the windows at its end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "app/run/GameRun.h"
#include "app/run/RunOptions.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ReplayPointerSource.h"
#include "engine/input/Screen.h"
#include "engine/net/ServiceAddresses.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/session/GameController.h"
#include "game/session/LevelProgressDataDecorator.h"
#include "services/analytics/AmplitudeAnalyticsNetwork.h"
#include "services/analytics/AppMetricaAnalyticsNetwork.h"
#include "services/analytics/AppsFlyerAnalyticsNetwork.h"
#include "services/analytics/FacebookAnalyticsNetwork.h"
#include "services/analytics/FirebaseAnalyticsNetwork.h"
#include "services/analytics/FirebaseService.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/IAnalyticsNetwork.h"
#include "services/remote_config/GameRemoteConfig.h"
#include "services/remote_config/IFirebaseReadiness.h"
#include "services/remote_config/RemoteConfigService.h"
#include "services/remote_config/RemoteConfigSettings.h"
#include "shared/quest/AchievementItemMemoryPool.h"
#include "shared/quest/AchievementsWindow.h"
#include "shared/quest/DailyQuestItemMemoryPool.h"
#include "shared/quest/DailyQuestWindow.h"
#include "shared/quest/IAchievementsService.h"
#include "shared/quest/IDailyQuestService.h"
#include "shared/quest/QuestNotificationView.h"
#include "ui/screens/GameScreenWindowController.h"
#include "ui/screens/LoseWindowController.h"
#include "ui/screens/MainScreenWindowController.h"
#include "ui/screens/VictoryWindowController.h"
#include "ui/widgets/CoinWidgetProvider.h"
#include "ui/windows/ShowWindowCommandProvider.h"
#include "ui/windows/WindowsController.h"

namespace {

namespace fs = std::filesystem;
using namespace UI::Windows;

const fs::path kAssets = fs::path(STICKSTRIDE_SOURCE_DIR) / "assets";

// A game on the real assets with a fresh data folder and a scripted pointer.
struct GameFlowTest : ::testing::Test {
  GameFlowTest() {
    fs::create_directories(saves);
    Engine::PersistentDataPath::SetOverride(saves);
    runtime.loop().SetSimulatedClock(std::make_shared<Engine::SimulatedClock>());
    runtime.Module<Engine::RenderSystem>().SetFramesBuilt(false);
    Engine::Screen::SetSize(540, 960);
  }
  ~GameFlowTest() override {
    run.reset();
    Engine::PersistentDataPath::SetOverride({});
    fs::remove_all(saves);
  }

  // Starts the run; `presses` are frames at which the middle of the screen is tapped.
  void Start(const std::vector<long>& presses = {}) {
    Engine::ReplayFile script;
    for (long frame : presses) {
      script.pointer.push_back({frame, Engine::PointerAction::Down, 270, 480});
      script.pointer.push_back({frame + 3, Engine::PointerAction::Up, 270, 480});
    }
    runtime.Module<Engine::InputSystem>().SetSource(std::make_shared<Engine::ReplayPointerSource>(script));
    run = std::make_unique<App::GameRun>(runtime, kAssets, std::nullopt);
    run->OnSessionReady.Join([this](Game::Level::GameController&) { readyAt = Engine::Time::time(); });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      runtime.loop().Frame(App::kFrameTime);
      run->Poll();
      scenesSeen.push_back(Names());
    }
  }
  std::string Names() const {
    std::string names;
    for (const char* name : {"Splash", "Loading", "Game", "Ui"})
      if (run->scene(name)) names += std::string(names.empty() ? "" : "+") + name;
    return names;
  }
  Engine::Di::Container& Ui() { return *run->sceneContainer("Ui"); }
  WindowsController& Windows() { return Ui().Resolve<WindowsController>(); }
  template <typename T>
  bool OnTop() {
    const auto& stack = Windows().OpenedWindows();
    return stack.size() == 1 && dynamic_cast<T*>(stack.back()) != nullptr;
  }

  fs::path saves = fs::temp_directory_path() / ("stickstride-flow-" + std::to_string(::getpid()));
  Engine::Runtime runtime;
  Engine::Runtime::Scope current{runtime};
  std::unique_ptr<App::GameRun> run;
  std::vector<std::string> scenesSeen;
  double readyAt = -1.0;
};

TEST_F(GameFlowTest, SplashThenLoadingThenGameAndUiWithTheMainScreenOpen) {
  Start();
  EXPECT_EQ(Names(), "Splash");
  EXPECT_EQ(run->session(), nullptr);
  // An empty save folder: every record got its file with defaults while the project composed.
  for (const char* record : {"LevelProgressData.sav", "UserData.sav", "UserInventory.sav"})
    EXPECT_TRUE(fs::is_regular_file(saves / "Saves" / record)) << record;

  Frames(300);
  std::vector<std::string> steps;
  for (const std::string& s : scenesSeen)
    if (steps.empty() || steps.back() != s) steps.push_back(s);
  EXPECT_EQ(steps, (std::vector<std::string>{"Loading", "Loading+Game+Ui", "Game+Ui"}));
  ASSERT_NE(run->session(), nullptr);
  EXPECT_GT(readyAt, 0.0);
  EXPECT_TRUE(OnTop<MainScreenWindowController>());
  EXPECT_FALSE(run->ended());

  // Without a press the level waits: still the main screen five seconds on.
  Frames(300);
  EXPECT_TRUE(OnTop<MainScreenWindowController>());
  EXPECT_EQ(run->report().result, "running");
}

TEST_F(GameFlowTest, EveryScreenResolvesAndTheCoinWidgetProviderIsSharedByBothScenes) {
  Start();
  Frames(200);
  ASSERT_EQ(Names(), "Game+Ui");
  auto& show = Ui().Resolve<ShowWindowCommandProvider>();
  EXPECT_NO_THROW(show.Create()->Execute<GameScreenWindowController>());
  EXPECT_NO_THROW(show.Create()->Execute<VictoryWindowController>());
  EXPECT_NO_THROW(show.Create()->Execute<LoseWindowController>());
  EXPECT_NO_THROW(show.Create()->Execute<MainScreenWindowController>());
  EXPECT_EQ(Windows().OpenedWindows().size(), 5u);
  EXPECT_EQ(&run->sceneContainer("Game")->Resolve<UI::Widgets::CoinWidgetProvider>(),
            &Ui().Resolve<UI::Widgets::CoinWidgetProvider>());
}

// The quest windows and the banner are built where their slots stand when first used, and the
// row pools make rows only as a window asks for them: a run that never opens them pays nothing.
TEST_F(GameFlowTest, QuestWindowsAreBuiltInTheirSlotsWhenFirstShownWithOnlyTheRowsTheyShow) {
  using namespace QuorlinCommon::Quest;
  Start();
  Frames(200);
  ASSERT_EQ(Names(), "Game+Ui");
  Engine::Di::Container& ui = Ui();
  EXPECT_EQ(ui.FindMade<DailyQuestWindow>(), nullptr);
  EXPECT_EQ(ui.FindMade<AchievementsWindow>(), nullptr);
  EXPECT_EQ(ui.FindMade<QuestNotificationView>(), nullptr);
  EXPECT_EQ(ui.FindMade<DailyQuestItemMemoryPool>(), nullptr);
  EXPECT_EQ(ui.FindMade<AchievementItemMemoryPool>(), nullptr);

  const auto slotOf = [](Engine::Component& view) {
    Engine::Transform* slot = view.transform().parent();
    return slot ? slot->gameObject().name() : std::string("(none)");
  };
  ui.Resolve<IDailyQuestService>().ShowWindow();
  DailyQuestWindow* daily = ui.FindMade<DailyQuestWindow>();
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(slotOf(*daily), "DailyQuestWindowSlot");
  EXPECT_TRUE(daily->IsOpened());
  EXPECT_FALSE(daily->ListItems().empty()) << "the first set was drawn on the first frame";
  EXPECT_EQ(ui.Resolve<DailyQuestItemMemoryPool>().NumTotal(), daily->ListItems().size());
  EXPECT_EQ(ui.FindMade<AchievementsWindow>(), nullptr) << "the other window waits for its own first show";

  ui.Resolve<IAchievementsService>().ShowWindow();
  AchievementsWindow* achievements = ui.FindMade<AchievementsWindow>();
  ASSERT_NE(achievements, nullptr);
  EXPECT_EQ(slotOf(*achievements), "AchievementsWindowSlot");
  EXPECT_FALSE(achievements->ListItems().empty());
  EXPECT_EQ(ui.Resolve<AchievementItemMemoryPool>().NumTotal(), achievements->ListItems().size());
  EXPECT_EQ(ui.FindMade<QuestNotificationView>(), nullptr) << "no task was completed";
}

TEST_F(GameFlowTest, APressOnThePlayFieldStartsTheLevelAndTheEndWindowsMoveTheSessionOn) {
  Start({240});
  Frames(250);
  ASSERT_NE(run->session(), nullptr);
  EXPECT_TRUE(OnTop<GameScreenWindowController>());
  int starts = 0;
  for (const auto& e : run->report().events()) starts += e["event"] == "OnStartLevel";
  EXPECT_EQ(starts, 1);

  // A loss opens the lose window; restart rebuilds the same level under the main screen.
  auto& session = *run->session();
  auto& progress = run->project().Resolve<Game::Saves::Coins::LevelProgressDataDecorator>();
  session.LoseLevel({});
  EXPECT_TRUE(OnTop<LoseWindowController>());
  dynamic_cast<LoseWindowController*>(Windows().OpenedWindows().back())->OnRestartButtonListener();
  EXPECT_TRUE(OnTop<MainScreenWindowController>());
  EXPECT_EQ(progress.LevelNumber(), 0);

  // A victory opens the victory window; continue moves the saved level on, back on the main screen.
  session.VictoryLevel({});
  EXPECT_TRUE(OnTop<VictoryWindowController>());
  dynamic_cast<VictoryWindowController*>(Windows().OpenedWindows().back())->OnContinueClicked();
  EXPECT_TRUE(OnTop<MainScreenWindowController>());
  EXPECT_EQ(progress.LevelNumber(), 1);
  EXPECT_EQ(session.levelIndex(), 1);
  Frames(1);
  EXPECT_EQ(run->report().level, 1);
  EXPECT_FALSE(run->ended());

  // The shutdown save comes with the end of the project context.
  run->Finish();
  EXPECT_FALSE(run->lastSaveFailed());
}

}  // namespace

// The project makes the remote configuration as it composes, from the designers' values, and
// fetches from the address the command line gives; the next start begins with what it fetched.
TEST_F(GameFlowTest, TheProjectHoldsTheFiveNetworksInOrderEachBufferingOneWithItsOwnBuffer) {
  Start();
  auto networks = run->project().ResolveAll<Analytics::IAnalyticsNetwork>();
  ASSERT_EQ(networks.size(), 5u);
  EXPECT_TRUE(dynamic_cast<Analytics::AmplitudeAnalyticsNetwork*>(networks[0].get()));
  EXPECT_TRUE(dynamic_cast<Analytics::AppMetricaAnalyticsNetwork*>(networks[1].get()));
  EXPECT_TRUE(dynamic_cast<Analytics::AppsFlyerAnalyticsNetwork*>(networks[2].get()));
  auto* facebook = dynamic_cast<Analytics::FacebookAnalyticsNetwork*>(networks[3].get());
  auto* firebase = dynamic_cast<Analytics::FirebaseAnalyticsNetwork*>(networks[4].get());
  ASSERT_TRUE(facebook && firebase);
  EXPECT_NE(&facebook->Buffer(), &firebase->Buffer());
  // The session's analytics is the real one, and the remote configuration waits on the one
  // readiness service, made at start.
  EXPECT_EQ(&run->project().Resolve<Analytics::IGameAnalytics>(),
            static_cast<Analytics::IGameAnalytics*>(&run->project().Resolve<Analytics::GameAnalytics>()));
  EXPECT_EQ(&run->project().Resolve<RemoteConfig::IFirebaseReadiness>(),
            static_cast<RemoteConfig::IFirebaseReadiness*>(&run->project().Resolve<Analytics::FirebaseService>()));
  Frames(60);
  EXPECT_TRUE(run->project().Resolve<Analytics::FirebaseService>().IsFirebaseInitialized()) << "ready after 0.5 s";
}

TEST_F(GameFlowTest, TheRemoteConfigurationStartsFromTheDesignersValuesAndKeepsWhatItFetches) {
  Start();
  {
    auto& config = run->project().Resolve<RemoteConfig::GameRemoteConfig>();
    EXPECT_EQ(config.interTimeoutAfterInter, 30);
    EXPECT_TRUE(config.InterPlacements().HasPlacement("main_screen"));
    EXPECT_EQ(config.requeryAttemptsCount, 3);
    EXPECT_EQ(run->project().Resolve<RemoteConfig::RemoteConfigService>().serverUrl(), "") << "no server is set";
  }
  Frames(200);  // the game and UI scenes are in before the quit
  run->Finish();  // shuts down as a quit does, the scenes with it
  run.reset();

  fs::create_directories(saves / "served");
  std::ofstream(saves / "served" / "values.json") << R"({"ad_inter_timeout": "90"})";
  DevTools::DevServerOptions serving;
  serving.remoteConfigFile = saves / "served" / "values.json";
  DevTools::DevServer server(serving);
  server.Start();
  Engine::ServiceAddresses::SetOverride(RemoteConfig::RemoteConfigSettings::SERVICE, server.Url("/remote-config"));
  Start();
  auto* config = &run->project().Resolve<RemoteConfig::GameRemoteConfig>();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (config->interTimeoutAfterInter != 90 && std::chrono::steady_clock::now() < until) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(config->interTimeoutAfterInter, 90);
  Frames(200);
  run->Finish();  // shuts down as a quit does, the scenes with it
  run.reset();
  server.Stop();

  Engine::ServiceAddresses::SetOverride(RemoteConfig::RemoteConfigSettings::SERVICE, "");
  Start();
  EXPECT_EQ(run->project().Resolve<RemoteConfig::GameRemoteConfig>().interTimeoutAfterInter, 90)
      << "applied as the project composed, before any frame";
}
