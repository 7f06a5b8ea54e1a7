/*
 * Passes events to the Firebase service when it is ready and buffers them otherwise. Init
 * registers a flush with the service, and the flush feeds the buffer back through Track, so direct
 * and replayed events share one conversion path.
 */
#include "services/analytics/FirebaseAnalyticsNetwork.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "services/analytics/FirebaseService.h"

namespace Analytics {
namespace {

// Turns the parameter map into Firebase's types; a null map gives an empty list. Integers widen to
// 64 bits and float to double, so 0.1f arrives as about 0.100000001, not 0.1.
std::vector<Sdk::FirebaseParameter> Convert(const AnalyticsParameters* parameters) {
  std::vector<Sdk::FirebaseParameter> out;
  if (!parameters) return out;
  for (const auto& [name, value] : *parameters) {
    if (const auto* text = std::get_if<std::string>(&value)) out.push_back({name, *text});
    else if (const auto* i32 = std::get_if<std::int32_t>(&value)) out.push_back({name, std::int64_t{*i32}});
    else if (const auto* i64 = std::get_if<std::int64_t>(&value)) out.push_back({name, *i64});
    else if (const auto* f = std::get_if<float>(&value)) out.push_back({name, static_cast<double>(*f)});
    else if (const auto* d = std::get_if<double>(&value)) out.push_back({name, *d});
    // true/false and absent values: Firebase has no such parameter
  }
  return out;
}

}  // namespace

FirebaseAnalyticsNetwork::FirebaseAnalyticsNetwork(std::shared_ptr<EventBuffer> buffer, FirebaseService& service,
                                                   std::shared_ptr<EventFlusher> eventFlusher)
    : buffer(std::move(buffer)), service(service), eventFlusher(std::move(eventFlusher)) {}

FirebaseAnalyticsNetwork::~FirebaseAnalyticsNetwork() {
  // The registered callback captures this with no lifetime guard, so it has to be removed here.
  // The service must therefore still exist when this network is destroyed.
  if (joined_) service.RemoveOnInitialize(*joined_);
}

void FirebaseAnalyticsNetwork::Init() {
  // The check makes a repeated Init harmless: a second registration would overwrite the id of the
  // first, which could then no longer be removed.
  if (!joined_) joined_ = service.AddOnInitialize([this] { FlushFirebaseEvents(); });
}

void FirebaseAnalyticsNetwork::Track(const std::string& eventName, ParametersRef parameters) {
  try {
    // The conversion reads the map before parameters may be moved into the buffer. The buffer
    // receives the original map, not this converted list.
    std::vector<Sdk::FirebaseParameter> converted = Convert(parameters.get());
    if (service.IsFirebaseInitialized())
      service.LogEvent(eventName, converted);
    else
      buffer->Add(eventName, std::move(parameters));
  } catch (const std::exception& e) {
    Engine::Log::Error("analytics", e.what());
  }
}

void FirebaseAnalyticsNetwork::FlushFirebaseEvents() {
  if (service.IsFirebaseInitialized()) eventFlusher->FlushEvents(*buffer, *this);
}

}  // namespace Analytics
