/*
 * Puts the quest module together and runs it on simulated time, with row templates in memory and
 * saves in a temporary folder. The fixture's constructor fills default configurations that a test
 * may edit; Compose then builds the scene and the two contexts, and Start also initializes the
 * services. After that, Simulate moves time by frames while Away moves only the wall clock. The
 * accessors hand out the live services, records and views, so a test can change the state the
 * module works on and look at the result.
 */
#pragma once
// A scene holding the quest module: the two windows, the notification banner, row templates
// in a memory resource store, the save container in a temporary folder and the wallet. Time is
// simulated: frames of 0.02 s move both the animations and the wall clock, which starts at
// START_TIME. Tests report events, click rows and let time pass.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/di/Context.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/platform/PersistentDataPath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shared/common/FrameEventsBroadcaster.h"
#include "shared/common/MaskableProgress.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/UserProfileInstaller.h"
#include "shared/quest/AchievementsConfig.h"
#include "shared/quest/AchievementsData.h"
#include "shared/quest/AchievementsService.h"
#include "shared/quest/DailyQuestData.h"
#include "shared/quest/DailyQuestsConfig.h"
#include "shared/quest/AchievementsWindow.h"
#include "shared/quest/DailyQuestService.h"
#include "shared/quest/DailyQuestWindow.h"
#include "shared/quest/ExtraRewardContainer.h"
#include "shared/quest/IEventsLogger.h"
#include "shared/quest/QuestComponents.h"
#include "shared/quest/QuestModuleInstaller.h"
#include "shared/quest/QuestNotificationView.h"
#include "shared/quest/ShowNotificationCommand.h"
#include "shared/save/DataContainer.h"
#include "shared/save/SaveSystemInstaller.h"
#include "shared/save/SaveTestSupport.h"

namespace QuestTest {

using namespace QuorlinCommon::Quest;

// Turns a lambda into an installer, so the fixture can bind its own members as instances without a
// class for each set of bindings.
struct FnInstaller : Engine::Di::Installer {
  explicit FnInstaller(std::function<void(Engine::Di::Container&)> f) : install(std::move(f)) {}
  void InstallBindings(Engine::Di::Container& c) override { install(c); }
  std::function<void(Engine::Di::Container&)> install;
};

// 2026-12-26 09:00:00 UTC.
inline constexpr std::int32_t START_TIME = 1798275600;

// Each target becomes one stage, and the reward at the same index belongs to it: {10, 50} with
// {Coins(10), Coins(20)} gives two stages. The lengths are not compared here, which lets the
// configuration check test build uneven tasks. The {0} in the description is filled with the
// target, as in "Reach 5".
inline TaskData Task(std::int32_t id, EventType type, std::vector<std::int32_t> targets, std::vector<RewardData> rewards,
                     bool rewrite = false, std::vector<std::int32_t> parameters = {}) {
  TaskData task;
  task.Id = id;
  task.MetaData = {"task" + std::to_string(id), "Reach {0}"};
  task.TriggerData.EventType = type;
  task.TriggerData.Rewrite = rewrite;
  task.TriggerData.Parameters = std::move(parameters);
  for (std::int32_t target : targets) task.ConditionData.push_back({target});
  task.RewardData = std::move(rewards);
  return task;
}
inline RewardData Coins(std::int32_t amount) { return {"coins", amount}; }
inline RewardData Keys(std::int32_t amount) { return {"keys", amount}; }

// Rows with the parts the tests look at; the rest of their fields stay empty.
inline const char* kAchievementRow = R"({"components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [900, 200]}},
    {"type": "AchievementItem", "fields": {"_description": "Description", "_maskableProgress": "Bar",
      "_disabledProgress": "DisabledBar", "_completeAchievementRoot": "Done", "_rewardLabel": "Reward",
      "_claimButton": "Claim", "_disabledClaimButton": "ClaimOff", "_coinIcon": "Coin"}}],
  "children": [
    {"name": "Description", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Bar", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 40]}},
      {"type": "MaskableProgress", "fields": {"Original": "Bar", "Filler": "Bar/Fill", "ScoreLabel": "Bar/Label"}}],
     "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]},
                  {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "DisabledBar", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 40]}},
      {"type": "MaskableProgress", "fields": {"Original": "DisabledBar", "Filler": "DisabledBar/Fill", "ScoreLabel": "DisabledBar/Label"}}],
     "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]},
                  {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "Done", "components": [{"type": "RectTransform"}]},
    {"name": "Reward", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Claim", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
    {"name": "ClaimOff", "components": [{"type": "RectTransform"}]},
    {"name": "Coin", "components": [{"type": "RectTransform"}]}]})";

