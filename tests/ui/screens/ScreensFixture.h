/*
 * Builds a complete UI scene in code over the session fixture's game scene, so that tests can
 * drive the window controllers and read back what is on screen. The constructor registers
 * component types and stores templates and default settings; ComposeUi() then creates the canvas,
 * the window root and the HUD, binds the services and starts a dependency context made from the
 * game's. A window begins as JSON text, becomes an entry of viewList_, and is found again under
 * viewsRoot_, which the window system and View() share. The queries need ComposeUi() first,
 * because ui_, viewsRoot_ and hudView_ are null until then.
 */
#pragma once
// The game scene of the session tests with a UI scene beside it: the window system with the
// four screens' view templates, the HUD with its coin counter, the UI scene's start, and the
// stand-in services the screens hold. Tests press on the play field, let game time pass and
// click the windows' buttons.
#include <string>
#include <vector>

#include "app/scenes/UiSceneController.h"
#include "app/support/AppVersionComparerService.h"
#include "app/support/AppVersionComparerSettings.h"
#include "app/support/SupportMessenger.h"
#include "app/support/SupportSettings.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/UrlOpener.h"
#include "services/analytics/GeolocationManager.h"
#include "services/remote_config/GameRemoteConfig.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/session/SessionFixture.h"
#include "services/ads/AdsAvailableService.h"
#include "services/ads/AdsService.h"
#include "services/ads/AdsFixture.h"
#include "shared/common/SpriteAtlasesContainer.h"
#include "ui/screens/AppUpdateWindowController.h"
#include "ui/screens/GameScreenWindowController.h"
#include "ui/screens/HudController.h"
#include "ui/screens/HudView.h"
#include "ui/screens/LoseWindowController.h"
#include "ui/screens/MainScreenWindowController.h"
#include "ui/screens/MainScreenWindowModel.h"
#include "ui/screens/ResourceWidgetDataProvider.h"
#include "ui/screens/ResourceWidgetView.h"
#include "ui/screens/UiSceneInstaller.h"
#include "../../services/ads/KeptGameAnalytics.h"
#include "ui/screens/UiScreensComponents.h"
#include "ui/screens/VictoryWindowController.h"
#include "ui/screens/VictoryWindowModel.h"
#include "ui/windows/WindowsController.h"
#include "ui/windows/WindowsSystemInstaller.h"

namespace ScreensTest {

using namespace SessionTest;

// The string values in "fields" match the names of the children below, so renaming a child means
// changing both places. The panel starts shut with x scale 0; opening takes it to (1, 0.5, 0.25),
// and the unequal y and z let a test see that the animation leaves them alone. With a duration of
// 0.2 s, a test that waits 0.1 s is mid-slide and one that waits 0.4 s is past the end.
inline const char* kMainScreen = R"({"components": [
    {"type": "RectTransform"},
    {"type": "MainScreenWindowView", "fields": {"settingsPanelAnimationDuration": 0.2, "playButton": "Play",
      "settingsButton": "Settings", "contactUsButton": "Contact", "settingsPanel": "Panel"}}],
  "children": [
    {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
    {"name": "Settings", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
    {"name": "Contact", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
    {"name": "Panel", "scale": [0, 0.5, 0.25], "components": [{"type": "RectTransform"}]}]})";
// This view has no fields to wire, so tests reach the game screen's actions through its controller
// instead of a button.
inline const char* kGameScreen = R"({"components": [{"type": "RectTransform"}, {"type": "GameScreenWindowView"}]})";
// Both labels start without text; the tests expect the reward count in one and "X" plus the
// multiplier in the other.
inline const char* kVictory = R"({"components": [
    {"type": "RectTransform"},
    {"type": "VictoryWindowView", "fields": {"continueBtn": "Continue", "coinsText": "Coins", "multiplierText": "Multiplier"}}],
  "children": [
    {"name": "Continue", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
    {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Multiplier", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
inline const char* kLose = R"({"components": [
    {"type": "RectTransform"}, {"type": "LoseWindowView", "fields": {"restartButton": "Restart"}}],
  "children": [{"name": "Restart", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]})";
inline const char* kAppUpdate = R"({"components": [
    {"type": "RectTransform"}, {"type": "AppUpdateWindowView", "fields": {"updateButton": "Update"}}],
  "children": [{"name": "Update", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]})";

