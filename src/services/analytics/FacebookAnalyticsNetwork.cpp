/*
 * Sends events to Facebook once its SDK is initialised and buffers them before that. Init and each
 * resume lead to ActivateFb, which activates the app or starts an initialisation; its completion
 * handler activates the app and replays the buffer through Track.
 */
#include "services/analytics/FacebookAnalyticsNetwork.h"

#include "engine/core/Log.h"
#include "services/analytics/AnalyticsSdks.h"

namespace Analytics {

FacebookAnalyticsNetwork::FacebookAnalyticsNetwork(Sdk::AnalyticsSdks& sdks, std::shared_ptr<EventBuffer> buffer,
                                                   std::shared_ptr<EventFlusher> eventFlusher,
                                                   Engine::Event<bool>& applicationPause)
    : sdk(sdks.facebook()),
      buffer(std::move(buffer)),
      eventFlusher(std::move(eventFlusher)),
      applicationPause(applicationPause) {}

void FacebookAnalyticsNetwork::Init() {
  ActivateFb();
  // The callback is not removed on destruction, so the weak reference to alive_ is what keeps a
  // later pause event from reaching a destroyed network.
  applicationPause.Join([this, alive = std::weak_ptr<const bool>(alive_)](bool isPaused) {
    if (!alive.expired()) OnApplicationPause(isPaused);
  });
}

void FacebookAnalyticsNetwork::Track(const std::string& eventName, ParametersRef parameters) {
  if (sdk.IsInitialized())
    sdk.LogAppEvent(eventName, std::nullopt, parameters ? parameters->ToJson() : Engine::Json::object());
  else
    buffer->Add(eventName, std::move(parameters));
}

void FacebookAnalyticsNetwork::ActivateFb() {
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init([this, alive = std::weak_ptr<const bool>(alive_)] {
    if (alive.expired()) return;
    // Completion does not mean success, so the state is asked again. On failure the buffer is left
    // untouched and its events wait for a later attempt.
    if (sdk.IsInitialized()) {
      sdk.ActivateApp();
      // Replayed events pass through Track again, which now finds the SDK initialised and sends
      // them instead of buffering.
      FlushEvents();
    } else {
      Engine::Log::Error("analytics", "Failed initialize fb sdk");
    }
  });
}

void FacebookAnalyticsNetwork::OnApplicationPause(bool isPaused) {
  if (!isPaused) ActivateFb();
}

void FacebookAnalyticsNetwork::FlushEvents() {
  if (sdk.IsInitialized()) eventFlusher->FlushEvents(*buffer, *this);
}

}  // namespace Analytics
