// Coins on the track pay when their flying icon reaches the counter; loose coins buzz when pushed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/Instantiate.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/input/Screen.h"
#include "engine/di/Container.h"
#include "engine/physics/PhysicsTestContext.h"
#include "engine/platform/CountingHaptics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TextMesh.h"
#include "shared/common/CameraLinker.h"
#include "game/track/CoinObject.h"
#include "game/track/LevelReward.h"
#include "game/track/PhysicsCoinObject.h"
#include "game/track/TrackComponents.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/UserProfileInstaller.h"
#include "shared/save/SaveSystemInstaller.h"
#include "shared/save/SaveTestSupport.h"
#include "ui/widgets/CoinWidgetProvider.h"
#include "ui/widgets/FloatingTextGenerator.h"
#include "ui/widgets/FloatingTextView.h"
#include "ui/widgets/WidgetComponents.h"

using namespace Engine;
using namespace Engine::Testing;
using Game::Level::Objects::CoinObject;
using Game::Level::Objects::PhysicsCoinObject;
using QuorlinCommon::UserProfile::BaseUserProfileModel;

namespace {

// The tests rely on these numbers: the reward of 2.5 gives the text "+2.5" and the payment, and
// yOffsetFT places the text one unit above the coin.
const char* kCoin = R"({
  "components": [
    {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [0.6, 0.6, 0.2]}},
    {"type": "Animator", "fields": {"controller": "Coin"}},
    {"type": "CoinObject", "fields": {"selfCollider": "", "yOffsetFT": 1, "reward": 2.5, "animator": ""}}
  ]
})";

// The coin starts in Spin and leaves it only through the Take trigger, so finding it in Taken
// proves that the pickup fired that trigger.
const char* kCoinAnimator = R"({
  "$type": "AnimatorController",
  "name": "Coin",
  "parameters": [{"name": "Take", "type": "trigger"}],
  "states": [{"name": "Spin", "clip": "Spin"}, {"name": "Taken", "clip": "Taken"}],
  "defaultState": "Spin",
  "transitions": [{"from": "Spin", "to": "Taken", "trigger": "Take"}],
  "clips": [{"name": "Spin", "length": 1, "loop": true}, {"name": "Taken", "length": 0.5}]
})";

// The game scene's side of coin pickups: the wallet, the reward record, floating texts, the coin
// widget provider and the camera, and a stand-in for the UI's coin widget that keeps every flying
// icon until the test lets it arrive.
class PickupTest : public PhysicsTestContext {
 protected:
  // One icon on its way: the screen point it starts from, and the callback that pays the coin. A
  // test that never calls arrive leaves the coin unpaid.
  struct Flight {
    Vector3 screenPoint;
    std::function<void()> arrive;
  };

