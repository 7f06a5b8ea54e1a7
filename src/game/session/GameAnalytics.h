#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Analytics {

/// The game-facing side of analytics: the application controller starts it and asks for the
/// install report, the game session announces the start of a level. No event is sent for any of
/// them yet; the analytics services (the networks, the install report, the ad events) join this
/// class when they are built.
class GameAnalytics {
 public:
  virtual ~GameAnalytics() = default;

  /// Starts every analytics network; called once at start, before TrackInstall.
  virtual void Init() {}
  /// Reports the installation once per install, a little after start.
  virtual void TrackInstall() {}

  /// Called by the game session at the start of every level; sends nothing.
  virtual void StartLevel() {}

  /// Extra parameters of an ad event, in the order they are sent.
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  /// Tracks the ad event `eventName` with "placement" = `placement` first, then every entry of
  /// `additionalParameters` in its order. Defined with the services' side of analytics
  /// (services/analytics), which the ads service links.
  void TrackAdAnalytics(const std::string& eventName, const std::string& placement,
                        const Parameters& additionalParameters = {});
};

}  // namespace Analytics
