#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/data/Fields.h"
#include "services/remote_config/AdPlacements.h"
#include "services/remote_config/BaseRemoteConfig.h"

namespace RemoteConfig {

/// The remotely tuned values of the game: ad pacing, which advertisement kinds are on and where,
/// and the minimal application version. Designer values come from the data asset
/// "Common/GameRemoteSO" (every field is given there; none is set in code); the remote keys are
/// the server's. Read the fields at the moment of use: a value applied later counts from then.
class GameRemoteConfig final : public BaseRemoteConfig {
 public:
  GameRemoteConfig() = default;
  /// A new configuration from the asset's designer values (see BaseRemoteConfig's copy).
  GameRemoteConfig(const GameRemoteConfig& designer) = default;

  // Remote fields, in the order their values are applied.
  std::string minimalAppVersion;             // "minimal_app_version": two to four dotted numbers
  // Inter
  std::int32_t interTimeoutAfterInter = 0;   // "ad_inter_timeout", seconds
  std::int32_t interTimeoutAfterReward = 0;  // "ad_reward_timeout", seconds
  std::int32_t interTimeoutAfterOpenApp = 0;  // "ad_interstitial_mintime", seconds
  std::string interPlacements;               // "ad_inter_placements", a placements text
  std::int32_t interMinLevel = 0;            // "ad_interstitial_minlevel"
  bool interEnabled = false;                 // "ad_inter_enabled"
  // Reward
  std::string rewardedPlacements;  // "ad_rewarded_placements", a placements text
  bool rewardedEnabled = false;    // "ad_rewarded_enabled"
  // Banner
  std::string bannerPlacements;  // "ad_banner_placements", a placements text
  std::int32_t bannerMinLevel = 0;  // "ad_banner_minlevel"
  bool bannerEnabled = false;       // "ad_banner_enabled"

  /// The placement lists, rebuilt from the three texts after every application of values.
  const AdPlacements& InterPlacements() const { return interPlacementList_; }
  const AdPlacements& RewardedPlacements() const { return rewardedPlacementList_; }
  const AdPlacements& BannerPlacements() const { return bannerPlacementList_; }

  static void Describe(Engine::Fields<GameRemoteConfig>& f);
  /// The asset must give every field: the code sets no starting value.
  static void Check(const GameRemoteConfig& config, const Engine::DataNode& root);

 protected:
  void OnUpdatedCalled() override;
  std::vector<RemotePropertyMeta> RemoteFields() const override;

 private:
  AdPlacements interPlacementList_;
  AdPlacements rewardedPlacementList_;
  AdPlacements bannerPlacementList_;
};

}  // namespace RemoteConfig
