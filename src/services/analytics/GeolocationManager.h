#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Async.h"
#include "engine/net/HttpClient.h"
#include "services/analytics/GeoAnswer.h"

namespace Analytics {

/// The one lookup of a run: a GET of "<host>/json/", answered or failed once and never repeated.
class GeoDataHandler {
 public:
  /// The parsed answer, once the response is in; nothing when the lookup failed (logged).
  Engine::Async<std::optional<GeoAnswer>> RequestGeoDataAsync() const { return answer_; }
  /// "n/a" while no answer is parsed.
  std::string Country() const;
  std::string CountryCode() const;

 private:
  friend class GeolocationManager;
  struct State;
  GeoDataHandler(Engine::HttpClient& http, const std::string& url);

  std::shared_ptr<State> state_;
  Engine::Async<std::optional<GeoAnswer>> answer_;
};

/// Looks up the device's country from its IP address through a web service answering in JSON.
/// The host is a setting; the command line's --geolocation overrides it.
class GeolocationManager {
 public:
  /// The service's name for address overrides (ServiceAddresses).
  static constexpr const char* SERVICE = "geolocation";
  static constexpr const char* PATH = "/json/";

  GeolocationManager(Engine::HttpClient& http, std::string configuredHost);

  /// The first call starts the request; later calls return the same handler.
  GeoDataHandler& GetIpGeoData();
  /// "n/a" when no lookup was requested or no country is known.
  std::string Country() const;
  /// "" when no lookup was requested or the answer had none; "n/a" while none is parsed.
  std::string CountryCode() const;

 private:
  Engine::HttpClient& http;
  std::string configuredHost;
  std::optional<GeoDataHandler> geoData;
};

}  // namespace Analytics
