#pragma once
#include <cstddef>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/Handle.h"
#include "shared/quest/BaseWindow.h"
#include "shared/quest/TaskData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Button.h"

namespace QuorlinCommon::Quest {

class AchievementDataProvider;
class AchievementItem;
class AchievementItemMemoryPool;

/// Lists every achievement with its stage, opening scrolled to the first ready one.
class AchievementsWindow final : public BaseWindow {
 public:
  /// Injection: the row pool and the saved entries.
  void Construct(AchievementItemMemoryPool& itemMemoryPool, AchievementDataProvider& achievementDataProvider);

  /// Draws a row per achievement (its saved entry, or zeros for one never counted) and shows.
  void ShowWithData(const std::vector<TaskData>& configs);
  /// The back button's action: hides, then returns the rows to the pool.
  Engine::Async<void> Close();

  /// The rows shown, in order.
  std::vector<AchievementItem*> ListItems() const;

  static void Describe(Engine::Fields<AchievementsWindow>& f) {
    DescribeBase(f);
    f.Field("_achievementsRect", &AchievementsWindow::_achievementsRect).Field("_backButton", &AchievementsWindow::_backButton);
  }

  // Designer fields.
  Engine::Handle<Engine::Ui::ScrollRect> _achievementsRect;
  Engine::Handle<Engine::Ui::Button> _backButton;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnBackClick();
  void DespawnRows();

  AchievementItemMemoryPool* _itemMemoryPool = nullptr;
  std::vector<Engine::Handle<AchievementItem>> _listItems;
  std::vector<std::size_t> _readyToGetRewardItems;
  AchievementDataProvider* _achievementDataProvider = nullptr;
};

}  // namespace QuorlinCommon::Quest
