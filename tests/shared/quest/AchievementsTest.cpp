// Achievements: stages and claims, the events entry point, the notifications and the list.
#include "shared/quest/QuestFixture.h"

#include "engine/core/Error.h"
#include "shared/quest/AchievementItem.h"
#include "shared/quest/AchievementProgressCounter.h"
#include "shared/quest/AchievementDataProvider.h"
#include "shared/quest/ClaimAchievementRewardCommand.h"
#include "shared/quest/CurrencyContentMapper.h"
#include "shared/quest/DailyQuestProgressCounter.h"
#include "shared/quest/DailyQuestsDataProvider.h"
#include "shared/save/DataContainer.h"

using namespace QuestTest;

namespace {

// Drives achievements through the fixture's scene: events are reported, progress is read back from
// the records, rewards are claimed through list rows or the claim command, and banners are watched
// through the notification queue. The task lists are set up before Start, and tests with daily
// tasks then simulate 0.02 s so that the daily set exists before the first report. A plain event
// goes to the achievements first and to the daily tasks after them, so an error in the first part
// keeps it from the second. Simulated time also decides when a banner has ended and IsPlayable
// turns false.
class Achievements : public QuestFixture {
 protected:
  // Returns a copy, so a later report does not change a result already taken. A missing entry
  // gives -1 in all fields, which tells an achievement that was never counted from one standing at
  // 0.
  AchievementData Entry(std::int32_t id) {
    const AchievementData* entry = AchievementRecord().Achievements.Find(id);
    return entry ? *entry : AchievementData{-1, -1, -1};
  }
  // Opens the window on each call and returns a row owned by the view's list. Closing the window
  // empties that list, so the reference must not be used after that.
  AchievementItem& Row(std::size_t index) {
    Resolve<IAchievementsService>().ShowWindow();
    return *AchievementsView().ListItems().at(index);
  }
};

}  // namespace

TEST_F(Achievements, StagesAreReachedClaimedOneByOneAndTheLastClaimCompletesTheAchievement) {
  Start();
  for (int i = 0; i < 10; ++i) Events().LogEvent(EventType::TestType);
  EXPECT_EQ(Entry(1), (AchievementData{10, 0, 0}));
  EXPECT_TRUE(Notifications().IsPlayable()) << "ready: one notification, on the tenth report";

  AchievementItem& row = Row(0);
  // Claiming the first stage pays 10 coins, puts the value back to 0 and moves the stage from 0 to
  // 1.
  row.ClaimReward();
  EXPECT_EQ(Entry(1), (AchievementData{0, 0, 1}));
  EXPECT_EQ(Balance("coins"), 10);
  row.ClaimReward();  // before the row redraws: nothing is ready, nothing is paid
  EXPECT_EQ(Entry(1), (AchievementData{0, 0, 1}));
  EXPECT_EQ(Balance("coins"), 10);

  // Lets the first banner end; otherwise the check below could not tell it from a second one.
  Simulate(3.0);
  for (int i = 0; i < 50; ++i) Events().LogEvent(EventType::TestType);
  EXPECT_FALSE(Notifications().IsPlayable()) << "no second notification for the same achievement in one run";
  // The second stage pays 20, so the balance goes from 10 to 30.
  row.ClaimReward();
  EXPECT_EQ(Entry(1), (AchievementData{0, 0, 2}));
  EXPECT_EQ(Balance("coins"), 30);
  EXPECT_EQ(Entry(2).Value, 1) << "the last claim reported CompleteAchievement";

  // A completed achievement pays nothing more and reads no reward past its last.
  for (int i = 0; i < 60; ++i) Events().LogEvent(EventType::TestType);
  // Stage 2 is already one past the last reward, whose index is 1, so this claim must stop before
  // it looks one up.
  row.ClaimReward();
  EXPECT_EQ(Entry(1).Stage, 2);
  EXPECT_EQ(Balance("coins"), 30);
  EXPECT_EQ(Entry(2).Value, 1) << "completing is reported once";
  EXPECT_EQ(row._description.Get()->text(), "Completed");
  EXPECT_TRUE(row._completeAchievementRoot.Get()->activeSelf());
  EXPECT_FALSE(row._claimButton.Get()->gameObject().activeSelf());
  // The label stays at the last target although 60 more events were reported after completion.
  EXPECT_EQ(row._disabledProgress.Get()->ScoreLabel.Get()->text(), "50/50");
}

