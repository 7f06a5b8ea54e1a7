// Daily quests: the first set and the refresh cycle, the weighted draw, progress, claims, the
// extra rewards and the daily window.
#include "shared/quest/QuestFixture.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "shared/quest/DailyQuestItem.h"
#include "shared/quest/DailyQuestsDataProvider.h"
#include "shared/quest/DailyTaskDataProvider.h"

using namespace QuestTest;

namespace {

// Runs the daily quest service, its saved record and its window together on the simulated clock of
// the fixture. A test that needs a set calls Start and then runs a frame, because the set is drawn
// on a frame and not by Start. It then writes progress straight into the record or jumps the wall
// clock with Away, and checks the record, the wallet and the rows. Rows show the state from when
// they were drawn, so progress is written before the window is shown.
class DailyQuests : public QuestFixture {
 protected:
  /// Opens the daily window and returns the row of task `id`.
  DailyQuestItem& Row(std::int32_t id) {
    // An open window is left as it is, so progress must be written before the first call if the
    // row is to show it.
    if (!DailyView().IsOpened()) Daily().ShowWindow();
    for (DailyQuestItem* row : DailyView().ListItems())
      if (row->ItemData().QuestId == id) return *row;
    throw Engine::Error("no row for task " + std::to_string(id));
  }
  /// Completes every task of the current set.
  void CompleteSet() {
    // 1000 is past each target used here, the largest being 100. The record is written directly
    // and no event is reported, so an open window has to be shown again to draw its rows complete.
    for (std::int32_t id : ActiveIds()) DailyRecord().ActiveQuests.Find(id)->Progress = 1000;
  }
};

}  // namespace

TEST_F(DailyQuests, TheFirstFrameDrawsASetAndALongAbsenceDrawsExactlyOneMore) {
  Start();
  EXPECT_EQ(DailyRecord().RefreshTime, 0) << "a new player has no set";
  Simulate(0.02);
  const std::vector<std::int32_t> first = ActiveIds();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NEAR(DailyRecord().RefreshTime, START_TIME + daily_.RefreshInterval, 1);

  // Three days away: one refresh at the first frame back, the next expiry a day after it.
  Away(3 * 86400);
  Simulate(1.0);
  // The new expiry counts from the return, three days in, plus the interval of one day. Counting
  // from the old expiry would give only two days.
  EXPECT_NEAR(DailyRecord().RefreshTime, START_TIME + 4 * 86400, 2);
  std::vector<std::int32_t> archived;
  for (const auto& [id, quest] : DailyRecord().ArchiveQuests) archived.push_back(id);
  EXPECT_EQ(archived, first) << "the archive is the first set, so only one refresh ran";
  EXPECT_EQ(ActiveIds().size(), 2u);
}

TEST_F(DailyQuests, EveryDrawEndsWithDistinctTasksWhateverTheWeights) {
  // Draws run from 1 upward, so a first item of weight 1 is never landed on: without a way out,
  // weights [1, 1] for two places would draw for ever.
  struct Case {
    std::vector<std::int32_t> weights;
    std::int32_t size;
  };
  for (const Case& c : std::vector<Case>{{{1, 1}, 2}, {{1, 1, 1}, 3}, {{1, 5}, 2}, {{0, 0}, 2}, {{7, 1}, 1}}) {
    daily_.Categories = {{c.size, {}}};
    for (std::size_t i = 0; i < c.weights.size(); ++i)
      daily_.Categories[0].Items.push_back({c.weights[i], Task(200 + static_cast<int>(i), EventType::WinLevel, {1}, {Coins(1)})});
    DailyTaskDataProvider drawer(daily_);
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
      // A fixed seed makes the draw repeatable, so the seed in a failure message is enough to get
      // the same draw again.
      Engine::Random::InitState(seed);
      ASSERT_EQ(drawer.GetTasks({}).size(), static_cast<std::size_t>(c.size)) << c.weights.size() << " weights, seed " << seed;
    }
  }
}

