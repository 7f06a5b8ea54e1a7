/*
 * Turns a currency name into an icon and a balance, then passes later balances on through
 * UpdateResource. GetWidgetData stores the name that OnWalletUpdated reads, so one provider
 * follows one currency at a time.
 */
#include "ui/screens/ResourceWidgetDataProvider.h"

#include <algorithm>
#include <cctype>


namespace UI::Hud {

ResourceWidgetDataProvider::ResourceWidgetDataProvider(::Common::SpriteAtlasesContainer& spriteAtlasesContainer,
                                                       QuorlinCommon::UserProfile::BaseUserProfileModel& userProfileModel)
    : spriteAtlasesContainer(spriteAtlasesContainer), userProfileModel(userProfileModel) {
  UpdateResource.Join([](double) {});
  userProfileModel.OnWalletUpdated.Join(this, &ResourceWidgetDataProvider::OnWalletUpdated);
}

// The wallet outlives the screens; a provider that goes must not stay on its list.
ResourceWidgetDataProvider::~ResourceWidgetDataProvider() { userProfileModel.OnWalletUpdated.LeaveAll(this); }

ResourceWidgetData ResourceWidgetDataProvider::GetWidgetData(const std::string& resource) {
  currentResource = resource;
  // For "Coins" the sprite asked for is "coins_icon", while the balance is looked up with the name
  // exactly as given.
  std::string iconName = resource + "_icon";
  // The unsigned char parameter matters: std::tolower is undefined for negative char values other
  // than EOF.
  std::transform(iconName.begin(), iconName.end(), iconName.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return {spriteAtlasesContainer.GetSprite(iconName), userProfileModel.GetCurrencyCount(currentResource)};
}

// Fires on every wallet update without comparing, so listeners may receive the same balance twice.
void ResourceWidgetDataProvider::OnWalletUpdated() { UpdateResource(userProfileModel.GetCurrencyCount(currentResource)); }

}  // namespace UI::Hud
