// The finish scales: which coins count, what they pay, the multiplier, the arrow and platform,
// and the end of the scales.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/Instantiate.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/di/Container.h"
#include "engine/physics/PhysicsTestContext.h"
#include "engine/scene/SceneManager.h"
#include "game/scales/ScalesComponents.h"
#include "game/scales/ScalesController.h"
#include "game/scales/ScalesSettings.h"
#include "game/track/LevelReward.h"
#include "game/track/PhysicsCoinObject.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/UserData.h"
#include "shared/profile/UserInventory.h"
#include "shared/save/SaveTestSupport.h"

using namespace Engine;
using namespace Engine::Testing;
using Game::Level::Objects::PhysicsCoinObject;
using Game::Scales::ScalesController;
using Game::Settings::LevelReward;
using Game::Settings::ScalesSettings;
using QuorlinCommon::UserProfile::BaseUserProfileModel;

namespace {

constexpr const char* kCoins = "coins";

// Degrees between the arrow's local rotation and a turn of `z` degrees about its z axis.
float ArrowOffBy(const Transform& arrow, float z) {
  return Quaternion::Angle(arrow.localRotation(), Quaternion::Euler(0.0f, 0.0f, z));
}

// A wallet over a save container in a temporary folder.
struct Wallet {
  SaveTestSupport::TempFolder folder;
  std::shared_ptr<QuorlinCommon::SaveSystem::DataContainer> saves;
  std::unique_ptr<BaseUserProfileModel> model;

  Wallet() {
    saves = std::make_shared<QuorlinCommon::SaveSystem::DataContainer>(PosixFileSystem::Shared(), folder.Path() / "Saves");
    saves->RegisterSaveable(std::make_shared<QuorlinCommon::UserProfile::UserInventory>())
        .RegisterSaveable(std::make_shared<QuorlinCommon::UserProfile::UserData>());
    model = std::make_unique<BaseUserProfileModel>(saves);
  }
  double Coins() const { return model->GetCurrencyCount(kCoins); }
};

// A scale at the origin on a floor: its counting box spans x and z from -3 to 3 and y from 0
// to 20 (the box's centre is 10 above the scale). Coins are small static boxes on the floor.
class ScalesTest : public PhysicsTestContext {
 protected:
  ScalesTest() {
    CreateFloor();
    settings.MinMaxArrowAngle = {-60.0f, 60.0f};
    settings.MinMaxPlatformHeight = {0.0f, 1.0f};
    settings.RotationSmothness = 5.0f;
    settings.MoveSmothness = 5.0f;
    settings.DelayBeforeEnd = 1.0f;
    settings.MaxMultiplier = 5;
    reward.RewardData.ItemId = kCoins;

    GameObject& root = CreateObject("Scales", Vector3::zero);
    scales = &root.AddComponent<ScalesController>();
    platform = &CreateChild(root, "Platform", {0.0f, 0.3f, 0.0f});
    arrow = &CreateChild(root, "Arrow", {0.0f, 3.0f, 0.0f});
    GameObject& box = CreateChild(root, "CountBox", {0.0f, 10.0f, 0.0f}).gameObject();
    auto& collider = box.AddComponent<BoxCollider>(Vector3(6.0f, 20.0f, 6.0f));
    collider.SetTrigger(true);
    scales->platform = platform;
    scales->arrow = arrow;
    scales->boxCollider = &collider;
    scales->OnEnd.Join([this] { ++ends; });
  }

  Transform& CreateChild(GameObject& parent, const std::string& name, Vector3 local) {
    GameObject& go = CreateObject(name, Vector3::zero);
    go.transform().SetParent(&parent.transform(), false);
    go.transform().SetLocalPosition(local);
    return go.transform();
  }

  /// A loose coin lying at `at`; listed coins are the scale's own.
  PhysicsCoinObject& AddCoin(Vector3 at, float coinReward = 1.0f, bool listed = true) {
    BoxCollider& box = CreateBox("Coin", at, {0.4f, 0.1f, 0.4f});
    auto& coin = box.gameObject().AddComponent<PhysicsCoinObject>();
    coin.reward = coinReward;
    if (listed) scales->coins.push_back(&coin);
    return coin;
  }
  /// The n-th spot on the platform (a 5 × 4 grid inside the box) or beside the scale.
  static Vector3 OnPlatform(int n) { return {-2.0f + static_cast<float>(n % 5), 0.05f, -1.5f + static_cast<float>(n / 5)}; }
  static Vector3 BesideTheScale(int n) { return {8.0f + static_cast<float>(n % 10), 0.05f, static_cast<float>(n / 10)}; }