TEST_F(Achievements, ProgressIsSetOrAddedAndNotifiesOnlyWhenTheTargetIsCrossedFromBelow) {
  // One table for both counters: each case is its own task (a task notifies once per run).
  struct Case {
    // True: a report replaces the progress. False: it is added to it.
    bool rewrite;
    std::vector<std::int32_t> values;
    std::int32_t progress;
    std::vector<bool> notified;  // asked for at each report
  };
  // The target is 8 throughout. Adding 5 and 3 reaches it on the second report, while replacing
  // leaves 3 and stays silent. With 9, 3, 10 the first report crosses, the second falls back, and
  // the third crosses again but is silent because the task has notified already. In the last case
  // -2 is kept, not raised to 0, so adding 10 gives exactly 8.
  const std::vector<Case> cases = {
      {false, {5, 3}, 8, {false, true}},
      {true, {5, 3}, 3, {false, false}},
      {true, {30, 20}, 20, {true, false}},
      {true, {9, 3, 10}, 10, {true, false, false}},
      {false, {8, 1}, 9, {true, false}},
      {false, {-2, 10}, 8, {false, true}},
  };
  std::vector<TaskData> dailyTasks;
  achievements_.TasksData.clear();
  // The category asks for as many tasks as it holds, so the set contains all of them whichever way
  // they are picked. The progress lookup below relies on that.
  daily_.Categories = {{static_cast<std::int32_t>(cases.size()), {}}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Ids from 400 and from 700 keep the two kinds of task apart, so each case starts without
    // earlier progress or notifications.
    achievements_.TasksData.push_back(Task(400 + static_cast<int>(i), EventType::CollectCoins, {8}, {Coins(1)}, cases[i].rewrite));
    daily_.Categories[0].Items.push_back({1, Task(700 + static_cast<int>(i), EventType::CollectCoins, {8}, {Coins(1)}, cases[i].rewrite)});
  }
  Start();
  Simulate(0.02);  // the set: every daily task
  auto daily = scene_->GetContainer().ResolveShared<DailyQuestProgressCounter>();
  auto achievement = scene_->GetContainer().ResolveShared<AchievementProgressCounter>();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // Both counters are called through their base class, so one loop holds them to the same rules.
    for (AbstractProgressCounter* counter : {static_cast<AbstractProgressCounter*>(daily.get()), static_cast<AbstractProgressCounter*>(achievement.get())}) {
      const bool isDaily = counter == daily.get();
      const TaskData& task = isDaily ? daily_.Categories[0].Items[i].TaskData : achievements_.TasksData[i];
      for (std::size_t r = 0; r < c.values.size(); ++r) {
        counter->UpdateOnValue(task, c.values[r]);
        EXPECT_EQ(Notifications().IsPlayable(), c.notified[r]) << (isDaily ? "daily" : "achievement") << " case " << i << " report " << r;
        Simulate(1.2);  // the banner has gone
      }
      // The rules are shared but the storage is not: each counter writes its progress to its own
      // record.
      const std::int32_t progress = isDaily ? DailyRecord().ActiveQuests.Find(task.Id)->Progress : Entry(task.Id).Value;
      EXPECT_EQ(progress, c.progress) << (isDaily ? "daily" : "achievement") << " case " << i;
    }
  }
}

