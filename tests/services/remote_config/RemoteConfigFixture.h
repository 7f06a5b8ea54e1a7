#pragma once
// A remote configuration as the game composes it, on a runtime of the test's own whose real
// clock is simulated: frames advance it by 1/60 s, so back-off waits take no real time, while
// HTTP requests to servers on 127.0.0.1 run in real time off the frame thread. A frame first
// waits (in real time) for the requests in flight, so what happens at which simulated moment
// does not depend on how fast the machine is.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ScratchFolder.h"
#include "SettleRequests.h"
#include "engine/core/Clock.h"
#include "engine/core/DelayScheduler.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Reachability.h"
#include "services/remote_config/FirebaseRemoteConfig.h"
#include "services/remote_config/IFirebaseReadiness.h"
#include "services/remote_config/GameRemoteConfig.h"
#include "services/remote_config/RemoteConfigService.h"

namespace RemoteConfigTests {

/// Firebase's readiness as a test sets it: ready from the start unless told otherwise.
class ManualReadiness final : public RemoteConfig::IFirebaseReadiness {
 public:
  explicit ManualReadiness(bool ready = true) : ready_(ready) {}
  bool IsFirebaseInitialized() const override { return ready_; }
  Engine::EventId AddOnInitialize(std::function<void()> observer) override {
    const Engine::EventId id = observers_.Join(observer);
    if (ready_) observer();
    return id;
  }
  void RemoveOnInitialize(Engine::EventId id) override { observers_.Leave(id); }
  /// Not ready until BecomeReady (call it before composing).
  void NotReadyYet() { ready_ = false; }
  /// Becomes ready and tells the observers (once).
  void BecomeReady() {
    if (ready_) return;
    ready_ = true;
    observers_.Invoke();
  }
  std::size_t Observers() const { return observers_.Count(); }

 private:
  bool ready_;
  Engine::Event<> observers_;
};

/// A fresh folder of the test's own, removed with everything in it.
class TempFolder : public TestSupport::ScratchFolder {
 public:
  TempFolder() : ScratchFolder("remote") {}
};

/// The designers' values the tests start from.
inline RemoteConfig::GameRemoteConfig Designer(int attempts = 3, int coefficient = 2) {
  RemoteConfig::GameRemoteConfig d;
  d.requeryAttemptsCount = attempts;
  d.exponentialBackoffCoefficient = coefficient;
  d.minimalAppVersion = "1.0.0";
  d.interTimeoutAfterInter = 45;
  d.interTimeoutAfterReward = 40;
  d.interTimeoutAfterOpenApp = 60;
  d.interPlacements = R"({"value":["main_screen"]})";
  d.interMinLevel = 2;
  d.interEnabled = true;
  d.rewardedPlacements = R"({"value":[]})";
  d.rewardedEnabled = true;
  d.bannerPlacements = R"({"value":[]})";
  d.bannerMinLevel = 2;
  d.bannerEnabled = false;
  return d;
}

/// Forwards to a provider and records the simulated time of every fetch it is asked for.
class RecordingProvider final : public RemoteConfig::IRemoteConfigProvider {
 public:
  RecordingProvider(RemoteConfig::IRemoteConfigProvider& inner, const Engine::Clock& clock) : inner_(inner), clock_(clock) {}
  Engine::Async<bool> FetchFromServerAsync() override {
    fetchTimes.push_back(clock_.Now());
    return inner_.FetchFromServerAsync();
  }
  std::optional<RemoteConfig::RemoteValue> GetValue(const std::string& key, RemoteConfig::RemoteValueType type) override {
    return inner_.GetValue(key, type);
  }
  bool HasKey(const std::string& key) override { return inner_.HasKey(key); }

  std::vector<double> fetchTimes;

 private:
  RemoteConfig::IRemoteConfigProvider& inner_;
  const Engine::Clock& clock_;
};

class RemoteConfigFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  RemoteConfigFixture() {
    runtime.SetRealClock(clock);
    Online(true);
  }
  ~RemoteConfigFixture() override { Restart(); }

  /// Composes the configuration as its installer does: the service on `serverUrl` (empty: no
  /// server) and the data folder, the provider, then a copy of `designer` injected with it.
  RemoteConfig::GameRemoteConfig& Compose(const std::string& serverUrl,
                                          const RemoteConfig::GameRemoteConfig& designer = Designer()) {
    service = std::make_unique<RemoteConfig::RemoteConfigService>(*http, serverUrl, data.Path());
    firebase = std::make_unique<RemoteConfig::FirebaseRemoteConfig>(*service, readiness);
    provider = std::make_unique<RecordingProvider>(*firebase, *clock);
    config = std::make_unique<RemoteConfig::GameRemoteConfig>(designer);
    config->OnUpdated.Join([this](bool fromServer) { updates.push_back({clock->Now(), fromServer}); });
    config->Construct(*provider);
    return *config;
  }
  /// Ends this run's configuration as the game's shutdown does; the data folder stays.
  void Restart() {
    config.reset();
    provider.reset();
    firebase.reset();
    service.reset();
    runtime.dispatcher().Drain();
  }

  void Online(bool online) {
    Engine::Reachability::SetOverride(online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                             : Engine::NetworkReachability::NotReachable);
  }

  /// Waits in real time for the requests in flight, running what comes back on this frame
  /// thread, until nothing is in flight or waiting to run.
  void Settle() { TestSupport::SettleRequests(*http, runtime); }
  /// Plays `seconds` of frames; `each` runs before every frame with the simulated time.
  void Play(double seconds, const std::function<void(double now)>& each = {}) {
    Settle();
    const double end = clock->Now() + seconds;
    while (clock->Now() + kFrame / 2 < end) {
      if (each) each(clock->Now());
      clock->Advance(kFrame);
      runtime.delays().RunDue();
      Settle();
    }
  }
  std::size_t WaitsPending() const { return runtime.FindDelays() ? runtime.FindDelays()->Pending() : 0; }

  struct Update {
    double at;
    bool fromServer;
  };

  std::shared_ptr<Engine::SimulatedClock> clock = std::make_shared<Engine::SimulatedClock>();
  Engine::RuntimeContext runtime;
  Engine::LogCapture log;
  TempFolder data;
  ManualReadiness readiness;
  std::unique_ptr<Engine::HttpClient> http = std::make_unique<Engine::HttpClient>();
  std::unique_ptr<RemoteConfig::RemoteConfigService> service;
  std::unique_ptr<RemoteConfig::FirebaseRemoteConfig> firebase;
  std::unique_ptr<RecordingProvider> provider;
  std::unique_ptr<RemoteConfig::GameRemoteConfig> config;
  std::vector<Update> updates;
};

/// Writes `text` into `file`, making its folder.
inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace RemoteConfigTests
