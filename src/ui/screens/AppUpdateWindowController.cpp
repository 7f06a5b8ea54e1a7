/*
 * Opens the store page each time the view raises UpdateApplication, from DoInitialize until
 * DoDispose.
 */
#include "ui/screens/AppUpdateWindowController.h"

#include "engine/platform/UrlOpener.h"

namespace UI::Windows {

AppUpdateWindowController::AppUpdateWindowController(Support::AppVersionComparerSettings& versionComparerSettings)
    : versionComparerSettings(versionComparerSettings) {}

void AppUpdateWindowController::DoInitialize() {
  WindowView->UpdateApplication.Join(this, &AppUpdateWindowController::OnUpdateApplication);
}

void AppUpdateWindowController::DoDispose() {
  // The view may be gone before the controller is disposed, hence the check; DoInitialize counts
  // on a view being there.
  if (AppUpdateWindowView* view = WindowView.Get())
    view->UpdateApplication.Leave(this, &AppUpdateWindowController::OnUpdateApplication);
}

void AppUpdateWindowController::OnUpdateApplication() {
  Engine::UrlOpener::OpenURL(versionComparerSettings.GetStoreUrl());
}

}  // namespace UI::Windows
