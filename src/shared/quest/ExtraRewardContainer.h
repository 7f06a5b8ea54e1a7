/*
 * Declares the extra-reward box component, with its widgets for the claimed and unclaimed looks
 * and the values last drawn. The owner joins ClaimExtraReward and calls DrawContainer whenever the
 * set's data changes.
 */
#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "shared/common/MaskableProgress.h"
#include "shared/quest/RewardData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/scene/GameObject.h"

namespace QuorlinCommon::Quest {

/// The daily window's extra-reward box: how many of the set's tasks are complete, and a claim
/// once all are. Its claim is raised as ClaimExtraReward for the window to pay.
class ExtraRewardContainer final : public Engine::Component {
 public:
  // Replaces everything shown before, including a claimed state set by Claim.
  void DrawContainer(const RewardData& reward, std::int32_t progress, std::int32_t target, bool claimed);
  /// The claim button's action: raises ClaimExtraReward, then shows the box claimed.
  void Claim();

  /// Starts empty.
  Engine::Event<const RewardData&> ClaimExtraReward;

  // The state last drawn or set by Claim; it is the box's own copy, not the saved record.
  bool Claimed() const { return _claimed; }

  // The names given here must match the members they bind, as each is a separate string.
  static void Describe(Engine::Fields<ExtraRewardContainer>& f) {
    f.Field("_claimExtraButton", &ExtraRewardContainer::_claimExtraButton)
        .Field("_rewardValue", &ExtraRewardContainer::_rewardValue)
        .Field("_maskableProgress", &ExtraRewardContainer::_maskableProgress)
        .Field("_disableProgress", &ExtraRewardContainer::_disableProgress)
        .Field("_checkMark", &ExtraRewardContainer::_checkMark)
        .Field("_disableCoins", &ExtraRewardContainer::_disableCoins)
        .Field("_enableCoins", &ExtraRewardContainer::_enableCoins)
        .Field("_enableHeader", &ExtraRewardContainer::_enableHeader)
        .Field("_disableHeader", &ExtraRewardContainer::_disableHeader)
        .Field("_rewardDisableValue", &ExtraRewardContainer::_rewardDisableValue)
        .Field("_claimExtraDisableButton", &ExtraRewardContainer::_claimExtraDisableButton)
        .Field("_disableBackground", &ExtraRewardContainer::_disableBackground);
  }

  // Designer fields.
  Engine::Handle<Engine::Ui::Button> _claimExtraButton;
  // Shown while unclaimed; _rewardDisableValue carries the same amount once claimed.
  Engine::Handle<Engine::Ui::Text> _rewardValue;
  // The two bars get the same fraction and label; this one is shown while unclaimed, the next once
  // claimed.
  Engine::Handle<UI::Widgets::MaskableProgress> _maskableProgress;
  Engine::Handle<UI::Widgets::MaskableProgress> _disableProgress;
  Engine::Handle<Engine::GameObject> _checkMark;
  Engine::Handle<Engine::GameObject> _disableCoins;
  Engine::Handle<Engine::GameObject> _enableCoins;
  Engine::Handle<Engine::GameObject> _enableHeader;
  Engine::Handle<Engine::GameObject> _disableHeader;
  Engine::Handle<Engine::Ui::Text> _rewardDisableValue;
  // Stands in the claim button's place while tasks are unfinished. It is a plain object, so no
  // click handler is joined to it.
  Engine::Handle<Engine::GameObject> _claimExtraDisableButton;
  Engine::Handle<Engine::GameObject> _disableBackground;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Chooses the buttons from _progress and _target, so both must be current before the call.
  void ApplyState(bool claimed);

  // A copy, so a later claim doesn't depend on the data passed to DrawContainer still existing.
  RewardData _extraReward;
  std::int32_t _progress = 0;
  std::int32_t _target = 0;
  bool _claimed = false;
};

}  // namespace QuorlinCommon::Quest
