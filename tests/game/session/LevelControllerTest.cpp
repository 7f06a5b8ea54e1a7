// One level: what the wallet gained, the scales' multiplier, the end reports and tearing down.
#include "SessionFixture.h"

#include "game/player/StickView.h"
#include "game/player/PlayerView.h"

using namespace SessionTest;
using Game::Enums::PlayerBehaviourType;
using Game::Level::LevelFinishData;

namespace {

class LevelControllerTest : public SessionFixture {
 protected:
  LevelControllerTest() { Put("templates/SmallCoin.json", R"({"components": [
    {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1, 1, 0.2]}},
    {"type": "CoinObject", "fields": {"selfCollider": "", "yOffsetFT": 1, "reward": 2.3}}]})"); }

  /// One level: two pickups at z = 2 and 3 (`coin` templates), `end` at z = 6, and the scales
  /// with `scaleCoins` coins worth `scaleCoinReward` each.
  void Build(const std::string& end, int scaleCoins, float scaleCoinReward = 1.0f, const std::string& coin = "Coin") {
    auto pickup = [&](float z) { return R"({"template": ")" + coin + R"(", "position": [0, 1, )" + std::to_string(z) + "]}"; };
    Put("levels/Level0.json", LevelJson({pickup(2.0f), pickup(3.0f), Zone(end, 6.0f)}, scaleCoins, scaleCoinReward));
    UseLevels(1);
    Compose();
  }
  void Pay(double amount) { Profile().TryUpdateWallet("coins", amount); }

  /// Starts the level and records its end reports.
  void Play() {
    Level().OnComplete.Join([this](LevelFinishData d) { completes_.push_back(d.CoinsCount); });
    Level().OnFail.Join([this](LevelFinishData d) { fails_.push_back(d.CoinsCount); });
    Press();
  }
  bool Finished() { return !completes_.empty() || !fails_.empty(); }

  std::vector<std::int32_t> completes_, fails_;
};

}  // namespace

TEST_F(LevelControllerTest, SevenCoinsTimesThreeAreTwentyOne) {
  scalesSettings_.MaxMultiplier = 3;
  Build("FinishZone", 3);  // 2 + 2 on the track, 1 + 1 + 1 on the scales
  Pay(100.0);
  Play();

  // The finish: the character stops, the camera turns to the scales, which count and end.
  ASSERT_TRUE(SimulateUntil([&] { return Scales().Started(); }, 8.0f));
  EXPECT_EQ(Player().CurrentBehaviourType(), PlayerBehaviourType::Idle);
  EXPECT_EQ(follower_->Target(), &Scales().transform());
  EXPECT_EQ(Wallet(), 104.0);
  double atEnd = -1.0;
  Scales().OnEnd.Join([&] { atEnd = Wallet(); });
  ASSERT_TRUE(SimulateUntil([&] { return Scales().Ended(); }, 3.0f));
  EXPECT_EQ(Scales().Multiplier(), 3);
  EXPECT_EQ(atEnd, 121.0);  // 7 earned, topped up by 7 x (3 - 1) = 14 as the scales end
  EXPECT_TRUE(completes_.empty());

  // One second later the level reports 21 and the camera lets go.
  Simulate(0.96f);
  EXPECT_TRUE(completes_.empty());
  Simulate(0.06f);
  EXPECT_EQ(completes_, (std::vector<std::int32_t>{21}));
  EXPECT_EQ(levelReward_.Multiplier, 3);
  EXPECT_EQ(levelReward_.RewardData.Count, 21);  // the session's victory
  EXPECT_EQ(follower_->Target(), nullptr);
  EXPECT_EQ(Wallet(), 121.0);
  Simulate(3.0f);
  EXPECT_EQ(completes_.size(), 1u);
  EXPECT_TRUE(fails_.empty());
}