  // The order matters. The data path is redirected before the save system is installed, the
  // component types are registered before a template is loaded, and all bindings are made before
  // the container starts and is asked for the widget provider.
  PickupTest() {
    PersistentDataPath::SetOverride(temp_.Path());
    Haptics::SetBackEnd(haptics_);
    Screen::SetSize(1080, 1920);

    RegisterEngineComponents(components_);
    Game::RegisterTrackComponents(components_);
    UI::Widgets::RegisterWidgetComponents(components_);
    files_->Set("templates/Coin.json", kCoin);
    files_->Set("animations/Coin.json", kCoinAnimator);
    RegisterRenderComponents(components_);
    files_->Set("templates/FloatingText.json", R"({"components": [
      {"type": "TextMesh", "fields": {"anchor": "MiddleCenter"}},
      {"type": "FloatingTextView", "fields": {"textMesh": ""}}]})");
    // Long enough for a text to be still on screen when a test reads it after simulating a second.
    textSettings_.Lifetime = 10.0f;
    textSettings_.Prefab = AssetRef<const TemplateDef>("FloatingText", store_.LoadTemplate("FloatingText"));

    GameObject& eye = CreateObject("Camera", {0.0f, 5.0f, -10.0f});
    camera_ = &eye.AddComponent<Camera>();
    linker_ = &eye.AddComponent<Common::CameraLinker>();
    linker_->Camera = camera_;

    container_.Install<QuorlinCommon::SaveSystem::SaveSystemInstaller>();
    container_.Install<QuorlinCommon::UserProfile::UserProfileInstaller>();
    // Bound as the fixture's own object, whose currency "coins" is the one that Wallet() reads.
    container_.Bind<Game::Settings::LevelReward>().FromInstance(levelReward_);
    container_.Bind<UI::Widgets::FloatingTextSettings>().FromInstance(textSettings_);
    container_.Bind<UI::Widgets::FloatingTextGenerator>().AsSingle();
    container_.Bind<UI::Widgets::CoinWidgetProvider>().AsSingle();
    container_.Bind<Common::CameraLinker>().FromInstance(*linker_);
    container_.Start();
    // Takes the place of the coin widget: it stores the callback instead of calling it, so each
    // test decides when, and whether, an icon arrives.
    container_.Resolve<UI::Widgets::CoinWidgetProvider>().OnCoinSpawn.Join(
        [this](Vector3 point, std::function<void()> arrive) { flights_.push_back({point, std::move(arrive)}); });

    runner_.root.SetTag("Player");
    runner_.stick.SetTag("PlayerCollisions");
    // Most tests have no floor, and the runner would fall away from the coins before reaching
    // them.
    runner_.body.SetUseGravity(false);
  }

  // The copy is made with the container, so that the coin works with the services bound in the
  // constructor. The scene owns it, and the reference is good only until the coin is destroyed.
  CoinObject& PlaceCoin(Vector3 at) {
    GameObject& copy = Instantiate(*store_.LoadTemplate("Coin"), at, Quaternion::identity, nullptr, &container_);
    return *copy.GetComponent<CoinObject>();
  }
  // Sets the velocity once. At 5 units a second the runner goes from z 0 to about z 5 in one
  // simulated second, past coins at z 2.
  void Run(float speed = 5.0f) { runner_.body.SetVelocity({0.0f, 0.0f, speed}); }
  double Wallet() { return container_.Resolve<BaseUserProfileModel>().GetCurrencyCount("coins"); }
  // Looks only at root objects, so a text placed under a parent would not be listed.
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (GameObject* root : runtime.scenes().ActiveOrDefault().GetRootGameObjects())
      if (auto* view = root->GetComponent<UI::Widgets::FloatingTextView>()) out.push_back(view->Text());
    return out;
  }

  SaveTestSupport::TempFolder temp_;
  std::shared_ptr<CountingHaptics> haptics_ = std::make_shared<CountingHaptics>();
  ComponentRegistry components_;
  std::shared_ptr<MemoryAssetFiles> files_ = std::make_shared<MemoryAssetFiles>();
  // Must stay below the registry and the files, which it is built from: members are initialized in
  // the order of their declaration.
  ResourceStore store_{components_, files_};
  Game::Settings::LevelReward levelReward_{{"coins", 0}, 1};
  UI::Widgets::FloatingTextSettings textSettings_;
  Camera* camera_ = nullptr;
  Common::CameraLinker* linker_ = nullptr;
  // Declared after the reward and text settings bound to it as instances, so it is destroyed
  // before them.
  Di::Container container_;
  std::vector<Flight> flights_;
  Character runner_ = CreateCharacter({0.0f, 1.0f, 0.0f}, 4.0f, {0.0f, 0.0f, 0.0f});
};

}  // namespace

