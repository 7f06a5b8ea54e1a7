/*
 * Shows one daily quest set as pooled rows with a countdown and an extra-reward box. Both ways of
 * showing data return the old rows to the pool first, then redraw through DrawWindow, which also
 * joins the countdown to the frame tick. Closing hides the window before the tick is left and the
 * rows go back. The three injected pointers become null when the container ends, so code that may
 * run after that checks them first.
 */
#include "shared/quest/DailyQuestWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shared/common/DateTimeExtensions.h"
#include "shared/common/FrameEventsBroadcaster.h"
#include "shared/common/SceneObjectExtensions.h"
#include "shared/quest/DailyQuestItem.h"
#include "shared/quest/DailyQuestItemMemoryPool.h"
#include "shared/quest/ExtraRewardContainer.h"
#include "shared/quest/IClaimExtraRewardCommand.h"

namespace QuorlinCommon::Quest {

using Common::Extensions::DateTimeExtensions;

// Keeps plain pointers and owns none of the three; they are used until OnDispose fires.
void DailyQuestWindow::Construct(Common::FrameEventsBroadcaster& frameEventsBroadcaster,
                                 DailyQuestItemMemoryPool& dailyQuestItemMemoryPool,
                                 IClaimExtraRewardCommand& claimExtraRewardCommand) {
  _frameEventsBroadcaster = &frameEventsBroadcaster;
  _dailyQuestItemMemoryPool = &dailyQuestItemMemoryPool;
  _claimExtraRewardCommand = &claimExtraRewardCommand;
  // The container ends before the scene's objects are destroyed: let go of what it made then.
  _frameEventsBroadcaster->OnDispose.Join(this, &DailyQuestWindow::OnContainerDisposed);
}

// StopTimer must come first because it needs the broadcaster pointer to leave the tick. The row
// handles are dropped without despawning, as the pool is let go here too.
void DailyQuestWindow::OnContainerDisposed() {
  StopTimer();
  _frameEventsBroadcaster = nullptr;
  _dailyQuestItemMemoryPool = nullptr;
  _claimExtraRewardCommand = nullptr;
  _listItems.clear();
}

void DailyQuestWindow::Awake() {
  if (auto* button = _backButton.Get()) button->onClick.Join(this, &DailyQuestWindow::OnBackClick);
  if (auto* box = _extraRewardContainer.Get()) box->ClaimExtraReward.Join(this, &DailyQuestWindow::OnClaimExtraReward);
}

// If the container ended first, the broadcaster is already null and its events are not touched.
// Otherwise both subscriptions are left here, so no event keeps calling a destroyed window.
void DailyQuestWindow::OnDestroy() {
  if (_frameEventsBroadcaster) {
    StopTimer();
    _frameEventsBroadcaster->OnDispose.Leave(this, &DailyQuestWindow::OnContainerDisposed);
  }
  if (auto* button = _backButton.Get()) button->onClick.Leave(this, &DailyQuestWindow::OnBackClick);
  if (auto* box = _extraRewardContainer.Get()) box->ClaimExtraReward.Leave(this, &DailyQuestWindow::OnClaimExtraReward);
}

void DailyQuestWindow::ShowWithData(const DailyQuestWindowData& data) {
  DespawnRows();  // shown again without its back button: no stale rows
  DrawWindow(data);
  _isOpened = true;
  Show();
}

void DailyQuestWindow::UpdateWindowData(const DailyQuestWindowData& data) {
  DespawnRows();
  DrawWindow(data);
}

// Expects the previous rows to be despawned already: clearing the list here only forgets handles
// and returns nothing to the pool. The label is updated at once so that it doesn't show an old
// countdown until the next tick.
void DailyQuestWindow::DrawWindow(const DailyQuestWindowData& data) {
  _listItems.clear();
  _refreshTime = data.RefreshTime;
  StartTimer();
  UpdateTimer();
  if (auto* box = _extraRewardContainer.Get())
    box->DrawContainer(data.ExtraReward, data.CompletedQuests, static_cast<std::int32_t>(data.QuestItems.size()),
                       data.GettingExtraReward);
  Engine::Ui::ScrollRect* rect = _tasksRect.Get();
  Engine::Ui::RectTransform* content = rect ? rect->content() : nullptr;
  for (const QuestItemData& item : data.QuestItems) {
    DailyQuestItem& row = _dailyQuestItemMemoryPool->Spawn(item);
    // Without a scroll content the row is still spawned and tracked, so it is despawned like the
    // others.
    if (content) SceneObjectExtensions::SetParentWithResetPosition(row.transform(), content->transform());
    _listItems.emplace_back(&row);
  }
}

// With a refresh time of 1000, a clock at 940 formats 60 seconds, and a clock at 1005 gives -5,
// which is raised to 0.
std::string DailyQuestWindow::TimerText() const {
  const std::int32_t now = DateTimeExtensions::ToUnixTime(Engine::WallClock::Now());
  // Past the refresh time but before the refresh ran (the same frame), the set is simply due.
  return DateTimeExtensions::ToHhMmSs(std::max(0, _refreshTime - now));
}

void DailyQuestWindow::UpdateTimer() {
  if (auto* label = _timerLabel.Get()) label->SetText(TimerText());
}

// The flag makes repeated calls harmless: redrawing an open window doesn't join the tick a second
// time.
void DailyQuestWindow::StartTimer() {
  if (_timerJoined || !_frameEventsBroadcaster) return;
  _frameEventsBroadcaster->OnTick.Join(this, &DailyQuestWindow::UpdateTimer);
  _timerJoined = true;
}

void DailyQuestWindow::StopTimer() {
  if (!_timerJoined || !_frameEventsBroadcaster) return;
  _frameEventsBroadcaster->OnTick.Leave(this, &DailyQuestWindow::UpdateTimer);
  _timerJoined = false;
}

// Rows whose object no longer exists are left out, so the result can be shorter than the set.
std::vector<DailyQuestItem*> DailyQuestWindow::ListItems() const {
  std::vector<DailyQuestItem*> rows;
  for (const auto& row : _listItems)
    if (row.Get()) rows.push_back(row.Get());
  return rows;
}

void DailyQuestWindow::OnBackClick() {
  Close().Then([](const Engine::Async<void>& done) {
    if (done.IsFailed()) Engine::Log::Error("quest", done.ErrorText());
  });
}

// The window counts as closed from the call, before hiding has finished. The returned operation
// completes after the cleanup, or fails with the hiding error, in which case the timer and rows
// are left as they were.
Engine::Async<void> DailyQuestWindow::Close() {
  _isOpened = false;
  Engine::AsyncSource<void> closed;
  HideAwaitable().Then([closed, self = Engine::Handle<DailyQuestWindow>(this)](const Engine::Async<void>& hidden) mutable {
    if (hidden.IsFailed()) return closed.Fail(hidden.ErrorText());
    // The handle is checked because the window may be destroyed while it hides; the operation
    // still completes then.
    if (DailyQuestWindow* window = self.Get()) {
      window->StopTimer();
      window->DespawnRows();
    }
    closed.Complete();
  });
  return closed.operation();
}

// Clearing the list after the loop means a second call finds nothing, so no row is returned twice.
void DailyQuestWindow::DespawnRows() {
  if (!_dailyQuestItemMemoryPool) return;
  for (const auto& row : _listItems)
    if (DailyQuestItem* item = row.Get()) _dailyQuestItemMemoryPool->Despawn(*item);
  _listItems.clear();
}

// Does nothing once the container has ended. The same icon transform, or null when no icon is set,
// is passed for both transform arguments.
void DailyQuestWindow::OnClaimExtraReward(const RewardData& reward) {
  if (!_claimExtraRewardCommand) return;
  Engine::Transform* icon = _currentMoneyIcon.Get() ? &_currentMoneyIcon.Get()->transform() : nullptr;
  _claimExtraRewardCommand->Execute(reward, icon, icon);
}

}  // namespace QuorlinCommon::Quest
