#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "shared/common/SpriteAtlasesContainer.h"
#include "shared/profile/BaseUserProfileModel.h"
#include "ui/screens/ResourceWidgetData.h"

namespace UI::Hud {

/// Feeds a currency counter: the icon and balance of the currency last asked for, and the new
/// balance after every wallet change. Made anew for each object that asks for one; it listens
/// to the wallet for as long as it lives. Frame thread only.
class ResourceWidgetDataProvider {
 public:
  using Inject =
      Engine::Di::Deps<::Common::SpriteAtlasesContainer&, QuorlinCommon::UserProfile::BaseUserProfileModel&>;
  ResourceWidgetDataProvider(::Common::SpriteAtlasesContainer& spriteAtlasesContainer,
                             QuorlinCommon::UserProfile::BaseUserProfileModel& userProfileModel);
  ~ResourceWidgetDataProvider();
  ResourceWidgetDataProvider(const ResourceWidgetDataProvider&) = delete;
  ResourceWidgetDataProvider& operator=(const ResourceWidgetDataProvider&) = delete;

  /// Remembers `resource`; its icon is the sprite "<resource>_icon" in lower case.
  ResourceWidgetData GetWidgetData(const std::string& resource);

  /// The balance of the remembered currency, after each wallet change.
  Engine::Event<double> UpdateResource;

 private:
  void OnWalletUpdated();

  ::Common::SpriteAtlasesContainer& spriteAtlasesContainer;
  QuorlinCommon::UserProfile::BaseUserProfileModel& userProfileModel;
  std::string currentResource;
};

}  // namespace UI::Hud
