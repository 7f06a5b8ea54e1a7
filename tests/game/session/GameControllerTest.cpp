// The session: which level is built, when it starts, what the screens hear, restart and next level.
#include "SessionFixture.h"

using namespace SessionTest;
using Game::Enums::PlayerBehaviourType;

namespace {

class GameControllerTest : public SessionFixture {
 protected:
  /// `count` levels, each with a coin at z = 3 and then `end` ("FinishZone" or "DeadZone") at z = 6.
  void PutLevels(int count, const std::string& end = "FinishZone") {
    for (int i = 0; i < count; ++i)
      Put("levels/Level" + std::to_string(i) + ".json", LevelJson({Coin(3.0f), Zone(end, 6.0f)}));
    UseLevels(count);
  }
  /// The session built with the saved level number `saved`.
  void StartAt(int saved) {
    Compose();
    Progress().AddLevelNumber(saved);
    Session();
  }

  std::vector<std::string> events_;
  void Listen() {
    auto& s = Session();
    s.OnStartLevel.Join([this] { events_.push_back("start"); });
    s.OnVictoryLevel.Join([this] { events_.push_back("victory"); });
    s.OnLoseLevel.Join([this] { events_.push_back("lose"); });
    s.OnRestartLevel.Join([this] { events_.push_back("restart"); });
  }
};

}  // namespace

TEST_F(GameControllerTest, TheSavedLevelIsBuiltAtOnceClampedIntoTheList) {
  struct Case {
    int saved;
    const char* built;
  };
  for (Case c : {Case{0, "Level0"}, Case{1, "Level1"}, Case{2, "Level2"}, Case{7, "Level2"}, Case{-3, "Level0"}}) {
    PutLevels(3);
    StartAt(c.saved);
    EXPECT_EQ(LevelName(), c.built) << "saved " << c.saved;
    EXPECT_EQ(LevelName(), "Level" + std::to_string(Session().levelIndex())) << "the index built";
    // The character stands idle at the spawn point, the camera on it.
    EXPECT_EQ(Player().CurrentBehaviourType(), PlayerBehaviourType::Idle);
    EXPECT_EQ(Character().transform().position(), Engine::Vector3::zero);
    EXPECT_EQ(follower_->Target(), &Player().View()->CameraTargetTransform());
    Level().DestroyLevel();
    context_.reset();
    Simulate(0.02f);  // the level goes at the end of the frame
  }
}

TEST_F(GameControllerTest, NextLevelAdvancesTheSavedNumberAndWrapsToTheFirstAfterTheLast) {
  struct Case {
    int saved;
    int next;
  };
  // A damaged save below the list built the first level: the second follows it.
  for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, 0}, Case{7, 0}, Case{-1, 1}, Case{-5, 1}}) {
    PutLevels(3);
    StartAt(c.saved);
    int updates = 0;
    Progress().SubscribeLevelNumberUpdate([&] { ++updates; });
    Session().NextLevel();
    EXPECT_EQ(Progress().LevelNumber(), c.next) << "saved " << c.saved;
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(LevelName(), "Level" + std::to_string(c.next));
    Level().DestroyLevel();
    context_.reset();
    Simulate(0.02f);
  }
}

TEST_F(GameControllerTest, ThePressStartsTheLevelOnceAndTheCharacterRunsBeforeTheScreensHear) {
  PutLevels(1);
  Compose();
  bool runningWhenHeard = false;
  Session().OnStartLevel.Join([&] { runningWhenHeard = Player().CurrentBehaviourType() == PlayerBehaviourType::Walk; });
  Listen();
  Simulate(0.5f);
  EXPECT_EQ(analytics_.startLevels, 0);  // nothing starts by itself
  EXPECT_EQ(Player().CurrentBehaviourType(), PlayerBehaviourType::Idle);

  // A press on a screen's button does not count.
  Engine::Input::SetPointerOverUiTest([] { return true; });
  Press();
  EXPECT_TRUE(events_.empty());
  Engine::Input::SetPointerOverUiTest(nullptr);

  // Analytics hears it before the level starts; two presses in a row start it once.
  analytics_.onStartLevel = [&] { EXPECT_EQ(Player().CurrentBehaviourType(), PlayerBehaviourType::Idle); };
  Press();
  Press();
  EXPECT_EQ(analytics_.startLevels, 1);
  EXPECT_EQ(events_, (std::vector<std::string>{"start"}));
  EXPECT_TRUE(runningWhenHeard);
  Simulate(0.5f);
  EXPECT_GT(Character().transform().position().z, 0.5f);
}

