/*
 * Opens the UI scene's first windows: injection stores three services, and Start then uses them to
 * show the main screen and, if the version check asks for it, the update window.
 */
#include "app/scenes/UiSceneController.h"

#include "engine/core/Log.h"
#include "ui/screens/AppUpdateWindowController.h"
#include "ui/screens/MainScreenWindowController.h"

namespace Core::Scenes {

void UiSceneController::Construct(UI::Windows::ShowWindowCommandFactory& showWindowCommandFactory,
                                  Support::AppVersionComparerService& versionComparerService,
                                  UI::Windows::ShowModalWindowCommandProvider& showModalWindowCommandProvider) {
  this->showWindowCommandFactory = &showWindowCommandFactory;
  this->versionComparerService = &versionComparerService;
  this->showModalWindowCommandProvider = &showModalWindowCommandProvider;
}

void UiSceneController::Start() {
  // One check stands for all three pointers, since Construct sets them together.
  if (!showWindowCommandFactory) {
    Engine::Log::Error("scene", "UiSceneController was never injected: its scene has no scene context");
    return;
  }
  showWindowCommandFactory->Create()->Execute<UI::Windows::MainScreenWindowController>();
  // A version text that cannot be parsed gives false here, so the player just stays on the main
  // screen.
  if (versionComparerService->IsUpdateApp())
    showModalWindowCommandProvider->Create()->Execute<UI::Windows::AppUpdateWindowController>();
}

}  // namespace Core::Scenes
