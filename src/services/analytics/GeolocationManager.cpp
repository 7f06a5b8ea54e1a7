/*
 * Looks up the country once, on the first GetIpGeoData, and answers the text getters from whatever
 * has arrived by then. The handler's constructor sends the request; its continuation fills the
 * shared state first and then completes the operation, so a waiter finds the getters up to date.
 */
#include "services/analytics/GeolocationManager.h"

#include "engine/core/Log.h"
#include "engine/net/ServiceAddresses.h"

namespace Analytics {

namespace {
constexpr const char* NOT_KNOWN = "n/a";
}

// Shared with the request's continuation, which may outlive the handler.
struct GeoDataHandler::State {
  std::optional<GeoAnswer> parsed;
};

GeoDataHandler::GeoDataHandler(Engine::HttpClient& http, const std::string& url) : state_(std::make_shared<State>()) {
  Engine::AsyncSource<std::optional<GeoAnswer>> source;
  answer_ = source.operation();
  if (url.empty()) {
    Engine::Log::Info("geolocation", "No geolocation host is set: the region stays unknown");
    // Completing with nothing lets waiters finish as they do after a failed lookup.
    source.Complete(std::nullopt);
    return;
  }
  // Captures the state rather than `this`, because the handler is moved into the manager's
  // optional right after it is constructed.
  http.Get(url).Then([state = state_, source](const Engine::Async<Engine::HttpResponse>& op) mutable {
    const Engine::HttpResponse& response = op.Result();
    std::string why;
    if (response.status != 200)
      why = response.Describe();
    else
      state->parsed = GeoAnswer::Read(response.body, why);
    if (!why.empty()) Engine::Log::Warning("geolocation", "Geolocation lookup failed: " + why);
    source.Complete(state->parsed);
  });
}

std::string GeoDataHandler::Country() const { return state_->parsed ? state_->parsed->country : NOT_KNOWN; }
std::string GeoDataHandler::CountryCode() const { return state_->parsed ? state_->parsed->countryCode : NOT_KNOWN; }

GeolocationManager::GeolocationManager(Engine::HttpClient& http, std::string configuredHost)
    : http(http), configuredHost(std::move(configuredHost)) {}

GeoDataHandler& GeolocationManager::GetIpGeoData() {
  if (!geoData) {
    std::string host = Engine::ServiceAddresses::Resolve(SERVICE, configuredHost);
    while (!host.empty() && host.back() == '/') host.pop_back();
    geoData.emplace(GeoDataHandler(http, host.empty() ? host : host + PATH));
  }
  return *geoData;
}

std::string GeolocationManager::Country() const {
  if (!geoData) return NOT_KNOWN;
  const std::string country = geoData->Country();
  return country.empty() ? NOT_KNOWN : country;
}

std::string GeolocationManager::CountryCode() const { return geoData ? geoData->CountryCode() : std::string(); }

}  // namespace Analytics
