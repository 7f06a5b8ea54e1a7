#pragma once
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/Handle.h"

namespace Analytics {
class IGameAnalytics;
}
namespace QuorlinCommon::SaveSystem {
class DataContainer;
}

namespace Core::Lifecycle {

class AppEventsBroadcaster;

/// Saves every record when the application loses the focus (which it also does on its way to
/// the background) and once more when the project context ends at shutdown, and starts
/// analytics and the install report at start. The project context's eager single; frame
/// thread only.
class AppController final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
 public:
  using Inject = Engine::Di::Deps<AppEventsBroadcaster&, QuorlinCommon::SaveSystem::DataContainer&,
                                  Analytics::IGameAnalytics&>;
  AppController(AppEventsBroadcaster& appEventsBroadcaster, QuorlinCommon::SaveSystem::DataContainer& dataContainer,
                Analytics::IGameAnalytics& gameAnalytics);

  /// Joins the focus list, then starts analytics and the install report.
  void Initialize() override;
  /// Leaves the focus list and saves.
  void Dispose() override;

  /// Saves on a loss of focus; a return of the focus saves nothing.
  void OnApplicationFocus(bool hasFocus);

 private:
  // A handle: at shutdown the broadcaster's object may be gone before the context is disposed.
  Engine::Handle<AppEventsBroadcaster> appEventsBroadcaster;
  QuorlinCommon::SaveSystem::DataContainer& dataContainer;
  Analytics::IGameAnalytics& gameAnalytics;
};

}  // namespace Core::Lifecycle