TEST_F(PickupTest, ACoinTheStickTouchesIsTakenAndPaidOnlyWhenItsIconArrives) {
  CoinObject& coin = PlaceCoin({1.5f, 1.0f, 2.0f});  // beside the body's path, in the stick's reach
  GameObject& object = coin.gameObject();
  Run();
  Simulate(1.0f);

  // Taken: collider off, take animation, "+2.5" above it, one light buzz, an icon on its way.
  EXPECT_FALSE(coin.selfCollider->enabled());
  EXPECT_EQ(coin.animator->currentStateName(), "Taken");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"+2.5"}));
  auto* label = runtime.scenes().ActiveOrDefault().FindObjectOfType<TextMesh>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "+2.5");  // what the player sees
  EXPECT_EQ(label->transform().position(), Vector3(1.5f, 2.0f, 2.0f));  // yOffsetFT 1 above the coin
  EXPECT_EQ(haptics_->Pulses(), (std::vector<HapticTypes>{HapticTypes::LightImpact}));
  ASSERT_EQ(flights_.size(), 1u);
  // The camera has not moved since the pickup, so projecting the coin's place now gives the point
  // where the icon should have started.
  const Vector3 expected = camera_->WorldToScreenPoint({1.5f, 1.0f, 2.0f});
  EXPECT_NEAR(flights_[0].screenPoint.x, expected.x, 1e-3f);
  EXPECT_NEAR(flights_[0].screenPoint.y, expected.y, 1e-3f);
  EXPECT_GT(flights_[0].screenPoint.x, 540.0f);  // right of the middle of the screen
  EXPECT_EQ(Wallet(), 0.0);

  // The icon arrives: paid into the level's currency, and the coin goes a second later.
  flights_[0].arrive();
  EXPECT_EQ(Wallet(), 2.5);
  // The runner meets the coin about 0.4 seconds into the first simulated second. A countdown from
  // the touch would have ended by now, so the coin's survival shows that its last second starts
  // when the icon arrives.
  Simulate(0.9f);
  EXPECT_FALSE(object.isDestroyed());
  Simulate(0.2f);
  // Asks the scene and not the old references, because the object may be gone after 0.9 + 0.2 =
  // 1.1 seconds.
  EXPECT_EQ(runtime.scenes().ActiveOrDefault().FindObjectOfType<CoinObject>(true), nullptr);
}

TEST_F(PickupTest, ACoinTouchedByTheStickAndThenByTheBodyIsPaidOnce) {
  PlaceCoin({1.5f, 1.0f, 2.0f});
  Run();
  Simulate(1.0f);
  // The character steps over and runs back through the coin with its body.
  runner_.root.transform().SetPosition({1.5f, 1.0f, 4.0f});
  // From z 4 at 5 units a second backwards the runner crosses z 2 again, this time with its body
  // in line with the coin. Still only one icon may have been sent.
  Run(-5.0f);
  Simulate(1.0f);
  ASSERT_EQ(flights_.size(), 1u);
  flights_[0].arrive();
  EXPECT_EQ(Wallet(), 2.5);
}

TEST_F(PickupTest, TenCoinsTakenInOneFrameFlyTenIconsAndBuzzOnce) {
  // The row runs from -1.8 to -1.8 + 9 * 0.4 = 1.8, so all ten coins are met at the same z.
  for (int i = 0; i < 10; ++i) PlaceCoin({-1.8f + 0.4f * static_cast<float>(i), 1.0f, 2.0f});  // a row across the track
  Run();
  Simulate(1.0f);
  ASSERT_EQ(flights_.size(), 10u);
  EXPECT_EQ(haptics_->Count(), 1);  // the buzz is rate-limited
  for (std::size_t i = 0; i < flights_.size(); ++i) {
    flights_[i].arrive();
    // The total grows by 2.5 with each arrival, up to 25. These values are exact in binary, so
    // plain equality is enough.
    EXPECT_EQ(Wallet(), 2.5 * static_cast<double>(i + 1));
  }
}

TEST_F(PickupTest, WithoutACoinWidgetNothingIsPaidAndALateIconStillPaysAfterTheLevelIsGone) {
  CoinObject& coin = PlaceCoin({0.0f, 1.0f, 2.0f});
  // Replaces the template's 2.5 before the coin is touched, so both the text and the payment must
  // follow the field's current value.
  coin.reward = 1.0f;
  Run();
  Simulate(1.0f);
  ASSERT_EQ(flights_.size(), 1u);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"+1"}));
  EXPECT_EQ(Wallet(), 0.0);  // no icon arrived, nothing paid

  // The coin reference must not be used from here on. The payment callback has to work without the
  // coin, and the short simulation lets the destruction happen before it is called.
  Destroy(&coin.gameObject());  // the level is torn down while the icon flies
  Simulate(0.1f);
  flights_[0].arrive();
  EXPECT_EQ(Wallet(), 1.0);
}

