#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "services/analytics/EventBuffer.h"
#include "services/analytics/EventFlusher.h"
#include "services/analytics/IAnalyticsNetwork.h"

namespace Analytics {

namespace Sdk {
class AnalyticsSdks;
class FacebookSdk;
}  // namespace Sdk

/// Facebook app events. Until the SDK is initialised events wait in the network's own buffer;
/// when an initialisation completes the app is activated and the buffer replayed in order. A
/// failed initialisation ("Failed initialize fb sdk") is tried again at the next resume.
class FacebookAnalyticsNetwork final : public IAnalyticsNetwork {
 public:
  /// `applicationPause` is the application events broadcaster's pause list; the network joins it
  /// in Init with a callback that does nothing once the network is gone (either may go first at
  /// shutdown).
  FacebookAnalyticsNetwork(Sdk::AnalyticsSdks& sdks, std::shared_ptr<EventBuffer> buffer,
                           std::shared_ptr<EventFlusher> eventFlusher, Engine::Event<bool>& applicationPause);

  /// ActivateFb(), then joins the pause list.
  void Init() override;
  void Track(const std::string& eventName, ParametersRef parameters) override;

  /// Starts the SDK's initialisation unless it is initialised; if it is, activates the app.
  void ActivateFb();
  /// On a resume (false), ActivateFb(); nothing on a pause.
  void OnApplicationPause(bool isPaused);
  /// Replays the buffer when the SDK is initialised.
  void FlushEvents();

  const EventBuffer& Buffer() const { return *buffer; }

 private:
  Sdk::FacebookSdk& sdk;
  std::shared_ptr<EventBuffer> buffer;
  std::shared_ptr<EventFlusher> eventFlusher;
  Engine::Event<bool>& applicationPause;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Analytics
