// The example host: it starts the services, follows the wallet, and its overlay's buttons open
// the windows and report the test events; the overlay is drawn only inside a GUI frame.
#include "shared/quest/QuestFixture.h"

#include <imgui.h>

#include "shared/quest/DailyQuestItem.h"
#include "shared/quest/ExampleQuestContoller.h"

using namespace QuestTest;

namespace {

class ExampleHost : public QuestFixture {
 protected:
  ExampleQuestContoller& Host() {
    if (!host_) {
      host_ = &Scene().CreateGameObject("ExampleQuestContoller").AddComponent<ExampleQuestContoller>();
      Compose();
    }
    return *host_;
  }
  ExampleQuestContoller* host_ = nullptr;
};

}  // namespace

TEST_F(ExampleHost, StartsTheServicesAndItsButtonsOpenTheWindowsAndReportTheTestEvents) {
  daily_.Categories = {{1, {{1, Task(901, EventType::TestType1, {2}, {Coins(30)})}}}};
  achievements_.TasksData.push_back(Task(4, EventType::TestType1, {5}, {Keys(1)}));
  ExampleQuestContoller& host = Host();
  Simulate(0.04);  // Start, then the first set on the next frame
  ASSERT_EQ(ActiveIds(), std::vector<std::int32_t>{901}) << "the daily service follows time once started";
  EXPECT_EQ(host.CoinsLabel(), "Coins : 0");

  host.ReportTestType();
  host.ReportTestType1();
  host.ReportTestType1();
  EXPECT_EQ(AchievementRecord().Achievements.Find(1)->Value, 1);
  EXPECT_EQ(DailyRecord().ActiveQuests.Find(901)->Progress, 2);

  host.OpenDailyQuests();
  EXPECT_TRUE(DailyView().IsOpened());
  DailyView().ListItems().at(0)->ClaimReward();
  EXPECT_EQ(host.CoinsLabel(), "Coins : 30") << "the label follows the wallet";
  host.OpenAchievements();
  EXPECT_TRUE(AchievementsView().Root.Get()->activeSelf());
}

TEST_F(ExampleHost, DrawsItsOverlayOnlyInAGuiFrame) {
  Host();
  Simulate(0.04);  // no GUI context: the scene runs without an overlay

  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(540, 960);
  io.IniFilename = nullptr;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);  // a font atlas, as a back end would build
  for (int frame = 0; frame < 2; ++frame) {  // a window that fits itself shows from its second frame
    ImGui::NewFrame();
    Simulate(0.02);
    ImGui::Render();
  }
  const ImDrawData* drawn = ImGui::GetDrawData();
  ASSERT_NE(drawn, nullptr);
  EXPECT_GT(drawn->TotalVtxCount, 0) << "the overlay's window, buttons and label";
  ImGui::DestroyContext();
}
