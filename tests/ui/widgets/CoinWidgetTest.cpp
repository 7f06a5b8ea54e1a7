// The flying coin: from a pickup's screen point to the HUD's counter, paid on arrival.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/CountingHaptics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenTimeline.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiFixture.h"
#include "game/track/CoinObject.h"
#include "game/track/LevelReward.h"
#include "shared/common/CameraLinker.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/UserProfileInstaller.h"
#include "shared/save/SaveSystemInstaller.h"
#include "shared/save/SaveTestSupport.h"
#include "ui/widgets/CoinWidgetController.h"
#include "ui/widgets/CoinWidgetLinker.h"
#include "ui/widgets/CoinWidgetProvider.h"
#include "ui/widgets/CoinWidgetSettings.h"
#include "ui/widgets/FloatingTextGenerator.h"

using namespace UiTest;
using UI::Widgets::CoinWidgetController;
using UI::Widgets::CoinWidgetLinker;
using UI::Widgets::CoinWidgetProvider;
using UI::Widgets::CoinWidgetSettings;

namespace {

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The UI scene's coin widget over a portrait canvas: icons fly into `container` (the whole
// screen) toward `counter`, a rectangle at the top right, in one second of game time.
class CoinWidgetTest : public UiFixture {
 protected:
  CoinWidgetTest() {
    Engine::RegisterEngineComponents(components_);
    Engine::Ui::RegisterUiComponents(components_);
    files_->Set("templates/CoinIcon.json", R"({"components": [{"type": "RectTransform", "fields": {"sizeDelta": [80, 80]}}]})");
    settings_.CoinWidgetPrefab =
        Engine::AssetRef<const Engine::TemplateDef>("CoinIcon", store_.LoadTemplate("CoinIcon"));
    settings_.Duration = 1.0f;

    Canvas& canvas = MakeCanvas();
    container_ = &MakeRect(canvas, "Coins", {0, 0}, {0, 0}, {0, 0}, {1, 1});
    counter_ = &MakeRect(canvas, "Counter", {-100, -100}, {120, 120}, {1, 1}, {1, 1});
    linker_ = &canvas.gameObject().AddComponent<CoinWidgetLinker>();
    linker_->container = container_;
    linker_->targetRect = counter_;

    tweens_.SetDefaultEase(Engine::Ease::Linear);  // positions read as fractions of the way
    container.Bind<CoinWidgetProvider>().AsSingle();
    container.Bind<CoinWidgetSettings>().FromInstance(settings_);
    container.Bind<CoinWidgetLinker>().FromInstance(*linker_);
    container.BindInterfacesAndSelfTo<CoinWidgetController>().AsSingle();
    container.Start();
  }

  CoinWidgetProvider& provider() { return container.Resolve<CoinWidgetProvider>(); }
  std::vector<Engine::Transform*> Icons() const { return container_->transform().children(); }
  Engine::Vector3 CounterPosition() {
    counter_->UpdateLayout();
    return counter_->transform().position();
  }
  // Frames of 1/60 s until game time reaches `seconds`.
  void RunUntil(double seconds) {
    while (Engine::Time::Mutable().time + 1e-9 < seconds) Frame();
  }

  Engine::ComponentRegistry components_;
  std::shared_ptr<Engine::MemoryAssetFiles> files_ = std::make_shared<Engine::MemoryAssetFiles>();
  Engine::ResourceStore store_{components_, files_};
  Engine::TweenTimeline& tweens_ = runtime.Module<Engine::TweenTimeline>();
  CoinWidgetSettings settings_;
  RectTransform* container_ = nullptr;
  RectTransform* counter_ = nullptr;
  CoinWidgetLinker* linker_ = nullptr;
  Engine::Di::Container container;
};

}  // namespace

TEST_F(CoinWidgetTest, CoinsTakenInOneFrameEachFlyToTheCounterAndEachCallbackRunsOnceOnArrival) {
  const Engine::Vector3 from[] = {{200, 400, 0}, {540, 900, 0}, {800, 300, 0}};
  std::vector<int> arrivals(3, 0);
  std::vector<float> arrivedAt(3, -1.0f);
  for (int i = 0; i < 3; ++i)
    provider().SpawnAndMove(from[i], [&, i] {
      ++arrivals[i];
      arrivedAt[i] = Engine::Time::time();
    });

  // Three icons, each where its coin is on screen, at full size.
  std::vector<Engine::Transform*> icons = Icons();
  ASSERT_EQ(icons.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    ExpectNear(icons[i]->position(), from[i]);
    EXPECT_EQ(icons[i]->localScale(), Engine::Vector3::one);
  }

  // Halfway: each is half way along its own path and half its size; nothing paid yet.
  const Engine::Vector3 counter = CounterPosition();
  RunUntil(0.5);
  for (int i = 0; i < 3; ++i) {
    ExpectNear(icons[i]->position(), Engine::Vector3::Lerp(from[i], counter, 0.5f), 1.0f);
    EXPECT_NEAR(icons[i]->localScale().x, 0.5f, 0.02f);
  }
  EXPECT_EQ(arrivals, (std::vector<int>{0, 0, 0}));

  // On arrival every callback runs once, and the icons are gone by the end of that frame.
  RunUntil(1.0);
  Frame();
  EXPECT_EQ(arrivals, (std::vector<int>{1, 1, 1}));
  for (float t : arrivedAt) EXPECT_NEAR(t, 1.0f, 0.02f);
  EXPECT_TRUE(Icons().empty());
  RunUntil(3.0);
  EXPECT_EQ(arrivals, (std::vector<int>{1, 1, 1}));
}