  /// `listed` coins of reward 1, the first `onPlatform` of them on the platform.
  void PlaceCoins(int listed, int onPlatform) {
    for (int i = 0; i < listed; ++i) AddCoin(i < onPlatform ? OnPlatform(i) : BesideTheScale(i));
  }
  /// What the level does when the scale's template is copied.
  void Inject() { scales->Constructor(settings, *wallet.model, reward); }

  ScalesSettings settings;
  LevelReward reward;
  Wallet wallet;
  ScalesController* scales = nullptr;
  Transform* platform = nullptr;
  Transform* arrow = nullptr;
  int ends = 0;
};

struct NotchCase {
  int listed;
  int maxMultiplier;
  int onPlatform;
  int coinsPerNotch;
  int multiplier;
};
void PrintTo(const NotchCase& c, std::ostream* os) {
  *os << c.listed << " listed, maximum " << c.maxMultiplier << ", " << c.onPlatform << " on the platform";
}

class ScalesMultiplierTable : public ScalesTest, public ::testing::WithParamInterface<NotchCase> {};

}  // namespace

TEST_P(ScalesMultiplierTable, CountsTheCoinsOnThePlatformAndPicksTheMultiplier) {
  const NotchCase c = GetParam();
  settings.MaxMultiplier = c.maxMultiplier;
  PlaceCoins(c.listed, c.onPlatform);
  Inject();
  EXPECT_EQ(scales->CoinsOnLevel(), c.listed);
  EXPECT_EQ(scales->CoinsPerNotch(), c.coinsPerNotch);

  scales->StartScales();
  Simulate(0.6f);  // past the count

  EXPECT_EQ(scales->CoinsCount(), c.onPlatform);
  EXPECT_EQ(scales->Multiplier(), c.multiplier);
  EXPECT_DOUBLE_EQ(wallet.Coins(), c.onPlatform);
  const float share = c.listed > 0 ? static_cast<float>(c.onPlatform) / static_cast<float>(c.listed) : 0.0f;
  EXPECT_NEAR(scales->TargetArrowRot().z, -60.0f + 120.0f * share, 1e-4f);
  EXPECT_NEAR(scales->TargetPlatformPos().y, share, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Notches, ScalesMultiplierTable,
    ::testing::Values(NotchCase{20, 5, 9, 4, 3},     // 45 % of the way
                      NotchCase{20, 5, 0, 4, 1},     // nothing counted: stays 1
                      NotchCase{20, 5, 4, 4, 1},     // a full notch is not yet a step
                      NotchCase{20, 5, 5, 4, 2},     // one past it is
                      NotchCase{20, 5, 20, 4, 5},    // every coin: the maximum
                      NotchCase{20, 3, 7, 7, 1},     // 20 / 3 rounds up to 7
                      NotchCase{20, 3, 8, 7, 2},
                      NotchCase{20, 3, 20, 7, 3},
                      NotchCase{7, 5, 7, 2, 4},      // few coins: the maximum is out of reach
                      NotchCase{3, 5, 3, 1, 3},
                      NotchCase{20, 0, 20, 20, 1},   // a maximum of 0 means no multiplier
                      NotchCase{0, 5, 0, 0, 1}),     // a scale without coins
    [](const ::testing::TestParamInfo<NotchCase>& info) {
      const NotchCase& c = info.param;
      return "Listed" + std::to_string(c.listed) + "Max" + std::to_string(c.maxMultiplier) + "OnPlatform" +
             std::to_string(c.onPlatform);
    });

TEST_F(ScalesTest, PaysEachListedCoinOnThePlatformItsOwnRewardAndIgnoresEverythingElse) {
  for (int i = 0; i < 4; ++i) AddCoin(OnPlatform(i), static_cast<float>(i + 1));  // 1 + 2 + 3 + 4
  AddCoin(BesideTheScale(0), 100.0f);                                              // listed, not on it
  AddCoin(OnPlatform(5), 1000.0f, /*listed=*/false);                               // another scale's coin
  CreateBox("StickPiece", OnPlatform(6), {1.0f, 0.1f, 0.1f});                     // no coin at all
  CreateObject("Player", OnPlatform(7) + Vector3(0, 1, 0)).AddComponent<CapsuleCollider>(0.3f, 1.8f);
  Inject();

  scales->StartScales();
  Simulate(0.4f);
  EXPECT_EQ(scales->CoinsCount(), 0) << "counted before the half second of settling";
  EXPECT_DOUBLE_EQ(wallet.Coins(), 0.0);

  Simulate(0.2f);
  EXPECT_EQ(scales->CoinsCount(), 4);
  EXPECT_DOUBLE_EQ(wallet.Coins(), 10.0);
  ASSERT_EQ(scales->coins.size(), 1u) << "counted coins leave the list";
  EXPECT_EQ(scales->coins[0]->Reward(), 100.0f);
}

TEST_F(ScalesTest, OnEndIsRaisedOnceTheDelayAfterTheCountEvenWhenStartedTwice) {
  PlaceCoins(10, 5);
  Inject();
  scales->StartScales();
  scales->StartScales();

  Simulate(1.4f);  // count at 0.5 s, end due at 1.5 s
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(scales->Ended());
  Simulate(0.2f);
  EXPECT_EQ(ends, 1);
  Simulate(3.0f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(scales->CoinsCount(), 5) << "the second start counted nothing twice";
  EXPECT_DOUBLE_EQ(wallet.Coins(), 5.0);
}

TEST_F(ScalesTest, CoinsArrivingOnThePlatformAfterTheCountAreNotCounted) {
  PlaceCoins(10, 3);
  PhysicsCoinObject& late = *scales->coins.back();
  Inject();
  scales->StartScales();
  Simulate(0.6f);
  ASSERT_EQ(scales->CoinsCount(), 3);

  late.transform().SetPosition(OnPlatform(10));
  Simulate(3.0f);
  EXPECT_EQ(scales->CoinsCount(), 3);
  EXPECT_EQ(scales->Multiplier(), 2);
  EXPECT_DOUBLE_EQ(wallet.Coins(), 3.0);
  EXPECT_EQ(ends, 1);
}

TEST_F(ScalesTest, WithNoCoinTheArrowAndPlatformEaseTowardZeroThenReturnToTheirMinimum) {
  settings.MinMaxArrowAngle = {30.0f, 90.0f};
  settings.MinMaxPlatformHeight = {0.5f, 2.0f};
  PlaceCoins(6, 0);
  Inject();
  // Waiting: both at their minimum.
  EXPECT_LT(ArrowOffBy(*arrow, 30.0f), 1e-3f);
  EXPECT_EQ(platform->localPosition(), Vector3(0.0f, 0.5f, 0.0f));

  scales->StartScales();
  Simulate(0.4f);  // settling: the targets are still zero
  EXPECT_LT(ArrowOffBy(*arrow, 0.0f), 30.0f - 10.0f);
  EXPECT_LT(platform->localPosition().y, 0.5f - 0.2f);

  Simulate(4.0f);
  EXPECT_EQ(scales->Multiplier(), 1);
  EXPECT_LT(ArrowOffBy(*arrow, 30.0f), 0.05f);
  EXPECT_EQ(platform->localPosition(), Vector3(0.0f, 0.5f, 0.0f)) << "snapped onto its target";
}

TEST_F(ScalesTest, EveryCoinCountedTipsTheArrowToItsMaximumAndRaisesThePlatformToItsTop) {
  PlaceCoins(20, 20);
  Inject();
  scales->StartScales();
  Simulate(4.0f);
  EXPECT_EQ(scales->Multiplier(), 5);
  EXPECT_LT(ArrowOffBy(*arrow, 60.0f), 0.05f);
  EXPECT_EQ(platform->localPosition(), Vector3(0.0f, 1.0f, 0.0f));
}

TEST_F(ScalesTest, ARefusedPaymentStillCountsForTheMultiplier) {
  settings.MaxMultiplier = 2;
  AddCoin(OnPlatform(0), -5.0f);  // would take the wallet below zero
  AddCoin(OnPlatform(1), 2.0f);
  Inject();
  scales->StartScales();
  Simulate(0.6f);
  EXPECT_EQ(scales->CoinsCount(), 2);
  EXPECT_EQ(scales->Multiplier(), 2);
  EXPECT_DOUBLE_EQ(wallet.Coins(), 2.0);
}

TEST_F(ScalesTest, AScaleDestroyedBeforeItsCountNeitherCountsNorEnds) {
  PlaceCoins(4, 4);
  Inject();
  scales->StartScales();
  Simulate(0.2f);
  Destroy(&scales->gameObject());
  Simulate(3.0f);
  EXPECT_EQ(ends, 0);
  EXPECT_DOUBLE_EQ(wallet.Coins(), 0.0);
}

TEST_F(ScalesTest, AMaximumOutsideOneToFiveIsReportedAndClamped) {
  LogCapture log;
  settings.MaxMultiplier = 9;
  PlaceCoins(10, 10);
  Inject();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "ScalesSettings.MaxMultiplier is 9, expected 1 to 5"));
  scales->StartScales();
  Simulate(0.6f);
  EXPECT_EQ(scales->Multiplier(), 5);
}

