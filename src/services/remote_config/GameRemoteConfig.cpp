/*
 * Binds the game's advertising and version settings to their two sources, the designer asset and
 * the remote keys, and keeps parsed placement lists beside the raw texts. The base class drives
 * it: Initialize takes the field list from RemoteFields, UpdateFields writes the members, then
 * OnUpdatedCalled rebuilds the lists. Designer texts are parsed only at that point too, so the
 * lists do not reflect them before the first UpdateFields.
 */
#include "services/remote_config/GameRemoteConfig.h"

#include <array>

#include "engine/core/Log.h"

namespace RemoteConfig {
namespace {

// These names must stay in step with Describe: two from DescribeBase and twelve of this class.
// Check would not notice a missing value for a field that is described there but absent here.
constexpr std::array<const char*, 14> kDesignerFields{
    "requeryAttemptsCount", "exponentialBackoffCoefficient", "minimalAppVersion",
    "interTimeoutAfterInter", "interTimeoutAfterReward", "interTimeoutAfterOpenApp",
    "interPlacements", "interMinLevel", "interEnabled",
    "rewardedPlacements", "rewardedEnabled",
    "bannerPlacements", "bannerMinLevel", "bannerEnabled"};

// A placements text that is empty or not a list reads as no placement at all. Raising here
// would stop the composition (the ads service asks for the configuration at start), and since
// activated values are kept, the game would then fail at every start until the server changed.
AdPlacements ReadPlacements(const std::string& text, const char* key) {
  // Must start empty: FromText leaves it alone on full success, and text in it beside a result
  // means that some names were dropped.
  std::string why;
  std::optional<AdPlacements> placements = AdPlacements::FromText(text, why);
  if (!placements) {
    Engine::Log::Warning("remoteconfig", std::string("The placements of \"") + key + "\" are not a list (" + why +
                                             "); no placement is allowed until a good value comes");
    return AdPlacements{};
  }
  if (!why.empty()) Engine::Log::Warning("remoteconfig", std::string("The placements of \"") + key + "\": " + why);
  return *placements;
}

}  // namespace

void GameRemoteConfig::Describe(Engine::Fields<GameRemoteConfig>& f) {
  DescribeBase(f);
  f.Field("minimalAppVersion", &GameRemoteConfig::minimalAppVersion)
      .Field("interTimeoutAfterInter", &GameRemoteConfig::interTimeoutAfterInter)
      .Field("interTimeoutAfterReward", &GameRemoteConfig::interTimeoutAfterReward)
      .Field("interTimeoutAfterOpenApp", &GameRemoteConfig::interTimeoutAfterOpenApp)
      .Field("interPlacements", &GameRemoteConfig::interPlacements)
      .Field("interMinLevel", &GameRemoteConfig::interMinLevel)
      .Field("interEnabled", &GameRemoteConfig::interEnabled)
      .Field("rewardedPlacements", &GameRemoteConfig::rewardedPlacements)
      .Field("rewardedEnabled", &GameRemoteConfig::rewardedEnabled)
      .Field("bannerPlacements", &GameRemoteConfig::bannerPlacements)
      .Field("bannerMinLevel", &GameRemoteConfig::bannerMinLevel)
      .Field("bannerEnabled", &GameRemoteConfig::bannerEnabled);
}

// Looks at the raw data and not at the filled object, where a missing number and a given 0 would
// look the same.
void GameRemoteConfig::Check(const GameRemoteConfig&, const Engine::DataNode& root) {
  for (const char* field : kDesignerFields)
    if (!root.Find(field)) root.Fail(std::string("a designer value for every field (\"") + field + "\" is missing)");
}

std::vector<RemotePropertyMeta> GameRemoteConfig::RemoteFields() const {
  using M = RemotePropertyMeta;
  using A = RemoteFieldNameAttribute;
  // Keys do not always follow the member names: "ad_interstitial_mintime" sets
  // interTimeoutAfterOpenApp. The base's two retry settings are not listed, so UpdateFields does
  // not change them.
  return {
      M::Of(A{"minimal_app_version"}, &GameRemoteConfig::minimalAppVersion),
      M::Of(A{"ad_inter_timeout"}, &GameRemoteConfig::interTimeoutAfterInter),
      M::Of(A{"ad_reward_timeout"}, &GameRemoteConfig::interTimeoutAfterReward),
      M::Of(A{"ad_interstitial_mintime"}, &GameRemoteConfig::interTimeoutAfterOpenApp),
      M::Of(A{"ad_inter_placements"}, &GameRemoteConfig::interPlacements),
      M::Of(A{"ad_interstitial_minlevel"}, &GameRemoteConfig::interMinLevel),
      M::Of(A{"ad_inter_enabled"}, &GameRemoteConfig::interEnabled),
      M::Of(A{"ad_rewarded_placements"}, &GameRemoteConfig::rewardedPlacements),
      M::Of(A{"ad_rewarded_enabled"}, &GameRemoteConfig::rewardedEnabled),
      M::Of(A{"ad_banner_placements"}, &GameRemoteConfig::bannerPlacements),
      M::Of(A{"ad_banner_minlevel"}, &GameRemoteConfig::bannerMinLevel),
      M::Of(A{"ad_banner_enabled"}, &GameRemoteConfig::bannerEnabled),
  };
}

// Each list is replaced whole, so names absent from the new text disappear. Once
// "ad_inter_placements" brings {"value":["main_screen","shop"]},
// InterPlacements().HasPlacement("shop") is true. A text the provider has no value for is parsed
// again as it stands.
void GameRemoteConfig::OnUpdatedCalled() {
  interPlacementList_ = ReadPlacements(interPlacements, "ad_inter_placements");
  rewardedPlacementList_ = ReadPlacements(rewardedPlacements, "ad_rewarded_placements");
  bannerPlacementList_ = ReadPlacements(bannerPlacements, "ad_banner_placements");
}

}  // namespace RemoteConfig
