#pragma once

namespace Analytics {

/// The game-facing side of analytics, as far as the game session needs it: the start of a level
/// is announced here. No event is sent for it; the analytics services (initialisation, the
/// install report, the ad events) join this class when they are built.
class GameAnalytics {
 public:
  virtual ~GameAnalytics() = default;

  /// Called by the game session at the start of every level; sends nothing.
  virtual void StartLevel() {}
};

}  // namespace Analytics
