/*
 * Gathers the game's component types and installers into the two registries handed in. Both
 * functions are flat lists: some rows register a type directly, others pass the registry to a
 * module that adds its own entries. No installer is run here, so a registered installer binds
 * nothing until its InstallBindings is called elsewhere.
 */
#include "app/composition/GameRegistry.h"

#include "app/composition/AdsInstaller.h"
#include "app/composition/AnalyticsInstaller.h"
#include "app/composition/AppVersionComparerInstaller.h"
#include "app/composition/GameRateUsInstaller.h"
#include "app/composition/GameSceneInstaller.h"
#include "app/composition/GeolocationInstaller.h"
#include "app/composition/IntegrationInstaller.h"
#include "app/composition/ProjectInstaller.h"
#include "app/composition/RemoteConfigInstaller.h"
#include "app/composition/SettingsInstaller.h"
#include "app/composition/VibrationInstaller.h"
#include "app/lifecycle/LifecycleComponents.h"
#include "app/scenes/LoadingSceneInstaller.h"
#include "app/scenes/SceneComponents.h"
#include "app/scenes/SplashSceneInstaller.h"
#include "services/ads/AdsComponents.h"
#include "shared/common/CommonComponents.h"
#include "shared/input/InputComponents.h"
#include "shared/rateus/RateUsComponents.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/data/ResourceStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"  // defines how installer fields load their assets
#include "game/player/PlayerComponents.h"
#include "game/player/camera/CameraComponents.h"
#include "game/scales/ScalesComponents.h"
#include "game/session/GameSavesInstaller.h"
#include "game/session/SessionComponents.h"
#include "game/sound/GameSoundsInstaller.h"
#include "game/track/TrackComponents.h"
#include "shared/profile/UserProfileInstaller.h"
#include "shared/quest/QuestComponents.h"
#include "shared/shop/ShopComponents.h"
#include "shared/save/SaveSystemInstaller.h"
#include "ui/screens/QuestScreenComponents.h"
#include "ui/screens/ShopScreenComponents.h"
#include "ui/screens/UiSceneInstaller.h"
#include "ui/screens/UiScreensComponents.h"
#include "ui/widgets/WidgetComponents.h"
#include "ui/windows/UiWindowsComponents.h"
#include "ui/windows/WindowsSystemInstaller.h"
#include "visual/VisualComponents.h"

namespace Game::Installers {

// Passes the same registry to each module in turn, from the engine, rendering and UI to the game's
// own modules. A component added to an existing module belongs in that module's function; only a
// new module needs a row here, together with its header above.
void RegisterGameComponents(Engine::ComponentRegistry& registry) {
  Engine::RegisterEngineComponents(registry);
  Engine::RegisterRenderComponents(registry);
  Engine::Ui::RegisterUiComponents(registry);
  Visual::RegisterVisualComponents(registry);
  Game::RegisterTrackComponents(registry);
  Game::RegisterSessionComponents(registry);
  Game::Player::RegisterPlayerComponents(registry);
  Game::Player::RegisterCameraComponents(registry);
  Game::Scales::RegisterScalesComponents(registry);
  UI::Widgets::RegisterWidgetComponents(registry);
  ::Common::RegisterCommonComponents(registry);
  // UI::Windows contributes four separate lists: windows and screens here, and the quest and shop
  // screens next to their modules further down.
  UI::Windows::RegisterUiWindowsComponents(registry);
  UI::Windows::RegisterUiScreensComponents(registry);
  Core::Lifecycle::RegisterLifecycleComponents(registry);
  Core::Scenes::RegisterSceneComponents(registry);
  QuorlinCommon::Input::RegisterInputComponents(registry);
  QuorlinCommon::RateUs::RegisterRateUsComponents(registry);
  Ads::RegisterAdsComponents(registry);
  // Quests and the shop each take two calls, one for the shared module's components and one for
  // those of its screen. Dropping either call would register only half of the feature.
  QuorlinCommon::Quest::RegisterQuestComponents(registry);
  UI::Windows::RegisterQuestScreenComponents(registry);
  QuorlinCommon::Shop::RegisterShopComponents(registry);
  UI::Windows::RegisterShopScreenComponents(registry);
}

// Each direct row pairs an installer type with a text key. The key is a string of its own, so
// renaming the class leaves it as it was, while editing it breaks whatever still asks for the old
// text.
void RegisterGameInstallers(Engine::InstallerRegistry& registry) {
  registry.Register<QuorlinCommon::SaveSystem::SaveSystemInstaller>("SaveSystemInstaller");
  registry.Register<QuorlinCommon::UserProfile::UserProfileInstaller>("UserProfileInstaller");
  registry.Register<Game::Saves::GameSavesInstaller>("GameSavesInstaller");
  registry.Register<SettingsInstaller>("SettingsInstaller");
  registry.Register<ProjectInstaller>("ProjectInstaller");
  // Its InstallBindings resolves the save DataContainer at once, so that has to be bound earlier.
  // The position of this row does not arrange it, since registering runs no installer.
  registry.Register<AnalyticsInstaller>("AnalyticsInstaller");
  registry.Register<IntegrationInstaller>("IntegrationInstaller");
  registry.Register<RemoteConfigInstaller>("RemoteConfigInstaller");
  // Throws on installation if its settings field is empty, unlike AnalyticsInstaller, which falls
  // back on defaults; whatever sets this installer up has to fill that field.
  registry.Register<AdsInstaller>("AdsInstaller");
  registry.Register<VibrationInstaller>("VibrationInstaller");
  registry.Register<Game::Sound::GameSoundsInstaller>("GameSoundsInstaller");
  registry.Register<AppVersionComparerInstaller>("AppVersionComparerInstaller");
  registry.Register<GeolocationInstaller>("GeolocationInstaller");
  registry.Register<GameSceneInstaller>("GameSceneInstaller");
  registry.Register<UI::Windows::WindowsSystemInstaller>("WindowsSystemInstaller");
  registry.Register<UI::Windows::UiSceneInstaller>("UiSceneInstaller");
  registry.Register<Core::Scenes::SplashSceneInstaller>("SplashSceneInstaller");
  registry.Register<Core::Scenes::LoadingSceneInstaller>("LoadingSceneInstaller");
  // The input, rate-us, quest and shop modules add their own installers through functions like
  // this one, so their keys are found there and not in this list.
  QuorlinCommon::Input::RegisterInputInstallers(registry);
  QuorlinCommon::RateUs::RegisterRateUsInstallers(registry);
  // Registered apart from the shared rate-us module because it binds that module's
  // IRateConditionalProvider to a class of the game, LevelRateConditionalProvider.
  registry.Register<GameRateUsInstaller>("GameRateUsInstaller");
  QuorlinCommon::Quest::RegisterQuestInstallers(registry);
  // As with the components, the screen's installers are a call of their own beside the shared
  // module's; the shop below follows the same pattern.
  UI::Windows::RegisterQuestScreenInstallers(registry);
  QuorlinCommon::Shop::RegisterShopInstallers(registry);
  UI::Windows::RegisterShopScreenInstallers(registry);
}

}  // namespace Game::Installers
