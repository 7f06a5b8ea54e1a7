/*
 * Connects the application's focus list to the save container: a false from the broadcaster leads
 * straight to a save, and Dispose saves once more.
 */
#include "app/lifecycle/AppController.h"

#include "app/lifecycle/AppEventsBroadcaster.h"
#include "game/session/IGameAnalytics.h"
#include "shared/save/DataContainer.h"

namespace Core::Lifecycle {

AppController::AppController(AppEventsBroadcaster& appEventsBroadcaster,
                             QuorlinCommon::SaveSystem::DataContainer& dataContainer,
                             Analytics::IGameAnalytics& gameAnalytics)
    : appEventsBroadcaster(appEventsBroadcaster), dataContainer(dataContainer), gameAnalytics(gameAnalytics) {}

void AppController::Initialize() {
  if (AppEventsBroadcaster* broadcaster = appEventsBroadcaster.Get())
    broadcaster->ApplicationFocus.Join(this, &AppController::OnApplicationFocus);
  // Analytics is started before the install report is sent through it.
  gameAnalytics.Init();
  gameAnalytics.TrackInstall();
}

void AppController::Dispose() {
  // A null here means the broadcaster is already gone and there is no list to leave; the save
  // below runs either way.
  if (AppEventsBroadcaster* broadcaster = appEventsBroadcaster.Get())
    broadcaster->ApplicationFocus.Leave(this, &AppController::OnApplicationFocus);
  dataContainer.Save();
}

void AppController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) dataContainer.Save();
}

}  // namespace Core::Lifecycle
