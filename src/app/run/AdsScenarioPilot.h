#pragma once
#include <vector>

#include "services/ads/AdsScenario.h"

namespace App {

class GameRun;

/// Makes the requests of a run's --ads scenario, each once: at its game time, or in the frame
/// after its window came on top of the UI scene's window stack. A developer's tool: the game
/// itself never asks for an advertisement. Results are not awaited (the report has them).
/// Frame thread only.
class AdsScenarioPilot {
 public:
  explicit AdsScenarioPilot(const Ads::AdsScenario& scenario) : requests_(scenario.requests), done_(requests_.size()) {}

  /// After every frame.
  void Poll(GameRun& run);

 private:
  bool Due(const Ads::AdsScenario::Request& request, const GameRun& run) const;
  void Make(const Ads::AdsScenario::Request& request, GameRun& run);

  std::vector<Ads::AdsScenario::Request> requests_;
  std::vector<bool> done_;
};

}  // namespace App