TEST_F(DailyQuests, ACategoryWithFewerTasksThanItsSizeFailsTheRefreshAndKeepsTheSetActive) {
  Start();
  Simulate(0.02);
  const std::vector<std::int32_t> before = ActiveIds();
  // The category holds three tasks, so four places cannot be filled. The service works on this
  // same daily_ object, which is why a change made after Start reaches it.
  daily_.Categories[0].Size = 4;
  EXPECT_THROW(
      {
        try {
          Daily().RefreshQuests();
        } catch (const Engine::Error& e) {
          EXPECT_STREQ(e.what(), "Not enough tasks in the category");
          throw;
        }
      },
      Engine::Error);
  EXPECT_EQ(ActiveIds(), before);
}

TEST_F(DailyQuests, AClaimPaysOnceAndTheRowShowsItsTick) {
  Start();
  Simulate(0.02);
  const std::int32_t id = ActiveIds().front();
  const TaskData& task = daily_.GetTaskById(id);
  DailyRecord().ActiveQuests.Find(id)->Progress = task.Target(0);
  const double before = Balance(task.RewardData[0].Type.c_str());
  DailyQuestItem& row = Row(id);
  EXPECT_TRUE(row._claimButton.Get()->gameObject().activeSelf()) << "a complete task offers its claim";
  row.ClaimReward();
  row.ClaimReward();
  EXPECT_EQ(Balance(task.RewardData[0].Type.c_str()), before + task.RewardData[0].Amount);
  EXPECT_TRUE(row._checkRoot.Get()->activeSelf());
  EXPECT_FALSE(row._claimButton.Get()->gameObject().activeSelf());
  EXPECT_FALSE(Resolve<DailyQuestsDataProvider>().TryGetReward(999)) << "a task not in the set pays nothing";
}

TEST_F(DailyQuests, ARewardWithoutAPayerStaysClaimable) {
  daily_.Categories = {{1, {{1, Task(501, EventType::WinLevel, {1}, {{"gems", 5}})}}}};
  daily_.ExtraReward = {{"gems", 9}};
  Start();
  Simulate(0.02);
  CompleteSet();
  DailyQuestItem& row = Row(501);
  EXPECT_THROW(row.ClaimReward(), Engine::Error);
  // A claim is marked only once its payment has gone through, so a failed one leaves the flags and
  // the extra step as they were.
  EXPECT_FALSE(DailyRecord().ActiveQuests.Find(501)->GettingReward);
  EXPECT_THROW(ExtraBox().Claim(), Engine::Error);
  EXPECT_FALSE(DailyRecord().GettingExtraReward);
  EXPECT_EQ(DailyRecord().ExtraRewardStep, 0);
}

TEST_F(DailyQuests, ExtraRewardsRotateWithClaimsAndAnUnclaimedOneCarriesOver) {
  Start();
  Simulate(0.02);
  // Each set: whether its extra reward is claimed, and the reward it offers.
  struct Set {
    bool claim;
    std::int32_t offered;
  };
  // The list is 100 coins, 2 keys, 300 coins. Claiming the 100 moves on to the keys; set 1 leaves
  // them unclaimed, so set 2 offers them again; 300 follows, and the claim after it wraps back to
  // 100.
  const std::vector<Set> sets = {{true, 100}, {false, 2}, {true, 2}, {true, 300}, {true, 100}};
  for (std::size_t i = 0; i < sets.size(); ++i) {
    Daily().ShowWindow();
    EXPECT_EQ(Daily().BuildWindowData().ExtraReward.Amount, sets[i].offered) << "set " << i;
    if (sets[i].claim) {
      CompleteSet();
      Daily().ShowWindow();  // drawn complete, so its claim button is live
      ExtraBox().Claim();
      EXPECT_TRUE(ExtraBox().Claimed());
    }
    Away(86400);
    Simulate(0.02);
    EXPECT_FALSE(DailyRecord().GettingExtraReward) << "a new set's extra reward is open";
  }
  // CompleteSet pays nothing by itself and no row is claimed, so the balances come from the extra
  // rewards alone.
  EXPECT_EQ(Balance("coins"), 100 + 300 + 100);
  EXPECT_EQ(Balance("keys"), 2);
}