TEST_F(CoinWidgetTest, TheShrinkFollowsTheDesignersCurveWhileTheMoveKeepsTheDefaultEase) {
  // Fully shrunk at half time, then nothing left to shrink.
  settings_.ScaleCurve = Engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {0.5f, 1.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  tweens_.SetDefaultEase(Engine::Ease::InQuad);
  const Engine::Vector3 from{540, 900, 0};
  provider().SpawnAndMove(from, nullptr);  // no callback: the icon still flies and goes
  Engine::Transform& icon = *Icons().at(0);
  RunUntil(0.25);
  EXPECT_NEAR(icon.localScale().x, 0.5f, 0.03f);
  ExpectNear(icon.position(), Engine::Vector3::Lerp(from, CounterPosition(), 0.0625f), 3.0f);  // 0.25²
  RunUntil(0.5);
  EXPECT_NEAR(icon.localScale().x, 0.0f, 0.03f);
  RunUntil(1.1);
  EXPECT_TRUE(Icons().empty());
}

TEST_F(CoinWidgetTest, AnIconThatCannotArriveNeverRunsItsCallback) {
  int paid = 0;
  // Its scene's UI goes while the icon flies.
  provider().SpawnAndMove({540, 900, 0}, [&] { ++paid; });
  RunUntil(0.5);
  Engine::Destroy(&container_->gameObject());
  RunUntil(2.0);
  EXPECT_EQ(paid, 0);

  // Without the widget joined (its context disposed), a pickup reaches only the do-nothing entry.
  container.Resolve<CoinWidgetController>().Dispose();
  provider().SpawnAndMove({540, 900, 0}, [&] { ++paid; });
  RunUntil(4.0);
  EXPECT_EQ(paid, 0);
}

// A real coin of the track, picked up just before its level is torn down and built again: the
// icon still arrives, the wallet is paid, and the callback leaves the new level alone.
TEST_F(CoinWidgetTest, ACoinInFlightWhenItsLevelIsRebuiltIsStillPaidAndTouchesNothingOfTheNewLevel) {
  SaveTestSupport::TempFolder saves;
  Engine::PersistentDataPath::SetOverride(saves.Path());
  Engine::Haptics::SetBackEnd(std::make_shared<Engine::CountingHaptics>());
  UI::Widgets::FloatingTextSettings texts;  // no template: the "+1" is only logged
  Game::Settings::LevelReward levelReward{{"coins", 0}, 1};
  Engine::GameObject& eye = Engine::GameObject::Create("Camera");
  eye.transform().SetPosition({0, 5, -10});
  auto& linker = eye.AddComponent<Common::CameraLinker>();
  linker.Camera = &eye.AddComponent<Engine::Camera>();

  Engine::Di::Container game(&container);  // the game scene under the UI's container, for brevity
  game.Install<QuorlinCommon::SaveSystem::SaveSystemInstaller>();
  game.Install<QuorlinCommon::UserProfile::UserProfileInstaller>();
  game.Bind<Game::Settings::LevelReward>().FromInstance(levelReward);
  game.Bind<UI::Widgets::FloatingTextSettings>().FromInstance(texts);
  game.Bind<UI::Widgets::FloatingTextGenerator>().AsSingle();
  game.Bind<Common::CameraLinker>().FromInstance(linker);
  game.Start();
  auto& wallet = game.Resolve<QuorlinCommon::UserProfile::BaseUserProfileModel>();

  // A level: a root object holding one coin worth 3, injected as the level generator does.
  auto buildLevel = [&](const char* name) -> Engine::GameObject& {
    Engine::GameObject& level = Engine::GameObject::Create(name);
    Engine::GameObject& coinObject = Engine::GameObject::Create("Coin");
    coinObject.transform().SetParent(&level.transform(), false);
    auto& coin = coinObject.AddComponent<Game::Level::Objects::CoinObject>();
    coin.reward = 3.0f;
    game.Inject(coin);
    return level;
  };
  auto coinOf = [](Engine::GameObject& level) {
    return level.GetComponentInChildren<Game::Level::Objects::CoinObject>();
  };
  Engine::GameObject& runner = Engine::GameObject::Create("Runner");
  auto& body = runner.AddComponent<Engine::BoxCollider>();

  Engine::GameObject& firstLevel = buildLevel("Level 1");
  coinOf(firstLevel)->OnTriggerEnter(body);
  ASSERT_EQ(Icons().size(), 1u);
  RunUntil(0.4);
  Engine::Destroy(&firstLevel);  // a restart: the old level goes, the same level is built again
  Frame();
  Engine::GameObject& secondLevel = buildLevel("Level 1 again");
  Engine::Handle<Engine::GameObject> secondCoin(coinOf(secondLevel)->gameObject());
  EXPECT_EQ(wallet.GetCurrencyCount("coins"), 0.0);

  RunUntil(1.1);
  EXPECT_EQ(wallet.GetCurrencyCount("coins"), 3.0);  // the wallet outlives the level
  RunUntil(3.0);
  EXPECT_TRUE(secondCoin);  // the old coin's removal did not reach the new level's coin
  EXPECT_EQ(wallet.GetCurrencyCount("coins"), 3.0);
}
