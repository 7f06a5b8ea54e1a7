#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Lazy.h"
#include "shared/quest/DailyQuestWindowData.h"
#include "shared/quest/IDailyQuestService.h"
#include "shared/save/DataContainer.h"

namespace QuorlinCommon::Common {
class FrameEventsBroadcaster;
}

namespace QuorlinCommon::Quest {

class DailyQuestWindow;
class DailyTaskDataProvider;
struct DailyQuestsConfig;

/// Issues a new daily set whenever the wall clock reaches the saved refresh time (checked every
/// frame between Initialize and Dispose; the first frame of a new player draws the first set)
/// and opens the daily window. The next expiry counts from the refresh itself, so a long
/// absence draws exactly one new set. Frame thread.
class DailyQuestService final : public IDailyQuestService {
 public:
  using Inject = Engine::Di::Deps<std::shared_ptr<DailyTaskDataProvider>, DailyQuestsConfig&, Common::FrameEventsBroadcaster&,
                                  Engine::Di::Lazy<DailyQuestWindow>, std::shared_ptr<SaveSystem::DataContainer>>;
  DailyQuestService(std::shared_ptr<DailyTaskDataProvider> taskDataProvider, DailyQuestsConfig& config,
                    Common::FrameEventsBroadcaster& frameEventsBroadcaster, Engine::Di::Lazy<DailyQuestWindow> window,
                    std::shared_ptr<SaveSystem::DataContainer> dataContainer);

  /// Starts following time and answering the window's refresh requests.
  void Initialize() override;
  void Dispose() override;
  void ShowWindow() override;
  /// Archives the current set and draws a new one expiring RefreshInterval seconds from now.
  void RefreshQuests();
  /// What the window draws for the current set. A saved task the configuration no longer lists
  /// is left out with a warning (the next refresh replaces it); a saved extra-reward step past
  /// a shortened list wraps round.
  DailyQuestWindowData BuildWindowData() const;

 private:
  void CheckRefreshTime();
  /// The window, built on the first call; its refresh requests are answered from then on.
  DailyQuestWindow& Window();

  std::shared_ptr<DailyTaskDataProvider> _taskDataProvider;
  DailyQuestsConfig& _config;
  Common::FrameEventsBroadcaster& _frameEventsBroadcaster;
  Engine::Di::Lazy<DailyQuestWindow> _window;  // built when first shown
  bool _refreshJoined = false;
  std::shared_ptr<SaveSystem::DataContainer> _dataContainer;
  bool _initialized = false;
};

}  // namespace QuorlinCommon::Quest
