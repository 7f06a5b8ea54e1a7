#pragma once
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "shared/common/MaskableProgress.h"
#include "shared/quest/AchievementData.h"
#include "shared/quest/TaskData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/scene/GameObject.h"

namespace QuorlinCommon::Quest {

class AchievementDataProvider;
class IClaimCommand;
class IEventsLogger;

/// One row of the achievements list: the current stage's description, progress and reward,
/// with a claim button while the stage is ready and a completed mark after the last stage.
/// Rows come from a pool; every spawn draws from the entry and task given.
class AchievementItem final : public Engine::Component {
 public:
  /// Injection: the achievement claim, the events entry point, and the saved entries (the row
  /// reads its entry again after a claim rather than keep a pointer into the record).
  void Construct(IClaimCommand& claimAchievementCommand, IEventsLogger& eventsLogger, AchievementDataProvider& dataProvider);

  /// Draws `data` (a saved entry, or a temporary one of zeros) of the achievement `cfg`.
  void Draw(const AchievementData& data, const TaskData& cfg);
  /// The claim button's action.
  void ClaimReward();

  const AchievementData& SavedData() const { return _savedData; }
  const TaskData* Config() const { return _cfgData; }

  static void Describe(Engine::Fields<AchievementItem>& f) {
    f.Field("_description", &AchievementItem::_description)
        .Field("_maskableProgress", &AchievementItem::_maskableProgress)
        .Field("_disabledProgress", &AchievementItem::_disabledProgress)
        .Field("_completeAchievementRoot", &AchievementItem::_completeAchievementRoot)
        .Field("_rewardLabel", &AchievementItem::_rewardLabel)
        .Field("_claimButton", &AchievementItem::_claimButton)
        .Field("_disabledClaimButton", &AchievementItem::_disabledClaimButton)
        .Field("_disabledCoinIcon", &AchievementItem::_disabledCoinIcon)
        .Field("_disabledBackground", &AchievementItem::_disabledBackground)
        .Field("_coinIcon", &AchievementItem::_coinIcon);
  }

  // Designer fields.
  Engine::Handle<Engine::Ui::Text> _description;
  Engine::Handle<UI::Widgets::MaskableProgress> _maskableProgress;
  Engine::Handle<UI::Widgets::MaskableProgress> _disabledProgress;
  Engine::Handle<Engine::GameObject> _completeAchievementRoot;
  Engine::Handle<Engine::Ui::Text> _rewardLabel;
  Engine::Handle<Engine::Ui::Button> _claimButton;
  Engine::Handle<Engine::GameObject> _disabledClaimButton;
  Engine::Handle<Engine::GameObject> _disabledCoinIcon;
  Engine::Handle<Engine::GameObject> _disabledBackground;
  Engine::Handle<Engine::GameObject> _coinIcon;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  AchievementData _savedData;
  const TaskData* _cfgData = nullptr;
  IClaimCommand* _claimAchievementCommand = nullptr;
  IEventsLogger* _eventsLogger = nullptr;
  AchievementDataProvider* _dataProvider = nullptr;
};

}  // namespace QuorlinCommon::Quest
