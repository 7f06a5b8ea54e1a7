// Focus, pause and shutdown as the application controller turns them into saves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lifecycle/AppController.h"
#include "app/lifecycle/AppEventsBroadcaster.h"
#include "engine/core/Application.h"
#include "engine/di/Container.h"
#include "engine/platform/PosixFileSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/session/IGameAnalytics.h"
#include "shared/save/DataContainer.h"
#include "shared/save/SaveTestSupport.h"
#include "shared/save/TestRecords.h"

using Core::Lifecycle::AppController;
using Core::Lifecycle::AppEventsBroadcaster;
using QuorlinCommon::SaveSystem::DataContainer;

namespace {

// The real file layer, counting the files it puts in place: one per record and save.
class CountingFileSystem final : public Engine::IFileSystem {
 public:
  int renames = 0;

  bool Exists(const std::filesystem::path& p) override { return real_.Exists(p); }
  Engine::FileKind KindOf(const std::filesystem::path& p) override { return real_.KindOf(p); }
  Engine::FileResult CreateDirectories(const std::filesystem::path& p) override { return real_.CreateDirectories(p); }
  Engine::FileResult ReadFile(const std::filesystem::path& p, std::string& contents, std::size_t maxBytes) override {
    return real_.ReadFile(p, contents, maxBytes);
  }
  Engine::FileResult ListDirectory(const std::filesystem::path& p, std::vector<std::string>& names) override {
    return real_.ListDirectory(p, names);
  }
  Engine::FileResult CreateTemporary(const std::filesystem::path& directory, const std::string& prefix,
                                     Engine::FileHandle& handle, std::filesystem::path& created) override {
    return real_.CreateTemporary(directory, prefix, handle, created);
  }
  Engine::FileResult Write(Engine::FileHandle h, std::string_view data) override { return real_.Write(h, data); }
  Engine::FileResult Flush(Engine::FileHandle h) override { return real_.Flush(h); }
  Engine::FileResult Close(Engine::FileHandle h) override { return real_.Close(h); }
  Engine::FileResult Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    ++renames;
    return real_.Rename(from, to);
  }
  Engine::FileResult SyncDirectory(const std::filesystem::path& p) override { return real_.SyncDirectory(p); }
  Engine::FileResult Remove(const std::filesystem::path& p) override { return real_.Remove(p); }

 private:
  Engine::PosixFileSystem real_;
};

struct RecordingAnalytics final : Analytics::IGameAnalytics {
  std::vector<std::string> calls;
  void Init() override { calls.push_back("Init"); }
  void TrackInstall() override { calls.push_back("TrackInstall"); }
};

// The project context's part of it: the broadcaster on its own object, one saved record, and the
// application controller, eager, started as the project context starts it. A save leaves a file
// that already holds the record alone, so each step changes the record first (Change) to make
// every save put a file in place.
struct AppControllerTest : ::testing::Test {
  AppControllerTest() {
    saves.RegisterSaveable(std::make_shared<SaveTests::AllKindsData>());
    files->renames = 0;  // registering wrote the record's first file
    broadcaster = &Engine::GameObject::Create("AppEventsBroadcaster").AddComponent<AppEventsBroadcaster>();
    container.Bind<AppEventsBroadcaster>().FromInstance(*broadcaster);
    container.Bind<DataContainer>().FromInstance(saves);
    container.Bind<Analytics::IGameAnalytics>().FromInstance(analytics);
    container.BindInterfacesAndSelfTo<AppController>().AsSingle().NonLazy();
    container.Start();
  }

  void Change() { ++saves.GetData<SaveTests::AllKindsData>().Count; }

  Engine::Runtime runtime;
  SaveTestSupport::TempFolder folder;
  std::shared_ptr<CountingFileSystem> files = std::make_shared<CountingFileSystem>();
  DataContainer saves{files, folder.Path()};
  RecordingAnalytics analytics;
  AppEventsBroadcaster* broadcaster = nullptr;
  Engine::Di::Container container;
};

}  // namespace

TEST_F(AppControllerTest, StartsAnalyticsThenTheInstallReportAndSavesOnlyWhenTheFocusGoes) {
  EXPECT_EQ(analytics.calls, (std::vector<std::string>{"Init", "TrackInstall"}));
  EXPECT_EQ(files->renames, 0);

  // Another app comes to the front, then the game again: one save, on the way out.
  Change();
  Engine::Application::NotifyFocus(false);
  EXPECT_EQ(files->renames, 1);
  Change();
  Engine::Application::NotifyFocus(true);
  EXPECT_EQ(files->renames, 1);
  // A pause alone saves nothing (the loss of focus that comes with it does).
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyPause(false);
  EXPECT_EQ(files->renames, 1);
  Engine::Application::NotifyFocus(false);
  EXPECT_EQ(files->renames, 2);
}

TEST_F(AppControllerTest, ShutdownSavesOnceAndLeavesTheFocusList) {
  Change();
  container.Dispose();
  EXPECT_EQ(files->renames, 1);
  Change();
  Engine::Application::NotifyFocus(false);  // the broadcaster still hears it; the controller has left
  EXPECT_EQ(files->renames, 1);
  EXPECT_EQ(broadcaster->ApplicationFocus.Count(), 1u);  // only the do-nothing entry
}

TEST(AppEventsBroadcaster, RaisesTheApplicationsCallbacksAndOutlivesSceneChanges) {
  Engine::Runtime runtime;
  runtime.scenes().SetSceneSource([](const std::string&, Engine::Scene&) { return true; });
  runtime.scenes().LoadScene("Splash");
  auto& broadcaster = Engine::GameObject::Create("Broadcaster").AddComponent<AppEventsBroadcaster>();
  std::vector<std::string> heard;
  broadcaster.ApplicationFocus.Join([&](bool focus) { heard.push_back(focus ? "focus" : "no focus"); });
  broadcaster.ApplicationPause.Join([&](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });

  runtime.scenes().LoadScene("Loading");  // replaces the splash scene
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyFocus(false);
  Engine::Application::NotifyFocus(true);
  Engine::Application::NotifyPause(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"paused", "no focus", "focus", "resumed"}));
  EXPECT_EQ(broadcaster.gameObject().scene()->name(), "DontDestroyOnLoad");

  // Gone, it no longer listens to the application.
  Engine::Destroy(&broadcaster.gameObject());
  runtime.loop().Frame(1.0 / 60.0);
  EXPECT_EQ(Engine::Application::focusChanged().Count(), 0u);
  EXPECT_EQ(Engine::Application::pauseChanged().Count(), 0u);
}
