// The quest records in their save files: the exact text, and the state surviving a restart.
#include "shared/quest/QuestFixture.h"

#include "shared/save/SaveTestSupport.h"

using namespace QuestTest;

namespace {

// Checks the quest records twice: once against the literal text of their save file, and once
// against a second container opened on the same folder. Both tests change the live records through
// the fixture and then save the resolved container, since a change reaches the disk only through
// that call.
class QuestRecords : public QuestFixture {};

}  // namespace

TEST_F(QuestRecords, TheDailyRecordIsWrittenInTheSaveFormat) {
  Compose();
  // The file holds the sum as a plain number: 1798362000 is START_TIME plus 86400, so moving
  // START_TIME changes the literal below.
  DailyRecord().RefreshTime = START_TIME + 86400;
  // 102 goes in before 101 and stands first in the expected text: entries keep the order they were
  // set in, not key order.
  DailyRecord().ActiveQuests.Set(102, QuestData{40, false});
  DailyRecord().ActiveQuests.Set(101, QuestData{3, true});
  DailyRecord().ExtraRewardStep = 2;
  Resolve<QuorlinCommon::SaveSystem::DataContainer>().Save();
  EXPECT_EQ(SaveTestSupport::ReadText(temp_.Path() / "Saves" / "DailyQuestData.sav"), R"({
  "$type": "QuorlinCommon.Quest.Scripts.Data.DailyQuestData, QuorlinCommon",
  "GettingExtraReward": false,
  "RefreshTime": 1798362000,
  "ActiveQuests": {
    "$type": "map<int32, QuorlinCommon.Quest.Scripts.Data.QuestData>",
    "102": {
      "$type": "QuorlinCommon.Quest.Scripts.Data.QuestData, QuorlinCommon",
      "Progress": 40,
      "GettingReward": false
    },
    "101": {
      "$type": "QuorlinCommon.Quest.Scripts.Data.QuestData, QuorlinCommon",
      "Progress": 3,
      "GettingReward": true
    }
  },
  "ArchiveQuests": {
    "$type": "map<int32, QuorlinCommon.Quest.Scripts.Data.QuestData>"
  },
  "ExtraRewardStep": 2
})");
}

TEST_F(QuestRecords, QuestsAndAchievementsSurviveARestartOnlyWhenSaved) {
  Start();
  Simulate(0.02);
  const std::vector<std::int32_t> set = ActiveIds();
  DailyRecord().ActiveQuests.Find(set[0])->Progress = 2;
  // Four events come before the save and one after, so the restarted achievement must read 4, not
  // 5.
  for (int i = 0; i < 4; ++i) Events().LogEvent(EventType::TestType);
  Resolve<QuorlinCommon::SaveSystem::DataContainer>().Save();
  Events().LogEvent(EventType::TestType);  // not saved: lost with the run

  // A new start on the same folder.
  QuorlinCommon::SaveSystem::DataContainer again(Engine::PosixFileSystem::Shared(), temp_.Path() / "Saves");
  // Registering loads the files already in the folder into these new records.
  again.RegisterSaveable(std::make_shared<AchievementsData>()).RegisterSaveable(std::make_shared<DailyQuestData>());
  const DailyQuestData& daily = again.GetData<DailyQuestData>();
  EXPECT_EQ(daily.RefreshTime, DailyRecord().RefreshTime);
  std::vector<std::int32_t> ids;
  for (const auto& [id, quest] : daily.ActiveQuests) ids.push_back(id);
  EXPECT_EQ(ids, set);
  EXPECT_EQ(daily.ActiveQuests.Find(set[0])->Progress, 2);
  EXPECT_EQ(again.GetData<AchievementsData>().Achievements.Find(1)->Value, 4);
}