// A test puts its levels and adjusts the public settings first, then calls ComposeAll(), since the
// version check and the first window come with the UI scene's start.
class ScreensFixture : public SessionFixture {
 public:  // the step tables of the tests call these from lambdas
  ScreensFixture() {
    // Templates name their components by type string, so these registrations have to precede the
    // template loading in ComposeUi().
    Engine::Ui::RegisterUiComponents(components_);
    UI::Windows::RegisterUiScreensComponents(components_);
    components_.Register<Core::Scenes::UiSceneController>("UiSceneController");
    Put("templates/MainScreenWindowView.json", kMainScreen);
    Put("templates/GameScreenWindowView.json", kGameScreen);
    Put("templates/VictoryWindowView.json", kVictory);
    Put("templates/LoseWindowView.json", kLose);
    Put("templates/AppUpdateWindowView.json", kAppUpdate);
    // The opener is set through a static call, not through the container, so store and support
    // clicks end up in opener_ without any binding.
    Engine::UrlOpener::SetBackEnd(opener_);
    // Equal to the installed version, which keeps the update window shut; a test that sets "1.0.1"
    // before composing gets it over the main screen.
    remoteConfig_->minimalAppVersion = "1.0.0";
    // The two store addresses differ, so a test can tell which one the update button opened; the
    // update test expects this one.
    versionSettings_->AndroidStoreUrl = "https://store.example.org/stickstride";
    versionSettings_->IosStoreUrl = "https://ios.example.org/stickstride";
    // The contact test compares a mail link prefix built from this address and the game name
    // below, so a change here must be made there too.
    supportSettings_->SupportEmail = "help@example.org";
    supportSettings_->NameOfTheGame = "Stickstride";
  }
  // Ends the UI context while the members it was given and the base fixture's game context still
  // exist.
  ~ScreensFixture() override { ui_.reset(); }

  /// Composes the game scene (levels put beforehand), then the UI scene, and runs the first
  /// frame, in which the UI scene starts.
  void ComposeAll() {
    Compose();
    // The returned session is not used here; the call is made so that the session is resolved
    // before the UI scene is composed.
    Session();
    ComposeUi();
    Simulate(0.02f);
  }

  // Can be called on its own after Compose(): one test pays 7 coins in between and then expects
  // the counter's first drawing to read "7". Call it once per test, since a second call would
  // append the five views to viewList_ again and build a second canvas.
  void ComposeUi() {
    // Each name serves twice, as the window system's key and as the template's file name, so a new
    // window needs an entry here and a matching Put() in the constructor.
    for (const char* view : {"MainScreenWindowView", "GameScreenWindowView", "VictoryWindowView", "LoseWindowView",
                             "AppUpdateWindowView"})
      viewList_->appViews.emplace_back(view, store_.LoadTemplate(view));
    Engine::GameObject& canvas = uiScene_.CreateGameObject("Canvas");
    canvas.AddComponent<Engine::Ui::RectTransform>();
    canvas.AddComponent<Engine::Ui::Canvas>();
    Engine::GameObject& views = uiScene_.CreateGameObject("Views");
    views.transform().SetParent(&canvas.transform(), false);
    viewsRoot_ = &views.AddComponent<Engine::Ui::RectTransform>();
    // The HUD: a coin counter with its icon and label.
    Engine::GameObject& hud = uiScene_.CreateGameObject("Hud");
    hud.transform().SetParent(&canvas.transform(), false);
    hud.AddComponent<Engine::Ui::RectTransform>();
    // The HUD is assembled by hand instead of from a template, so its references are assigned
    // directly, and this must be complete before the context starts.
    hudView_ = &hud.AddComponent<UI::Hud::HudView>();
    Engine::GameObject& counter = uiScene_.CreateGameObject("Coins");
    counter.transform().SetParent(&hud.transform(), false);
    counter.AddComponent<Engine::Ui::RectTransform>();
    auto& widget = counter.AddComponent<UI::Hud::ResourceWidgetView>();
    widget.label = &counter.AddComponent<Engine::Ui::Text>();
    Engine::GameObject& icon = uiScene_.CreateGameObject("Icon");
    icon.transform().SetParent(&counter.transform(), false);
    icon.AddComponent<Engine::Ui::RectTransform>();
    widget.icon = &icon.AddComponent<Engine::Ui::Image>();
    hudView_->resourceWidgetView = &widget;
    // Its start runs in the next simulated frame, so no window is open when ComposeUi() returns.
    uiScene_.CreateGameObject("UiSceneController").AddComponent<Core::Scenes::UiSceneController>();

    ui_ = std::make_unique<Engine::Di::SceneContext>(uiScene_, *context_);
    ui_->AddInstaller<FnInstaller>([this](Engine::Di::Container& c) {
      // What other installers bind for the screens.
      c.Bind<Ads::IAdsAdapter>().FromInstance(static_cast<Ads::IAdsAdapter&>(adsAdapter_));
      c.Bind<Analytics::GameAnalytics>().FromInstance(analytics_.game());
      // One shared service: a handler that a test joins on the resolved AdsService hears the
      // request the game screen's controller makes.
      c.Bind<Ads::AdsService>().AsSingle();
      c.Bind<Ads::AdsAvailableService>().AsSingle();
      c.Bind<Support::AppVersionComparerService>().AsSingle();
      c.Bind<RemoteConfig::GameRemoteConfig>().FromInstance(remoteConfig_);
      c.Bind<Support::AppVersionComparerSettings>().FromInstance(versionSettings_);
      c.Bind<Support::SupportSettings>().FromInstance(supportSettings_);
      c.Bind<Analytics::GeolocationManager>().FromInstance(geolocation_);
      c.Bind<::Common::SpriteAtlasesContainer>().FromInstance(atlases_);
      c.Bind<UI::Hud::ResourceWidgetDataProvider>().AsTransient();
    });
    // AddInstaller() hands back the installer, whose fields must be filled before Start() below.
    auto& windows = ui_->AddInstaller<UI::Windows::WindowsSystemInstaller>();
    windows.windowsViewContainer = {"Windows", viewList_};
    windows.viewsRoot = viewsRoot_;
    ui_->AddInstaller<UI::Windows::UiSceneInstaller>();
    ui_->Start();
  }

