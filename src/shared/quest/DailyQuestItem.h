#pragma once
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "shared/common/MaskableProgress.h"
#include "shared/quest/QuestItemData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/scene/GameObject.h"

namespace QuorlinCommon::Quest {

class IClaimCommand;
struct DailyQuestsConfig;

/// One row of the daily window: a task of the current set, its progress and reward, a claim
/// button once the target is reached and a tick once claimed. Rows come from a pool.
class DailyQuestItem final : public Engine::Component {
 public:
  /// Injection: the daily claim and the configuration it looks the task up in.
  void Construct(IClaimCommand& claimDailyQuestReward, DailyQuestsConfig& config);

  void Draw(const QuestItemData& item);
  /// The claim button's action: claims the task, then shows it claimed.
  void ClaimReward();

  const QuestItemData& ItemData() const { return _questItemData; }

  static void Describe(Engine::Fields<DailyQuestItem>& f) {
    f.Field("_description", &DailyQuestItem::_description)
        .Field("_maskableProgress", &DailyQuestItem::_maskableProgress)
        .Field("_rewardLabel", &DailyQuestItem::_rewardLabel)
        .Field("_claimButton", &DailyQuestItem::_claimButton)
        .Field("_checkRoot", &DailyQuestItem::_checkRoot)
        .Field("_disableProgress", &DailyQuestItem::_disableProgress)
        .Field("_disableClaimButton", &DailyQuestItem::_disableClaimButton)
        .Field("_enableCoinIcon", &DailyQuestItem::_enableCoinIcon)
        .Field("_disableCoinIcon", &DailyQuestItem::_disableCoinIcon)
        .Field("_disableBackground", &DailyQuestItem::_disableBackground);
  }

  // Designer fields.
  Engine::Handle<Engine::Ui::Text> _description;
  Engine::Handle<UI::Widgets::MaskableProgress> _maskableProgress;
  Engine::Handle<Engine::Ui::Text> _rewardLabel;
  Engine::Handle<Engine::Ui::Button> _claimButton;
  Engine::Handle<Engine::GameObject> _checkRoot;
  Engine::Handle<UI::Widgets::MaskableProgress> _disableProgress;
  Engine::Handle<Engine::GameObject> _disableClaimButton;
  Engine::Handle<Engine::GameObject> _enableCoinIcon;
  Engine::Handle<Engine::GameObject> _disableCoinIcon;
  Engine::Handle<Engine::GameObject> _disableBackground;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ApplyViewState(bool disabled);
  void ApplyButtons(bool claimed, std::int32_t progress, std::int32_t target);

  IClaimCommand* _claimDailyQuestReward = nullptr;
  QuestItemData _questItemData;
  DailyQuestsConfig* _config = nullptr;
};

}  // namespace QuorlinCommon::Quest
