/*
 * Passes events on to Send once Init has run; the logging switch affects only the debug line, not
 * the sending.
 */
#include "services/analytics/AmplitudeSdk.h"

#include "engine/core/Log.h"

namespace Analytics::Sdk {

void AmplitudeSdk::logEvent(const std::string& eventName, const Engine::Json& parameters) {
  if (!initialised_) return;
  if (logging_) Engine::Log::Debug("analytics", "Amplitude: " + eventName);
  Send(eventName, parameters);
}

}  // namespace Analytics::Sdk