// The field values are paths of children counted from the row's root, even for the component that
// sits on Bar itself, hence "Bar/Fill". Renaming a child means changing the paths that lead to it.
// The bar's width of 400 is the base for the fill widths the tests expect.
inline const char* kDailyRow = R"({"components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [900, 200]}},
    {"type": "DailyQuestItem", "fields": {"_description": "Description", "_maskableProgress": "Bar",
      "_rewardLabel": "Reward", "_claimButton": "Claim", "_checkRoot": "Tick", "_disableClaimButton": "ClaimOff",
      "_enableCoinIcon": "Coin"}}],
  "children": [
    {"name": "Description", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Bar", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 40]}},
      {"type": "MaskableProgress", "fields": {"Original": "Bar", "Filler": "Bar/Fill", "ScoreLabel": "Bar/Label"}}],
     "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]},
                  {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "Reward", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Claim", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
    {"name": "Tick", "components": [{"type": "RectTransform"}]},
    {"name": "ClaimOff", "components": [{"type": "RectTransform"}]},
    {"name": "Coin", "components": [{"type": "RectTransform"}]}]})";

// GoogleTest builds a new instance for each test, so edits to configurations and records do not
// carry over. The wall clock, the save path and the log sink are shared by the whole process, so
// the constructor sets them anew each time. A test edits the configurations first, then calls
// Start, or Compose alone when a host in the scene starts the services.
class QuestFixture : public ::testing::Test {
 protected:
  QuestFixture() {
    // The loop and the fixture share one clock, so the time that Now and Away read is the time the
    // frames have moved.
    runtime_.loop().SetSimulatedClock(clock_);
    Engine::WallClock::StartAt(Engine::WallClock::TimePoint(std::chrono::seconds(START_TIME)));
    // Must be in place before the save system is composed, so that saves go to this test's folder.
    Engine::PersistentDataPath::SetOverride(temp_.Path());
    Engine::RegisterEngineComponents(components_);
    Engine::Ui::RegisterUiComponents(components_);
    components_.Register<UI::Widgets::MaskableProgress>("MaskableProgress");
    RegisterQuestComponents(components_);
    files_->Set("templates/AchievementItem.json", kAchievementRow);
    files_->Set("templates/DailyItem.json", kDailyRow);
    // Keeps only messages of level Warning or above under the "quest" tag, so tests can look at
    // the last entry without noise from other modules. The lambda holds this, so the destructor
    // has to put the previous sink back.
    previousSink_ = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view tag, std::string_view text) {
      if (level >= Engine::LogLevel::Warning && tag == "quest") log_.emplace_back(text);
    });

    daily_.RefreshInterval = 86400;
    // Two places for three tasks of equal weight, so each set leaves one task out and tests must
    // ask ActiveIds which ones were drawn.
    daily_.Categories.push_back({2, {{10, Task(101, EventType::WinLevel, {3}, {Coins(50)})},
                                     {10, Task(102, EventType::CollectCoins, {100}, {Coins(80)})},
                                     {10, Task(103, EventType::CutWall, {5}, {Keys(1)})}}});
    // Three different amounts, so a test can tell from the amount alone which step of the rotation
    // is offered.
    daily_.ExtraReward = {Coins(100), Keys(2), Coins(300)};
    // Achievement 1 has two stages. Achievement 2 listens for completed achievements, an event
    // whose report fails when no achievement of that type is listed.
    achievements_.TasksData = {Task(1, EventType::TestType, {10, 50}, {Coins(10), Coins(20)}),
                               Task(2, EventType::CompleteAchievement, {1}, {Keys(1)}),
                               Task(3, EventType::WinLevel, {2}, {Coins(5)})};
  }
  ~QuestFixture() override {
    // The scene context was built on the project context, so it goes first. Both end while the log
    // sink and the members they were given as instances still exist.
    scene_.reset();
    project_.reset();
    Engine::Log::SetSink(previousSink_);
  }

  /// Builds the scene's windows and composes the project and quest contexts.
  void Compose() {
    // The windows and the banner have to exist before the scene context starts, as it is composed
    // over this scene.
    BuildScene();
    project_ = std::make_unique<Engine::Di::ProjectContext>();
    project_->AddInstaller<QuorlinCommon::SaveSystem::SaveSystemInstaller>();
    project_->AddInstaller<QuorlinCommon::UserProfile::UserProfileInstaller>();
    project_->AddInstaller<FnInstaller>([this](Engine::Di::Container& c) { c.Bind<Engine::ResourceStore>().FromInstance(store_); });
    // The project context is started before the scene context is built on it, so the save, wallet
    // and resource store bindings are ready for the quest module.
    project_->Start();
    scene_ = std::make_unique<Engine::Di::SceneContext>(Scene(), *project_);
    scene_->AddInstaller<FnInstaller>([this](Engine::Di::Container& c) {
      // The fixture's own members are bound, not copies, so a test can still change a
      // configuration after Start and the services see it.
      c.Bind<AchievementsConfig>().FromInstance(achievements_);
      c.Bind<DailyQuestsConfig>().FromInstance(daily_);
    });
    scene_->AddInstaller<QuestModuleInstaller>();
    scene_->Start();
  }
  /// Composes and starts the services as a host does.
  void Start() {
    // Needs to run once, after the test has edited its configurations. The first daily set is not
    // there yet when this returns; it comes with the next frame.
    Compose();
    Resolve<IAchievementsService>().Initialize();
    Resolve<IDailyQuestService>().Initialize();
  }

  template <typename T>
  T& Resolve() {
    // Works only after Compose, since scene_ is null until then. Bindings of the project context,
    // such as the save container, are reached through the scene's container too.
    return scene_->GetContainer().Resolve<T>();
  }
  IEventsLogger& Events() { return Resolve<IEventsLogger>(); }
  // Gives tests the methods of the concrete service, such as RefreshQuests and BuildWindowData.
  // The cast is unchecked and holds only while the module binds IDailyQuestService to
  // DailyQuestService.
  DailyQuestService& Daily() { return static_cast<DailyQuestService&>(Resolve<IDailyQuestService>()); }
  // This is the record the service itself works on, so writing to it stands in for saved data or
  // for progress made earlier.
  DailyQuestData& DailyRecord() { return Resolve<QuorlinCommon::SaveSystem::DataContainer>().GetData<DailyQuestData>(); }
  AchievementsData& AchievementRecord() { return Resolve<QuorlinCommon::SaveSystem::DataContainer>().GetData<AchievementsData>(); }
  ShowNotificationCommand& Notifications() { return Resolve<ShowNotificationCommand>(); }
  double Balance(const char* currency) { return Resolve<QuorlinCommon::UserProfile::BaseUserProfileModel>().GetCurrencyCount(currency); }
  // Returns a copy in the record's own order, so a caller can keep it across a refresh and compare
  // it with the archive or the next set.
  std::vector<std::int32_t> ActiveIds() {
    std::vector<std::int32_t> ids;
    for (const auto& [id, quest] : DailyRecord().ActiveQuests) ids.push_back(id);
    return ids;
  }
  // Counts whole simulated seconds from START_TIME: after 1.02 s it gives START_TIME + 1. Jumps
  // made with Away are not part of it.
  std::int32_t Now() { return START_TIME + static_cast<std::int32_t>(std::floor(clock_->Now() - clockAtStart_)); }

  /// Frames of 0.02 s for `seconds`.
  void Simulate(double seconds) {
    // Rounded, because the quotient can fall just below a whole number and truncation would then
    // lose a frame. 0.04 gives 2 frames and 1.0 gives 50; less than 0.01 gives none.
    const int frames = static_cast<int>(std::lround(seconds / 0.02));
    for (int i = 0; i < frames; ++i) runtime_.loop().Frame(0.02);
  }
  /// The wall clock jumps by `seconds` (the player was away); game time does not move.
  void Away(std::int64_t seconds) {
    // Jumps add up, so calling this with 86400 on each of five rounds ends five days after the
    // start and the wall clock does not fall back.
    awaySeconds_ += seconds;
    const double realNow = clock_->Now();
    // StartAt sets the wall clock anew, so the time already simulated is added again. A jump of
    // 86400 after 1.02 s lands on START_TIME + 86401.02; without the last term the 1.02 s would be
    // lost.
    Engine::WallClock::StartAt(Engine::WallClock::TimePoint(std::chrono::seconds(START_TIME + awaySeconds_)) +
                               std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(realNow)));
  }

  Engine::Scene& Scene() { return runtime_.scenes().ActiveOrDefault(); }
  // The views behind these accessors are set by BuildScene and are null before Compose.
  AchievementsWindow& AchievementsView() { return *achievementsWindow_; }
  DailyQuestWindow& DailyView() { return *dailyWindow_; }
  ExtraRewardContainer& ExtraBox() { return *extraBox_; }
  QuestNotificationView& Banner() { return *banner_; }

  /// Child `name` of `parent` with a RectTransform.
  Engine::GameObject& UiObject(const std::string& name, Engine::GameObject& parent) {
    Engine::GameObject& object = Scene().CreateGameObject(name);
    object.transform().SetParent(&parent.transform(), false);
    object.AddComponent<Engine::Ui::RectTransform>();
    return object;
  }
  /// An animator with the window states, each clip `seconds` long.
  Engine::Animator& WindowAnimator(Engine::GameObject& object, float seconds, bool withAppear = true) {
    Engine::AnimatorControllerDef def;
    def.name = object.name();
    def.states = {{"Empty", "Empty", 1.0f}, {"Disappear", "Disappear", 1.0f}};
    if (withAppear) def.states.push_back({"Appear", "Appear", 1.0f});
    for (const char* clip : {"Appear", "Disappear", "Empty"}) {
      // Without Appear both the state and its clip are left out, so the controller never names a
      // clip it does not have.
      if (!withAppear && std::string(clip) == "Appear") continue;
      Engine::AnimationClipDef c;
      c.name = clip;
      // The Empty clip keeps its own short length; `seconds` applies to the clips that show and
      // hide the object.
      c.length = std::string(clip) == "Empty" ? 0.1f : seconds;
      def.clips.push_back(c);
    }
    Engine::Animator& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(std::move(def));
    return animator;
  }

  // BuildScene reads this once, so a test that wants a banner without an Appear state must clear
  // it before Compose or Start.
  bool bannerHasAppear_ = true;

 private:
  void BuildScene() {
    Engine::GameObject& canvas = Scene().CreateGameObject("Canvas");
    canvas.AddComponent<Engine::Ui::RectTransform>();
    canvas.AddComponent<Engine::Ui::Canvas>();

    // Achievements: a scroll view whose content holds the rows.
    // Windows start hidden: their components wake, and join their buttons, on the first show.
    Engine::GameObject& achievements = UiObject("Achievements", canvas);
    // Comes before the window's children and components are added, so none of them wakes while the
    // fields below are still unset.
    achievements.SetActive(false);
    Engine::GameObject& achievementsList = UiObject("List", achievements);
    Engine::GameObject& achievementsContent = UiObject("Content", achievementsList);
    achievementsContent.AddComponent<Engine::Ui::VerticalLayoutGroup>();
    auto& achievementsScroll = achievementsList.AddComponent<Engine::Ui::ScrollRect>();
    achievementsScroll.SetContent(achievementsContent.GetComponent<Engine::Ui::RectTransform>());
    achievementsScroll.SetViewport(achievementsList.GetComponent<Engine::Ui::RectTransform>());
    achievementsWindow_ = &achievements.AddComponent<AchievementsWindow>();
    // Clips of 0.2 s, that is 10 frames, so a test has to simulate longer than that after Close
    // before the root is hidden.
    achievementsWindow_->Animator = &WindowAnimator(achievements, 0.2f);
    achievementsWindow_->Root = &achievements;
    achievementsWindow_->_achievementsRect = &achievementsScroll;
    achievementsWindow_->_backButton = &UiObject("Back", achievements).AddComponent<Engine::Ui::Button>();

    // Daily quests: the rows, the countdown and the extra box.
    Engine::GameObject& daily = UiObject("Daily", canvas);
    daily.SetActive(false);
    Engine::GameObject& dailyList = UiObject("List", daily);
    Engine::GameObject& dailyContent = UiObject("Content", dailyList);
    auto& dailyScroll = dailyList.AddComponent<Engine::Ui::ScrollRect>();
    dailyScroll.SetContent(dailyContent.GetComponent<Engine::Ui::RectTransform>());
    dailyScroll.SetViewport(dailyList.GetComponent<Engine::Ui::RectTransform>());
    Engine::GameObject& box = UiObject("Extra", daily);
    // Built before the window component, which takes a pointer to it further down.
    extraBox_ = &box.AddComponent<ExtraRewardContainer>();
    extraBox_->_claimExtraButton = &UiObject("Claim", box).AddComponent<Engine::Ui::Button>();
    extraBox_->_claimExtraDisableButton = &UiObject("ClaimOff", box);
    extraBox_->_checkMark = &UiObject("Check", box);
    extraBox_->_rewardValue = &UiObject("Value", box).AddComponent<Engine::Ui::Text>();
    dailyWindow_ = &daily.AddComponent<DailyQuestWindow>();
    dailyWindow_->Animator = &WindowAnimator(daily, 0.2f);
    dailyWindow_->Root = &daily;
    dailyWindow_->_tasksRect = &dailyScroll;
    dailyWindow_->_backButton = &UiObject("Back", daily).AddComponent<Engine::Ui::Button>();
    dailyWindow_->_timerLabel = &UiObject("Timer", daily).AddComponent<Engine::Ui::Text>();
    dailyWindow_->_extraRewardContainer = extraBox_;
    dailyWindow_->_currentMoneyIcon = &UiObject("Money", daily);

    // The banner: one second in, on screen and out.
    Engine::GameObject& banner = UiObject("Banner", canvas);
    banner_ = &banner.AddComponent<QuestNotificationView>();
    // At 1 s a clip takes 50 frames, and the flag decides whether the banner has an Appear state
    // at all.
    banner_->_animator = &WindowAnimator(banner, 1.0f, bannerHasAppear_);
    banner_->_header = &UiObject("Header", banner).AddComponent<Engine::Ui::Text>();
    banner_->_description = &UiObject("Description", banner).AddComponent<Engine::Ui::Text>();
    banner_->_dailyIcon = &UiObject("DailyIcon", banner);
    banner_->_achievementIcon = &UiObject("AchievementIcon", banner);
  }

 protected:
  std::shared_ptr<Engine::SimulatedClock> clock_ = std::make_shared<Engine::SimulatedClock>();
  Engine::Runtime runtime_;
  SaveTestSupport::TempFolder temp_;
  Engine::ComponentRegistry components_;
  std::shared_ptr<Engine::MemoryAssetFiles> files_ = std::make_shared<Engine::MemoryAssetFiles>();
  // Built from components_ and files_, so it must be declared after them. The constructor may
  // still register types and add templates, since the store is first used by Compose.
  Engine::ResourceStore store_{components_, files_};
  DailyQuestsConfig daily_;
  AchievementsConfig achievements_;
  std::vector<std::string> log_;
  // Declared before scene_, so the order of destruction would be right even without the resets in
  // the destructor.
  std::unique_ptr<Engine::Di::ProjectContext> project_;
  std::unique_ptr<Engine::Di::SceneContext> scene_;

 private:
  Engine::Log::Sink previousSink_;
  AchievementsWindow* achievementsWindow_ = nullptr;
  DailyQuestWindow* dailyWindow_ = nullptr;
  ExtraRewardContainer* extraBox_ = nullptr;
  QuestNotificationView* banner_ = nullptr;
  double clockAtStart_ = 0.0;
  // Sum of all Away jumps so far, in seconds. Simulated time is kept apart, in clock_.
  std::int64_t awaySeconds_ = 0;
};

}  // namespace QuestTest