  template <typename T>
  T& ResolveUi() {
    return ui_->GetContainer().Resolve<T>();
  }
  UI::Windows::WindowsController& Windows() { return ResolveUi<UI::Windows::WindowsController>(); }

  /// The open windows, bottom first, by name ("MainScreen", "GameScreen", "Victory", "Lose",
  /// "AppUpdate").
  std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (UI::Windows::IWindowController* w : Windows().OpenedWindows()) {
      // The list holds interface pointers, so the concrete controller type decides the name. An
      // unknown window becomes "?" rather than being dropped, which makes a comparison with the
      // expected stack fail visibly.
      if (dynamic_cast<UI::Windows::MainScreenWindowController*>(w)) names.push_back("MainScreen");
      else if (dynamic_cast<UI::Windows::GameScreenWindowController*>(w)) names.push_back("GameScreen");
      else if (dynamic_cast<UI::Windows::VictoryWindowController*>(w)) names.push_back("Victory");
      else if (dynamic_cast<UI::Windows::LoseWindowController*>(w)) names.push_back("Lose");
      else if (dynamic_cast<UI::Windows::AppUpdateWindowController*>(w)) names.push_back("AppUpdate");
      else names.push_back("?");
    }
    return names;
  }
  template <typename TView>
  TView* View() {
    // The true argument includes inactive objects, so a closed window that is kept for reuse is
    // still found; the result is null if the view was never created.
    return viewsRoot_->gameObject().GetComponentInChildren<TView>(true);
  }
  template <typename TView>
  bool Shown() {
    TView* view = View<TView>();
    // False covers both a view not yet created and one that is hidden.
    return view && view->gameObject().activeSelf();
  }
  bool HudShown() { return hudView_->gameObject().activeSelf(); }
  std::string HudText() { return hudView_->resourceWidgetView->label->text(); }
  /// A click on a button of a view, as the UI delivers it.
  static void Click(Engine::Handle<Engine::Ui::Button>& button) { button->onClick.Invoke(); }

  Engine::Scene& uiScene_ = runtime_.scenes().CreateScene("Ui");
  std::shared_ptr<UI::Windows::WindowsViewContainer> viewList_ = std::make_shared<UI::Windows::WindowsViewContainer>();
  ::Common::SpriteAtlasesContainer atlases_;
  // Both pointers are set by ComposeUi() and do not own their components, which belong to objects
  // of the UI scene.
  Engine::Ui::RectTransform* viewsRoot_ = nullptr;
  UI::Hud::HudView* hudView_ = nullptr;
  // What the UI scene's other installers bind: no geolocation host (no lookup), the version the
  // build has as the remote minimum, and an address opener that records.
  std::shared_ptr<Engine::RecordingUrlOpener> opener_ = std::make_shared<Engine::RecordingUrlOpener>();
  std::shared_ptr<RemoteConfig::GameRemoteConfig> remoteConfig_ = std::make_shared<RemoteConfig::GameRemoteConfig>();
  AdsTest::ScriptedAdapter adsAdapter_;  // the ad network, as the screens' ads service sees it
  std::shared_ptr<Support::AppVersionComparerSettings> versionSettings_ =
      std::make_shared<Support::AppVersionComparerSettings>();
  std::shared_ptr<Support::SupportSettings> supportSettings_ = std::make_shared<Support::SupportSettings>();
  // Must stay declared before geolocation_, whose initializer takes it.
  Engine::HttpClient http_;
  AdsTest::KeptGameAnalytics analytics_;
  std::shared_ptr<Analytics::GeolocationManager> geolocation_ = std::make_shared<Analytics::GeolocationManager>(http_, "");
  // Built from the base fixture's context, so it has to go before that one does.
  std::unique_ptr<Engine::Di::SceneContext> ui_;
};

}  // namespace ScreensTest
