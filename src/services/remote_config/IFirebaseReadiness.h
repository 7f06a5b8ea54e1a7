#pragma once
#include <functional>

#include "engine/core/Event.h"

namespace RemoteConfig {

/// Whether the Firebase SDK can run yet, as the remote configuration's provider waits for it
/// (the analytics' FirebaseService is the one in use). Frame thread only: the readiness
/// notification is delivered there.
class IFirebaseReadiness {
 public:
  virtual ~IFirebaseReadiness() = default;
  virtual bool IsFirebaseInitialized() const = 0;
  /// Joins the readiness notification; when Firebase is ready already, `observer` also runs at once.
  virtual Engine::EventId AddOnInitialize(std::function<void()> observer) = 0;
  virtual void RemoveOnInitialize(Engine::EventId id) = 0;
};

}  // namespace RemoteConfig