TEST(CoinRewardText, IsTheRewardInItsShortestDecimalForm) {
  struct Case {
    float reward;
    const char* text;
  };
  // As a float 0.1 is not exact and would show extra digits if printed at double precision. Whole
  // rewards must come out without a decimal point.
  for (Case c : {Case{1.0f, "+1"}, Case{2.5f, "+2.5"}, Case{0.1f, "+0.1"}, Case{10.0f, "+10"}, Case{0.0f, "+0"},
                 Case{12.75f, "+12.75"}})
    EXPECT_EQ(CoinObject::RewardText(c.reward), c.text) << c.reward;
}

TEST_F(PickupTest, ALooseCoinBuzzesForEveryTouchOfTheBodyButOnlyTheFirstOfTheStick) {
  GameObject& coinObject = CreateObject("LooseCoin", {0.0f, 10.0f, 30.0f});
  PhysicsCoinObject& coin = coinObject.AddComponent<PhysicsCoinObject>();
  GameObject& wall = CreateObject("Wall", {0.0f, 0.0f, 50.0f});
  struct Step {
    GameObject* by;
    int pulsesAfter;
  };
  // Straight through the component: the physics layer's delivery is covered below.
  for (Step step : {Step{&runner_.stick, 1}, Step{&runner_.stick, 1}, Step{&runner_.root, 2}, Step{&runner_.stick, 2},
                    Step{&runner_.root, 3}, Step{&wall, 3}}) {
    Collision touch;
    touch.gameObject = step.by;
    coin.OnCollisionEnter(touch);
    EXPECT_EQ(haptics_->Count(), step.pulsesAfter) << "touched by " << step.by->name();
    // Without this wait, a missing buzz could be the rate limit's doing and not the coin's own
    // decision.
    Simulate(0.2f);  // past the haptics' rate limit
  }
  EXPECT_EQ(haptics_->Count(HapticTypes::LightImpact), 3);
}

TEST_F(PickupTest, TheStickSweepingALooseCoinAlongBuzzesOnce) {
  CreateFloor({40.0f, 1.0f, 40.0f}, {0.0f, 0.0f, 0.0f});
  GameObject& coinObject = CreateObject("LooseCoin", {1.5f, 0.15f, 2.0f});
  auto& body = coinObject.AddComponent<Rigidbody>();
  body.SetMass(0.1f);
  coinObject.AddComponent<SphereCollider>(0.15f);
  PhysicsCoinObject& coin = coinObject.AddComponent<PhysicsCoinObject>();
  coin.reward = 3.0f;
  runner_.root.transform().SetPosition({0.0f, 0.15f, 0.0f});  // the stick at the coin's height
  // A kinematic body is not slowed or turned by what it hits, so the stick keeps sweeping at the
  // same height and speed.
  runner_.body.SetKinematic(true);
  for (int i = 0; i < 50; ++i) {
    // Steps of 0.1 every 0.02 seconds make 5 units a second, and 5 units in all. The coin at z 2
    // is reached after about 20 steps and pushed during the rest.
    runner_.body.MovePosition({0.0f, 0.15f, 0.1f * static_cast<float>(i + 1)});
    Simulate(0.02f);
  }
  EXPECT_GT(coinObject.transform().position().z, 3.0f);  // pushed along
  // The pushing lasts about 0.6 seconds, longer than the 0.2 that the test above waits out, so the
  // rate limit alone would not keep the count at one.
  EXPECT_EQ(haptics_->Count(), 1);
  EXPECT_EQ(coin.Reward(), 3.0f);
}