TEST_F(GameControllerTest, AWonLevelFillsTheRewardRecordBeforeTheVictoryIsHeard) {
  PutLevels(2);
  Compose();
  Listen();
  std::int32_t countHeard = -1, multiplierHeard = -1;
  Session().OnVictoryLevel.Join([&] {
    countHeard = levelReward_.RewardData.Count;
    multiplierHeard = levelReward_.Multiplier;
  });
  Press();
  ASSERT_TRUE(SimulateUntil([&] { return events_.size() == 2; }, 10.0f));
  EXPECT_EQ(events_, (std::vector<std::string>{"start", "victory"}));
  EXPECT_EQ(countHeard, 2);  // the coin on the track, no coin on the scales: multiplier 1
  EXPECT_EQ(multiplierHeard, 1);
  EXPECT_EQ(Wallet(), 2.0);

  // Continue: the next level, waiting for a press; no session event until it starts.
  Session().NextLevel();
  EXPECT_EQ(LevelName(), "Level1");
  EXPECT_EQ(events_.size(), 2u);
  Simulate(0.5f);
  EXPECT_EQ(Player().CurrentBehaviourType(), PlayerBehaviourType::Idle);
  Press();
  EXPECT_EQ(events_.back(), "start");
}

TEST_F(GameControllerTest, ARestartAfterALossRebuildsTheLevelFromScratchAndKeepsTheCoinsWon) {
  PutLevels(1, "DeadZone");
  Compose();
  Listen();
  Press();
  // The coin is taken and paid on the way; then the character falls into the pit.
  ASSERT_TRUE(SimulateUntil([&] { return Player().CurrentBehaviourType() == PlayerBehaviourType::FalingDeath; }, 5.0f));
  EXPECT_EQ(Wallet(), 2.0);
  Simulate(1.6f);
  EXPECT_EQ(events_, (std::vector<std::string>{"start", "lose"}));
  Engine::GameObject* oldLevel = &Level().levelView()->gameObject();

  Session().RestartLevel();
  EXPECT_EQ(events_.back(), "restart");
  EXPECT_TRUE(oldLevel->isDestroyed());
  EXPECT_EQ(LevelName(), "Level0");
  EXPECT_EQ(Progress().LevelNumber(), 0);
  EXPECT_EQ(Player().CurrentBehaviourType(), PlayerBehaviourType::Idle);
  EXPECT_EQ(Wallet(), 2.0);  // a restart takes nothing back
  Simulate(0.1f);
  // The coin is back on the track, and the old level is gone.
  auto& scene = runtime_.scenes().ActiveOrDefault();
  std::vector<Game::Level::Objects::CoinObject*> coins;
  for (Engine::GameObject* root : scene.GetRootGameObjects()) root->GetComponentsInChildren(coins, true);
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_TRUE(coins[0]->selfCollider->enabled());
  EXPECT_EQ(scene.FindObjectOfType<Game::Levels::LevelView>(true), Level().levelView());

  // Waiting for a press again: the same coin pays again.
  Press();
  ASSERT_TRUE(SimulateUntil([&] { return Wallet() == 4.0; }, 5.0f));
  EXPECT_EQ(events_, (std::vector<std::string>{"start", "lose", "restart", "start"}));
}

TEST_F(GameControllerTest, ReportsOfADestroyedLevelGoNowhere) {
  PutLevels(1, "DeadZone");
  Compose();
  Listen();
  Press();
  // In the pit: the failure report is on its way when the level is rebuilt.
  ASSERT_TRUE(SimulateUntil([&] { return Player().CurrentBehaviourType() == PlayerBehaviourType::FalingDeath; }, 5.0f));
  Session().RestartLevel();
  Simulate(3.0f);
  EXPECT_EQ(events_, (std::vector<std::string>{"start", "restart"}));
}

TEST_F(GameControllerTest, AnEmptyLevelListCannotStartASession) {
  UseLevels(0);
  Compose();
  EXPECT_THROW(Session(), Engine::Error);
}

TEST_F(GameControllerTest, RebuildingTwiceStillWaitsForOnePress) {
  PutLevels(1);
  Compose();
  Listen();
  Session().RestartLevel();
  Session().RestartLevel();
  Press();
  EXPECT_EQ(analytics_.startLevels, 1);
  EXPECT_EQ(events_, (std::vector<std::string>{"restart", "restart", "start"}));
}
