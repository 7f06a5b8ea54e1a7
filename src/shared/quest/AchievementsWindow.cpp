/*
 * Pairs each configured achievement with its saved entry, spawns a pooled row for it, and shows
 * the window scrolled to the first row whose stage can be claimed. Construct must run before
 * ShowWithData, which draws on both the pool and the provider. Closing goes the other way round:
 * the hide animation finishes first, and only then do the rows return to the pool.
 */
#include "shared/quest/AchievementsWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shared/common/SceneObjectExtensions.h"
#include "shared/quest/AchievementDataProvider.h"
#include "shared/quest/AchievementItem.h"
#include "shared/quest/AchievementItemMemoryPool.h"

namespace QuorlinCommon::Quest {

void AchievementsWindow::Construct(AchievementItemMemoryPool& itemMemoryPool, AchievementDataProvider& achievementDataProvider) {
  _itemMemoryPool = &itemMemoryPool;
  _achievementDataProvider = &achievementDataProvider;
}

void AchievementsWindow::Awake() {
  if (auto* button = _backButton.Get()) button->onClick.Join(this, &AchievementsWindow::OnBackClick);
}

void AchievementsWindow::OnDestroy() {
  if (auto* button = _backButton.Get()) button->onClick.Leave(this, &AchievementsWindow::OnBackClick);
}

void AchievementsWindow::ShowWithData(const std::vector<TaskData>& configs) {
  DespawnRows();  // a window shown again without its back button keeps no stale rows
  _readyToGetRewardItems.clear();
  Engine::Ui::ScrollRect* rect = _achievementsRect.Get();
  Engine::Ui::RectTransform* content = rect ? rect->content() : nullptr;
  for (const TaskData& config : configs) {
    AchievementData* saved = nullptr;
    const AchievementData entry = _achievementDataProvider->TryGetAchievement(config.Id, saved) ? *saved : AchievementData{};
    AchievementItem& row = _itemMemoryPool->Spawn(entry, &config);
    if (content) SceneObjectExtensions::SetParentWithResetPosition(row.transform(), content->transform());
    _listItems.emplace_back(&row);
    const auto stages = static_cast<std::int32_t>(config.ConditionData.size());
    // Ready means that a stage remains and the value has reached its target. With three stages,
    // Stage 1 and Value 10 against a target of 10 is ready, while Stage 3 is completed and is not.
    // The stage test comes first so that Target is not asked for a stage past the end. The number
    // stored is the row's index in _listItems.
    if (entry.Stage < stages && entry.Value >= config.Target(entry.Stage)) _readyToGetRewardItems.push_back(_listItems.size() - 1);
  }
  Show();
  // Without scroll content the window still opens; only the positioning is skipped.
  if (!content) return;
  if (_readyToGetRewardItems.empty()) {
    content->SetAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
    return;
  }
  AchievementItem* first = _listItems[_readyToGetRewardItems.front()].Get();
  if (auto* rowRect = first ? first->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr)
    content->SetAnchoredPosition(SceneObjectExtensions::FitIntoView(*rect, *rowRect));
  _readyToGetRewardItems.erase(_readyToGetRewardItems.begin());
}

std::vector<AchievementItem*> AchievementsWindow::ListItems() const {
  std::vector<AchievementItem*> rows;
  // A row whose handle no longer resolves is left out, so the result can be shorter than
  // _listItems.
  for (const auto& row : _listItems)
    if (row.Get()) rows.push_back(row.Get());
  return rows;
}

void AchievementsWindow::OnBackClick() {
  Close().Then([](const Engine::Async<void>& done) {
    if (done.IsFailed()) Engine::Log::Error("quest", done.ErrorText());
  });
}

Engine::Async<void> AchievementsWindow::Close() {
  Engine::AsyncSource<void> closed;
  // The window is held by handle because it may be gone when the animation ends; the close then
  // still completes, without returning rows. A failed hide keeps the rows, and the next
  // ShowWithData despawns them.
  HideAwaitable().Then([closed, self = Engine::Handle<AchievementsWindow>(this)](const Engine::Async<void>& hidden) mutable {
    if (hidden.IsFailed()) return closed.Fail(hidden.ErrorText());
    if (AchievementsWindow* window = self.Get()) window->DespawnRows();
    closed.Complete();
  });
  return closed.operation();
}

void AchievementsWindow::DespawnRows() {
  for (const auto& row : _listItems)
    if (AchievementItem* item = row.Get()) _itemMemoryPool->Despawn(*item);
  // Emptying the list keeps a later call from despawning the same rows twice.
  _listItems.clear();
}

}  // namespace QuorlinCommon::Quest