TEST_F(LevelControllerTest, WithMultiplierOneNothingIsToppedUp) {
  Build("FinishZone", 0);
  Play();
  ASSERT_TRUE(SimulateUntil([&] { return Finished(); }, 10.0f));
  EXPECT_EQ(completes_, (std::vector<std::int32_t>{4}));
  EXPECT_EQ(levelReward_.Multiplier, 1);
  EXPECT_EQ(Wallet(), 4.0);
}

TEST_F(LevelControllerTest, BalancesCountInWholeCoinsAtTheStartAndAtTheEnd) {
  struct Case {
    int scaleCoins;  // worth nothing, each raises the multiplier by one
    std::int32_t reported;
    double wallet;
  };
  // 10.6 at the start, 10.6 + 2 x 2.3 = 15.2 when the scales end: 10 and 15, earned 5.
  for (Case c : {Case{0, 5, 15.2}, Case{2, 10, 20.2}}) {
    scalesSettings_.MaxMultiplier = 2;
    Build("FinishZone", c.scaleCoins, 0.0f, "SmallCoin");
    Pay(10.6);
    Play();
    ASSERT_TRUE(SimulateUntil([&] { return Finished(); }, 10.0f));
    EXPECT_EQ(completes_, (std::vector<std::int32_t>{c.reported})) << c.scaleCoins << " coins on the scales";
    EXPECT_NEAR(Wallet(), c.wallet, 1e-5);
    completes_.clear();
    Level().DestroyLevel();
    context_.reset();
    Simulate(0.02f);
  }
}

TEST_F(LevelControllerTest, ALossWritesMultiplierOneAndReportsTheCoinsSoFarWhichStay) {
  levelReward_.Multiplier = 3;  // from the level before
  Build("DeadZone", 3);
  Pay(1.0);
  Play();
  ASSERT_TRUE(SimulateUntil([&] { return Finished(); }, 10.0f));
  EXPECT_EQ(fails_, (std::vector<std::int32_t>{4}));
  EXPECT_EQ(levelReward_.Multiplier, 1);
  EXPECT_EQ(Wallet(), 5.0);
  EXPECT_FALSE(Scales().Started());
}

TEST_F(LevelControllerTest, ASecondFailureOfTheCharacterGoesNowhere) {
  Build("DeadZone", 0);
  Play();
  Player().OnFail.Invoke();  // two deaths, each with its own report
  Player().OnFail.Invoke();
  EXPECT_EQ(fails_, (std::vector<std::int32_t>{0}));
}

TEST_F(LevelControllerTest, TheGeneratorClampsTheLevelNumber) {
  for (int i = 0; i < 3; ++i) Put("levels/Level" + std::to_string(i) + ".json", LevelJson({}));
  UseLevels(3);
  Compose();
  auto& generator = Resolve<Game::Levels::Generator::LevelGenerator>();
  for (auto [number, built] : {std::pair{-1, "Level0"}, std::pair{0, "Level0"}, std::pair{2, "Level2"},
                               std::pair{3, "Level2"}, std::pair{99, "Level2"}}) {
    auto level = generator.Generate(number);
    EXPECT_EQ(level->levelView()->gameObject().name(), built) << number;
    EXPECT_EQ(level->levelView()->gameObject().transform().position(), Engine::Vector3::zero);  // the template's own
    level->DestroyLevel();
  }
}

TEST_F(LevelControllerTest, DestroyingALevelRemovesTheCharacterItsStickAndEveryObject) {
  Build("FinishZone", 3);
  auto& ticks = context_->GetContainer().Ticks();
  Session();
  const std::size_t withPlayer = ticks.TickCount();
  Game::Player::Views::StickView* stick = &Player().View()->StickView();
  stick->transform().SetParent(nullptr);  // as in a vault, the stick has left the hands

  Level().DestroyLevel();
  EXPECT_EQ(ticks.TickCount(), withPlayer - 1);
  EXPECT_EQ(ticks.FixedTickCount(), 0u);
  EXPECT_EQ(ticks.LateTickCount(), 0u);
  Simulate(0.02f);
  auto& scene = runtime_.scenes().ActiveOrDefault();
  EXPECT_EQ(scene.FindObjectOfType<Game::Levels::LevelView>(true), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Game::Player::Views::PlayerView>(true), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Game::Player::Views::StickView>(true), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Game::Level::Objects::CoinObject>(true), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Game::Level::Objects::PhysicsCoinObject>(true), nullptr);
  EXPECT_NE(scene.FindObjectOfType<Game::Player::CameraFollower>(true), nullptr);  // the rig is the scene's
}

