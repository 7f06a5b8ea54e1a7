#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "services/analytics/EventBuffer.h"
#include "services/analytics/EventFlusher.h"
#include "services/analytics/IAnalyticsNetwork.h"

namespace Analytics {

class FirebaseService;

/// Firebase Analytics. Until the readiness service says Firebase can run, events wait in the
/// network's own buffer with their maps as given; the readiness notification (on the frame
/// thread) replays them in order, converting each then. Parameters are converted to what
/// Firebase takes (text, 64-bit integers, reals); others (true/false, absent) are dropped. An
/// error in here is logged and the event lost; it never reaches the caller.
class FirebaseAnalyticsNetwork final : public IAnalyticsNetwork {
 public:
  using Inject = Engine::Di::Deps<std::shared_ptr<EventBuffer>, FirebaseService&, std::shared_ptr<EventFlusher>>;
  FirebaseAnalyticsNetwork(std::shared_ptr<EventBuffer> buffer, FirebaseService& service,
                           std::shared_ptr<EventFlusher> eventFlusher);
  ~FirebaseAnalyticsNetwork() override;

  /// Joins FlushFirebaseEvents to the readiness notification (runs at once when ready already).
  void Init() override;
  void Track(const std::string& eventName, ParametersRef parameters) override;
  /// Replays the buffer when Firebase is ready.
  void FlushFirebaseEvents();

  const EventBuffer& Buffer() const { return *buffer; }

 private:
  std::shared_ptr<EventBuffer> buffer;
  FirebaseService& service;
  std::shared_ptr<EventFlusher> eventFlusher;
  std::optional<Engine::EventId> joined_;
};

}  // namespace Analytics
