#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace Engine::Di {
class Container;
}
namespace Ads {
class AdsService;
class IAdsAdapter;
class SimulatedAdNetwork;
}  // namespace Ads

namespace App {

class GameReport;

/// Writes the run's advertising into the report as "ads" events (their values in GameReport.h):
/// every show asked of the ads service with its placement, and its result once known; every
/// advertisement the network puts on screen, the reward, and how each show ended. The game
/// itself asks for none, so a run without an --ads scenario that requests one reports none.
/// Frame thread only; it keeps the network and the adapter alive while it listens to them.
class AdsWatch {
 public:
  AdsWatch(GameReport& report, Engine::Di::Container& project);
  ~AdsWatch();
  AdsWatch(const AdsWatch&) = delete;
  AdsWatch& operator=(const AdsWatch&) = delete;

  /// After every frame: an advertisement that came on screen.
  void Poll();

 private:
  void Add(const char* key, const std::string& kind, const char* what = nullptr, const std::string& detail = {});

  GameReport& report_;
  std::shared_ptr<Ads::SimulatedAdNetwork> network_;  // before the adapter: it goes last
  std::shared_ptr<Ads::IAdsAdapter> adapter_;
  std::shared_ptr<Ads::AdsService> service_;
  bool showing_ = false;
  Engine::EventId requested_ = 0, completed_ = 0;
  Engine::EventId closed_ = 0, failed_ = 0, rewardedClosed_ = 0, rewardedFailed_ = 0, rewarded_ = 0;
};

}  // namespace App