// The scale as designers build it: a template whose fields name its parts and its coins, copied
// with injection; the coins are bodies that fell onto the floor inside the box.
TEST_F(ScalesTest, AScaleFromATemplateIsInjectedAndCountsItsCoins) {
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  registry.Register<PhysicsCoinObject>("PhysicsCoinObject");
  Game::Scales::RegisterScalesComponents(registry);
  auto files = std::make_shared<MemoryAssetFiles>();
  files->Set("templates/Coin.json", R"({"components": [
      {"type": "Rigidbody", "fields": {"mass": 0.1}},
      {"type": "BoxCollider", "fields": {"size": [0.4, 0.1, 0.4]}},
      {"type": "PhysicsCoinObject", "fields": {"reward": 3}}]})");
  files->Set("templates/Scales.json", R"({
    "components": [{"type": "ScalesController", "fields": {
      "platform": "Platform", "arrow": "Arrow", "boxCollider": "CountBox",
      "coins": ["Coins/A", "Coins/B", "Coins/C"]}}],
    "children": [
      {"name": "Platform"},
      {"name": "Arrow", "position": [0, 3, 0]},
      {"name": "CountBox", "position": [0, 10, 0],
       "components": [{"type": "BoxCollider", "fields": {"size": [6, 20, 6], "isTrigger": true}}]},
      {"name": "Coins", "children": [
        {"name": "A", "template": "Coin", "position": [-1, 2, 0]},
        {"name": "B", "template": "Coin", "position": [1, 2, 0]},
        {"name": "C", "template": "Coin", "position": [10, 2, 0]}]}]})");
  ResourceStore store(registry, files);
  Di::Container container;
  container.Bind<ScalesSettings>().FromInstance(settings);
  container.Bind<BaseUserProfileModel>().FromInstance(*wallet.model);
  container.Bind<LevelReward>().FromInstance(reward);

  GameObject& copy = Instantiate(*store.LoadTemplate("Scales"), Vector3(0, 0, 0), Quaternion::identity, nullptr, &container);
  auto* fromTemplate = copy.GetComponent<ScalesController>();
  ASSERT_NE(fromTemplate, nullptr);
  EXPECT_EQ(fromTemplate->CoinsOnLevel(), 3);
  EXPECT_EQ(fromTemplate->CoinsPerNotch(), 1);
  EXPECT_LT(ArrowOffBy(*fromTemplate->arrow, -60.0f), 1e-3f) << "the arrow starts at its minimum";

  Simulate(1.0f);  // the coins fall onto the floor
  fromTemplate->StartScales();
  Simulate(0.6f);
  EXPECT_EQ(fromTemplate->CoinsCount(), 2);
  EXPECT_EQ(fromTemplate->Multiplier(), 2);
  EXPECT_DOUBLE_EQ(wallet.Coins(), 6.0);
}