TEST_F(Achievements, OneReportMovesTheFirstAchievementOfItsTypeAndEveryDailyTaskOfIt) {
  // Has the same type as achievement 3 and stands after it in the list, so the report must stop at
  // 3 and leave this one without an entry.
  achievements_.TasksData.push_back(Task(4, EventType::WinLevel, {9}, {Coins(1)}));
  daily_.Categories = {{1, {{1, Task(101, EventType::WinLevel, {3}, {Coins(50)})}}}};
  Start();
  Simulate(0.02);
  Events().LogEvent(EventType::WinLevel);
  EXPECT_EQ(Entry(3).Value, 1);
  EXPECT_EQ(Entry(4).Value, -1) << "only the first achievement of the type counts";
  EXPECT_EQ(DailyRecord().ActiveQuests.Find(101)->Progress, 1);

  // A type without an achievement stops the report before any daily task counts.
  daily_.Categories[0].Items[0].TaskData.TriggerData.EventType = EventType::CutWall;
  // The daily task now has the type CutWall, which no achievement here has. Its progress staying
  // at 1 shows that the error came before the daily tasks were reached.
  try {
    Events().LogEvent(EventType::CutWall);
    FAIL() << "no error";
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Not found achievement data from trigger : CutWall");
  }
  EXPECT_EQ(DailyRecord().ActiveQuests.Find(101)->Progress, 1);
}

TEST_F(Achievements, AParameterCountsOnlyTasksListingIt) {
  achievements_.TasksData = {Task(11, EventType::CutWall, {5}, {Coins(1)}, false, {7, 8}),
                             Task(12, EventType::CutWall, {5}, {Coins(1)}, false, {9}),
                             Task(2, EventType::CompleteAchievement, {1}, {Keys(1)})};
  daily_.Categories = {{1, {{1, Task(101, EventType::CutWall, {3}, {Coins(50)}, false, {7})}}}};
  Start();
  Simulate(0.02);
  // 7 is listed by achievement 11 and daily task 101, so both move to 1; achievement 12 lists only
  // 9 and gets no entry. Unlike a plain event, one with a parameter raises no error when its type
  // has no achievement.
  Events().LogEventWithParameter(EventType::CutWall, 7);
  Events().LogEventWithParameter(EventType::CutWall, 3);   // listed by nothing
  Events().LogEventWithParameter(EventType::WinLevel, 7);  // a type without achievements: not an error
  EXPECT_EQ(Entry(11).Value, 1);
  EXPECT_EQ(Entry(12).Value, -1);
  EXPECT_EQ(DailyRecord().ActiveQuests.Find(101)->Progress, 1);
}

TEST_F(Achievements, ClaimingWithoutAnEntryOrAPayerChangesNothing) {
  achievements_.TasksData.push_back(Task(5, EventType::TestType1, {1}, {{"gems", 3}}));
  Start();
  // Nothing has been reported yet, so achievement 1 has no entry to claim from.
  try {
    scene_->GetContainer().Instantiate<ClaimAchievementRewardCommand>()->Execute(achievements_.TasksData[0], nullptr, nullptr);
    FAIL() << "no error";
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Not found saved data from achievement 1");
  }
  Events().LogEvent(EventType::TestType1);
  // This achievement is at its target, but no mapper pays out gems. The error comes before the
  // entry changes, so value 1 and stage 0 remain and the stage is not used up.
  try {
    scene_->GetContainer().Instantiate<ClaimAchievementRewardCommand>()->Execute(achievements_.TasksData[3], nullptr, nullptr);
    FAIL() << "no error";
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "not found mapper from : gems");
  }
  EXPECT_EQ(Entry(5), (AchievementData{1, 0, 0}));
}