TEST_F(DailyQuests, ASavedStepPastAShortenedListAndAnUnlistedTaskStillOpenTheWindow) {
  Start();
  Simulate(0.02);
  DailyRecord().ExtraRewardStep = 7;  // saved by a release with a longer list
  DailyRecord().ActiveQuests.Set(999, QuestData{3, false});  // a task this release dropped
  Daily().ShowWindow();
  EXPECT_TRUE(DailyView().IsOpened());
  EXPECT_EQ(DailyView().ListItems().size(), 2u) << "the unlisted task is left out";
  EXPECT_EQ(Daily().BuildWindowData().ExtraReward.Amount, 2) << "step 7 of three wraps to 1";
  ASSERT_FALSE(log_.empty());
  EXPECT_NE(log_.back().find("Not found data from daily task : 999"), std::string::npos);
}

TEST_F(DailyQuests, TheCountdownNeverShowsANegativeTimeAndStopsWhenTheWindowCloses) {
  Start();
  Simulate(0.02);
  Daily().ShowWindow();
  Simulate(1.0);
  // One second after the set was drawn, 86400 - 1 = 86399 seconds are left, which is 23:59:59.
  EXPECT_EQ(DailyView()._timerLabel.Get()->text(), "23:59:59");
  // Past the refresh time in a frame where the refresh has not run yet.
  Resolve<IDailyQuestService>().Dispose();
  // With the service disposed no frame replaces the set, so the expiry stays 30 seconds in the
  // past and the label has to stop at zero.
  DailyRecord().RefreshTime = Now() - 30;
  Daily().ShowWindow();
  Simulate(0.1);
  EXPECT_EQ(DailyView()._timerLabel.Get()->text(), "00:00:00");

  DailyView().Close();
  Simulate(0.5);
  EXPECT_FALSE(DailyView().Root.Get()->activeSelf());
  // A countdown that still ran would write over this text.
  DailyView()._timerLabel.Get()->SetText("stopped");
  Simulate(0.5);
  EXPECT_EQ(DailyView()._timerLabel.Get()->text(), "stopped");
  EXPECT_TRUE(DailyView().ListItems().empty()) << "rows went back to the pool";
}

TEST_F(DailyQuests, ARefreshWhileTheWindowIsOpenRedrawsItWithTheNewSet) {
  Start();
  Simulate(0.02);
  Daily().ShowWindow();
  CompleteSet();
  Away(86400);
  Simulate(0.04);
  std::vector<std::int32_t> shown;
  for (DailyQuestItem* row : DailyView().ListItems()) {
    shown.push_back(row->ItemData().QuestId);
    // CompleteSet gave the old set a progress of 1000, so zero shows that the row was drawn from
    // the new one.
    EXPECT_EQ(row->ItemData().Progress, 0);
  }
  EXPECT_EQ(shown, ActiveIds());
  Simulate(1.0);
  // Searching from position 0 matches only at the start of the text, so 23:59:50 to 23:59:59 pass.
  EXPECT_EQ(DailyView()._timerLabel.Get()->text().rfind("23:59:5", 0), 0u) << "the new set's countdown";
}

TEST_F(DailyQuests, ADailyRowBeyondItsTargetShowsAFullLabelAndAnOverfullBar) {
  daily_.Categories = {{1, {{1, Task(601, EventType::CutWall, {5}, {Coins(10)})}}}};
  Start();
  Simulate(0.02);
  DailyRecord().ActiveQuests.Find(601)->Progress = 7;
  DailyQuestItem& row = Row(601);
  UI::Widgets::MaskableProgress& bar = *row._maskableProgress.Get();
  EXPECT_EQ(bar.ScoreLabel.Get()->text(), "5/5");
  // The label stops at the target but the fill does not: a bar 400 wide times 7 / 5 gives 560.
  EXPECT_FLOAT_EQ(bar.Filler.Get()->sizeDelta().x, 400.0f * 7.0f / 5.0f);
  EXPECT_TRUE(row._claimButton.Get()->gameObject().activeSelf());
  EXPECT_EQ(row._description.Get()->text(), "Reach 5");
}
