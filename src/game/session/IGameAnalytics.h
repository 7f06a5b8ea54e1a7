#pragma once
namespace Analytics {

/// The game-facing side of analytics as the session and the application controller call it;
/// the analytics service's GameAnalytics is the one in use (each call does nothing here).
class IGameAnalytics {
 public:
  virtual ~IGameAnalytics() = default;

  /// Starts every analytics network; called once at start, before TrackInstall.
  virtual void Init() {}
  /// Reports the installation once per install, a little after start.
  virtual void TrackInstall() {}
  /// Called by the game session at the start of every level; sends nothing.
  virtual void StartLevel() {}

};

}  // namespace Analytics
