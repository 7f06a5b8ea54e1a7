#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Handle.h"
#include "shared/quest/BaseWindow.h"
#include "shared/quest/DailyQuestWindowData.h"
#include "shared/quest/ExtraRewardContainer.h"
#include "engine/ui/Text.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/scene/GameObject.h"

namespace QuorlinCommon::Common {
class FrameEventsBroadcaster;
}

namespace QuorlinCommon::Quest {

class DailyQuestItem;
class DailyQuestItemMemoryPool;
class IClaimExtraRewardCommand;

/// The current daily set: a row per task, the countdown to the next set (redrawn every frame
/// while open, never below zero) and the extra-reward box.
class DailyQuestWindow final : public BaseWindow {
 public:
  /// Injection: the frame events (the countdown), the row pool and the extra claim.
  void Construct(Common::FrameEventsBroadcaster& frameEventsBroadcaster, DailyQuestItemMemoryPool& dailyQuestItemMemoryPool,
                 IClaimExtraRewardCommand& claimExtraRewardCommand);

  /// Draws `data`, marks the window open and shows it.
  void ShowWithData(const DailyQuestWindowData& data);
  /// Returns the rows to the pool and draws `data` (the open window after a refresh).
  void UpdateWindowData(const DailyQuestWindowData& data);
  /// The back button's action: closed at once, hidden, countdown stopped, rows returned.
  Engine::Async<void> Close();

  /// From ShowWithData until the back button.
  bool IsOpened() const { return _isOpened; }
  /// The countdown's text now.
  std::string TimerText() const;
  std::vector<DailyQuestItem*> ListItems() const;

  /// A hook for asking an early refresh (the daily service answers it); nothing fires it.
  /// Starts empty.
  Engine::Event<> RefreshQuests;

  static void Describe(Engine::Fields<DailyQuestWindow>& f) {
    DescribeBase(f);
    f.Field("_tasksRect", &DailyQuestWindow::_tasksRect)
        .Field("_backButton", &DailyQuestWindow::_backButton)
        .Field("_missionsResetButton", &DailyQuestWindow::_missionsResetButton)
        .Field("_timerLabel", &DailyQuestWindow::_timerLabel)
        .Field("_extraRewardContainer", &DailyQuestWindow::_extraRewardContainer)
        .Field("_currentMoneyIcon", &DailyQuestWindow::_currentMoneyIcon);
  }

  // Designer fields.
  Engine::Handle<Engine::Ui::ScrollRect> _tasksRect;
  Engine::Handle<Engine::Ui::Button> _backButton;
  Engine::Handle<Engine::Ui::Button> _missionsResetButton;  // no action
  Engine::Handle<Engine::Ui::Text> _timerLabel;
  Engine::Handle<ExtraRewardContainer> _extraRewardContainer;
  Engine::Handle<Engine::GameObject> _currentMoneyIcon;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void DrawWindow(const DailyQuestWindowData& data);
  void DespawnRows();
  void UpdateTimer();
  void StartTimer();
  void StopTimer();
  void OnBackClick();
  void OnClaimExtraReward(const RewardData& reward);
  void OnContainerDisposed();

  Common::FrameEventsBroadcaster* _frameEventsBroadcaster = nullptr;
  DailyQuestItemMemoryPool* _dailyQuestItemMemoryPool = nullptr;
  IClaimExtraRewardCommand* _claimExtraRewardCommand = nullptr;
  std::int32_t _refreshTime = 0;
  std::vector<Engine::Handle<DailyQuestItem>> _listItems;
  bool _isOpened = false;
  bool _timerJoined = false;
};

}  // namespace QuorlinCommon::Quest
