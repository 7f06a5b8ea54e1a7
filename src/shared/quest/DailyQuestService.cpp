/*
 * Keeps the saved daily set current and turns it into what the window draws. A tick that finds the
 * set expired makes RefreshQuests replace it in the saved data and redraw the window if it is
 * open. As the window is built lazily, its refresh signal is joined either in Initialize or on
 * first use in Window, and _refreshJoined keeps that to a single join. Dispose leaves both signals
 * and resets the flags, so Initialize can run again.
 */
#include "shared/quest/DailyQuestService.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "shared/common/DateTimeExtensions.h"
#include "shared/common/FrameEventsBroadcaster.h"
#include "shared/quest/DailyQuestData.h"
#include "shared/quest/DailyQuestWindow.h"
#include "shared/quest/DailyQuestsConfig.h"
#include "shared/quest/DailyTaskDataProvider.h"

namespace QuorlinCommon::Quest {

namespace {

std::int32_t NowSeconds() { return Common::Extensions::DateTimeExtensions::ToUnixTime(Engine::WallClock::Now()); }

}  // namespace

DailyQuestService::DailyQuestService(std::shared_ptr<DailyTaskDataProvider> taskDataProvider, DailyQuestsConfig& config,
                                     Common::FrameEventsBroadcaster& frameEventsBroadcaster,
                                     Engine::Di::Lazy<DailyQuestWindow> window,
                                     std::shared_ptr<SaveSystem::DataContainer> dataContainer)
    : _taskDataProvider(std::move(taskDataProvider)),
      _config(config),
      _frameEventsBroadcaster(frameEventsBroadcaster),
      _window(std::move(window)),
      _dataContainer(std::move(dataContainer)) {}

void DailyQuestService::Initialize() {
  if (_initialized) return;
  _frameEventsBroadcaster.OnTick.Join(this, &DailyQuestService::CheckRefreshTime);
  _initialized = true;
  // IfMade does not build the window, so starting the service creates none. A window can already
  // exist here, for example after Dispose and a second Initialize.
  if (DailyQuestWindow* window = _window.IfMade()) {
    window->RefreshQuests.Join(this, &DailyQuestService::RefreshQuests);
    _refreshJoined = true;
  }
}

void DailyQuestService::Dispose() {
  if (!_initialized) return;
  _frameEventsBroadcaster.OnTick.Leave(this, &DailyQuestService::CheckRefreshTime);
  if (_refreshJoined)
    if (DailyQuestWindow* window = _window.IfMade()) window->RefreshQuests.Leave(this, &DailyQuestService::RefreshQuests);
  _refreshJoined = false;
  _initialized = false;
}

void DailyQuestService::CheckRefreshTime() {
  // Equality counts as expired: a set drawn at 1000 with an interval of 100 is replaced on the
  // first tick at 1100 or later. The default RefreshTime of 0 is therefore due at once.
  if (_dataContainer->GetData<DailyQuestData>().RefreshTime <= NowSeconds()) RefreshQuests();
}

void DailyQuestService::RefreshQuests() {
  DailyQuestData& data = _dataContainer->GetData<DailyQuestData>();
  data.GettingExtraReward = false;
  const std::int32_t now = NowSeconds();
  data.ArchiveQuests = data.ActiveQuests;  // a failed draw below leaves the old set active
  data.RefreshTime = now + _config.RefreshInterval;
  data.ActiveQuests = _taskDataProvider->GetTasks(data.ArchiveQuests);
  // A window not built yet was never opened.
  if (DailyQuestWindow* window = _window.IfMade(); window && window->IsOpened()) window->UpdateWindowData(BuildWindowData());
}

void DailyQuestService::ShowWindow() { Window().ShowWithData(BuildWindowData()); }

DailyQuestWindow& DailyQuestService::Window() {
  DailyQuestWindow& window = _window.Get();
  // Before Initialize the window is still returned, but its signal stays unjoined; Initialize
  // joins it later through IfMade.
  if (_initialized && !_refreshJoined) {
    window.RefreshQuests.Join(this, &DailyQuestService::RefreshQuests);
    _refreshJoined = true;
  }
  return window;
}

DailyQuestWindowData DailyQuestService::BuildWindowData() const {
  const DailyQuestData& data = _dataContainer->GetData<DailyQuestData>();
  DailyQuestWindowData window;
  for (const auto& [id, quest] : data.ActiveQuests) {
    const TaskData* task = _config.FindTaskById(id);
    if (!task) {
      Engine::Log::Warning("quest", "Not found data from daily task : " + std::to_string(id) + " (left out until the next set)");
      continue;
    }
    QuestItemData item;
    item.Name = task->MetaData.Name;
    item.Target = task->Target(0);
    item.Description = task->DescriptionFor(item.Target);
    if (!task->RewardData.empty()) item.Reward = task->RewardData.front();
    item.Progress = quest.Progress;
    item.IsGettingReward = quest.GettingReward;
    item.QuestId = id;
    // Compares progress only, so tasks already claimed count as completed too. Tasks skipped above
    // are not counted.
    if (item.Progress >= item.Target) window.CompletedQuests += 1;
    window.QuestItems.push_back(std::move(item));
  }
  window.RefreshTime = data.RefreshTime;
  // An empty list leaves the default extra reward in place and keeps the modulo below from
  // dividing by zero.
  if (!_config.ExtraReward.empty()) {
    const auto count = static_cast<std::int32_t>(_config.ExtraReward.size());
    // The second modulo brings a negative step into range as well: with 3 rewards, step 4 gives 1,
    // and step -1 gives (-1 + 3) % 3 = 2.
    const std::int32_t step = ((data.ExtraRewardStep % count) + count) % count;
    window.ExtraReward = _config.ExtraReward[static_cast<std::size_t>(step)];
  }
  window.GettingExtraReward = data.GettingExtraReward;
  return window;
}

}  // namespace QuorlinCommon::Quest