// The designer's settings file: a maximum of 0 (the notch arithmetic would divide by zero) or above
// 5 is refused where it is written; 1 to 5 load.
TEST(ScalesSettingsFile, AMaximumMultiplierOutsideOneToFiveIsRefusedWithTheFileAndTheField) {
  struct Case {
    const char* value;
    bool loads;
  };
  for (const Case c : {Case{"0", false}, Case{"6", false}, Case{"-1", false}, Case{"1", true}, Case{"5", true}}) {
    Engine::ComponentRegistry components;
    auto files = std::make_shared<Engine::MemoryAssetFiles>();
    files->Set("settings/ScalesSettings.json", std::string(R"({"MaxMultiplier": )") + c.value + "}");
    Engine::ResourceStore store(components, files);
    if (c.loads) {
      EXPECT_EQ(store.Load<Game::Settings::ScalesSettings>("ScalesSettings")->MaxMultiplier, std::stoi(c.value));
      continue;
    }
    try {
      store.Load<Game::Settings::ScalesSettings>("ScalesSettings");
      ADD_FAILURE() << "MaxMultiplier " << c.value << " was accepted";
    } catch (const Engine::Error& e) {
      EXPECT_STREQ(e.what(), "settings/ScalesSettings.json: /MaxMultiplier: expected a whole number from 1 to 5");
    }
  }
}