TEST_F(Achievements, TheListOpensAtTheTopOrScrolledToTheFirstReadyRow) {
  achievements_.TasksData.clear();
  for (int i = 0; i < 9; ++i) achievements_.TasksData.push_back(Task(20 + i, EventType::TestType, {4}, {Coins(1)}));
  Start();
  // Opens with the rows whose achievements are at their target, returns the content's y.
  auto openWithReady = [&](std::vector<int> rows) {
    // Cleared on each call, so only the rows passed in are ready and an earlier call leaves
    // nothing behind.
    AchievementRecord().Achievements.Clear();
    for (int row : rows) AchievementRecord().Achievements.Set(20 + row, AchievementData{4, 0, 0});
    Resolve<IAchievementsService>().ShowWindow();
    // The content's y grows as the list scrolls down; 0 is the top.
    return AchievementsView()._achievementsRect.Get()->content()->anchoredPosition().y;
  };
  EXPECT_EQ(openWithReady({}), 0.0f);
  EXPECT_EQ(AchievementsView().ListItems().size(), 9u);
  EXPECT_EQ(AchievementsView().ListItems().at(0)->_description.Get()->text(), "Reach 4") << "never counted: stage 0, value 0";
  const float third = openWithReady({3});
  EXPECT_GT(third, 0.0f);
  EXPECT_EQ(openWithReady({3, 7}), third) << "the first ready row wins";
  // Row 7 lies four rows below row 3, and 4 * 200 = 800.
  EXPECT_FLOAT_EQ(openWithReady({7}) - third, 4 * 200.0f) << "four rows of 200 further down";
  EXPECT_TRUE(AchievementsView().ListItems().at(7)->_claimButton.Get()->gameObject().activeSelf());

  AchievementsView().Close();
  // Closing takes time: the rows and the root are checked only after half a second has been
  // played.
  Simulate(0.5);
  EXPECT_TRUE(AchievementsView().ListItems().empty());
  EXPECT_FALSE(AchievementsView().Root.Get()->activeSelf());
}

TEST_F(Achievements, NotificationsPlayOneAfterAnotherAndAFailedOneDoesNotStopTheQueue) {
  daily_.Categories = {{1, {{1, Task(101, EventType::WinLevel, {1}, {Coins(50)})}}}};
  achievements_.TasksData = {Task(3, EventType::WinLevel, {1}, {Coins(5)})};
  Start();
  Simulate(0.02);
  Events().LogEvent(EventType::WinLevel);  // both cross in the same report
  EXPECT_EQ(Banner()._header.Get()->text(), QuestNotificationView::ACHIEVEMENT_HEADER);
  // The banner on screen is no longer counted as queued, so two notifications leave one waiting.
  // The achievement's comes first because achievements are counted before daily tasks.
  EXPECT_EQ(Notifications().Queued(), 1u);
  // Long enough for one banner to end and the next to start, but too short for both.
  Simulate(1.1);
  EXPECT_EQ(Banner()._header.Get()->text(), QuestNotificationView::DAILY_HEADER);
  EXPECT_EQ(Banner()._description.Get()->text(), "Reach 1");
  Simulate(1.1);
  EXPECT_FALSE(Notifications().IsPlayable());
}

TEST_F(Achievements, ABannerThatCannotPlayIsLoggedAndTheQueueGoesOn) {
  // Set before Start, so the scene comes up with a banner that has no Appear clip to play.
  bannerHasAppear_ = false;
  daily_.Categories = {{1, {{1, Task(101, EventType::WinLevel, {1}, {Coins(50)})}}}};
  achievements_.TasksData = {Task(3, EventType::WinLevel, {1}, {Coins(5)}), Task(2, EventType::CompleteAchievement, {1}, {Keys(1)})};
  Start();
  Simulate(0.02);
  Events().LogEvent(EventType::WinLevel);
  Simulate(0.1);
  EXPECT_FALSE(Notifications().IsPlayable());
  EXPECT_EQ(Notifications().Queued(), 0u);
  // An assertion that ends the test, because the next line reads the second log entry.
  ASSERT_EQ(log_.size(), 2u) << "both shows failed and were logged";
  EXPECT_NE(log_[1].find("Not found clip : Appear"), std::string::npos);
  Events().LogEvent(EventType::CompleteAchievement);
  // Still true right after the report: the show fails only once time moves on, which then adds the
  // third log line.
  EXPECT_TRUE(Notifications().IsPlayable()) << "a later notification is tried too";
  Simulate(0.1);
  EXPECT_FALSE(Notifications().IsPlayable());
  EXPECT_EQ(log_.size(), 3u);
}