TEST_F(LevelControllerTest, ALevelRebuiltWhileItPaysReportsNothing) {
  Build("FinishZone", 3);
  Session().OnVictoryLevel.Join([this] { completes_.push_back(-1); });
  Press();
  ASSERT_TRUE(SimulateUntil([&] { return Scales().Ended(); }, 10.0f));
  Session().RestartLevel();  // the old level controller is gone before its report is due
  Simulate(2.0f);
  EXPECT_TRUE(completes_.empty());
  EXPECT_EQ(Player().CurrentBehaviourType(), PlayerBehaviourType::Idle);
}

// A level whose floor, its top at the parameter, is moved off to the side once the level is built
// (a level with nothing under its spawn is refused at load): nothing is under the runner, and no
// dead zone catches it.
class FallLimitTest : public LevelControllerTest, public ::testing::WithParamInterface<float> {};

TEST_P(FallLimitTest, ARunnerFallingFarBelowTheLowestFloorIsLostAsAFall) {
  const float floorTop = GetParam();
  Put("levels/Level0.json", R"({
    "components": [{"type": "LevelView", "fields": {"PlayerSpawnPoint": "Spawn", "ScalesController": "Scales"}}],
    "children": [
      {"name": "Floor", "layer": 8, "position": [0, )" + std::to_string(floorTop - 0.5f) + R"(, 0],
       "components": [{"type": "BoxCollider", "fields": {"size": [4, 1, 4]}}]},
      {"name": "Spawn", "position": [0, )" + std::to_string(floorTop) + R"(, 0]},
      {"name": "Scales", "position": [0, 0, 16], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 22, 4], "center": [0, 10, 0]}},
        {"type": "ScalesController", "fields": {"platform": "Scales/Platform", "arrow": "Scales/Arrow",
                                                "boxCollider": "Scales", "coins": ["Scales/Spare"]}}],
       "children": [{"name": "Platform"}, {"name": "Arrow"},
         {"name": "Spare", "position": [50, 0.5, 0], "components": [{"type": "SphereCollider", "fields": {"radius": 0.2}},
           {"type": "PhysicsCoinObject", "fields": {"reward": 1}}]}]}
    ]
  })");
  UseLevels(1);
  Compose();
  Engine::Transform* floor = Level().levelView()->transform().Find("Floor");
  ASSERT_NE(floor, nullptr);
  floor->SetPosition(floor->position() + Engine::Vector3(30.0f, 0.0f, 0.0f));
  Play();
  // Falling from the spawn: lost once 20 m below the floor's top, with its report 1.5 s later.
  float lostAt = 0.0f;
  ASSERT_TRUE(SimulateUntil([&] {
    if (Player().CurrentBehaviourType() == PlayerBehaviourType::FalingDeath && lostAt == 0.0f)
      lostAt = Character().transform().position().y;
    return Finished();
  }, 20.0f)) << "the runner is still falling at y = " << Character().transform().position().y;
  EXPECT_EQ(fails_.size(), 1u);
  EXPECT_TRUE(completes_.empty());
  EXPECT_LT(lostAt, floorTop - 20.0f);
  EXPECT_GT(lostAt, floorTop - 21.0f);
}

INSTANTIATE_TEST_SUITE_P(FloorTops, FallLimitTest, ::testing::Values(0.0f, -10.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           return info.param == 0.0f ? std::string("AtZero") : std::string("TenBelow");
                         });
