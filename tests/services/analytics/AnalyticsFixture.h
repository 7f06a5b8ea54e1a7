#pragma once
// Analytics as the game composes it (the SDK stand-ins, the readiness service, the five networks
// in their order and the service), on a runtime of the test's own whose real clock is simulated:
// frames advance it by 1/60 s, so readiness delays, retry waits and the install wait take no
// real time, while requests to a collector on 127.0.0.1 run in real time off the frame thread.
// A frame first waits (in real time) for the requests in flight, so what happens at which
// simulated moment does not depend on the machine's speed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ScratchFolder.h"
#include "SettleRequests.h"
#include "engine/core/Clock.h"
#include "engine/core/DelayScheduler.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Event.h"
#include "engine/core/RuntimeContext.h"
#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/PosixFileSystem.h"
#include "services/analytics/AmplitudeAnalyticsNetwork.h"
#include "services/analytics/AnalyticsSdks.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/AppMetricaAnalyticsNetwork.h"
#include "services/analytics/AppsFlyerAnalyticsNetwork.h"
#include "services/analytics/CommonParametersProvider.h"
#include "services/analytics/FacebookAnalyticsNetwork.h"
#include "services/analytics/FirebaseAnalyticsNetwork.h"
#include "services/analytics/FirebaseService.h"
#include "services/analytics/UtcClock.h"

namespace AnalyticsTests {

/// A fresh folder of the test's own, removed with everything in it.
class TempFolder : public TestSupport::ScratchFolder {
 public:
  TempFolder() : ScratchFolder("analytics") {}
};

/// One event as an SDK stand-in took it.
struct Sent {
  std::string network;
  std::string event;
  Engine::Json parameters;
  double at;  // simulated seconds
};

class AnalyticsFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  AnalyticsFixture() {
    runtime.SetRealClock(clock);
    Analytics::UtcClock::FixStart(Analytics::DateTimeExtensions::DateTime(std::chrono::milliseconds(1'000'000)));
    settings.FirebaseReadyDelaySeconds = 0.5;
    settings.FacebookInitDelaySeconds = 0.25;
    settings.RetrySeconds = 5.0;
  }
  ~AnalyticsFixture() override { Restart(); }

  /// Composes analytics as its installers do, on the data folder, and starts it as the
  /// application controller and the container do (the networks' Init, then the readiness check).
  void Compose() {
    sdks = std::make_unique<Analytics::Sdk::AnalyticsSdks>(*http, settings, data.Path(),
                                                           Engine::PosixFileSystem::Shared());
    sentId = sdks->OnSent().Join([this](const Analytics::Sdk::SentEvent& e) {
      sent.push_back({e.network, e.eventName, e.parameters, clock->Now()});
    });
    firebaseService = std::make_unique<Analytics::FirebaseService>(*sdks);
    facebook = std::make_shared<Analytics::FacebookAnalyticsNetwork>(
        *sdks, std::make_shared<Analytics::EventBuffer>(), std::make_shared<Analytics::EventFlusher>(), pause);
    firebase = std::make_shared<Analytics::FirebaseAnalyticsNetwork>(std::make_shared<Analytics::EventBuffer>(),
                                                                     *firebaseService,
                                                                     std::make_shared<Analytics::EventFlusher>());
    std::vector<std::shared_ptr<Analytics::IAnalyticsNetwork>> networks{
        std::make_shared<Analytics::AmplitudeAnalyticsNetwork>(*sdks, settings),
        std::make_shared<Analytics::AppMetricaAnalyticsNetwork>(*sdks, settings),
        std::make_shared<Analytics::AppsFlyerAnalyticsNetwork>(*sdks, settings), facebook, firebase};
    service = std::make_unique<Analytics::AnalyticsService>(networks, common);
    service->Init();
    firebaseService->Initialize();
  }
  /// Ends this run's analytics as the game's shutdown does; the data folder stays.
  void Restart() {
    service.reset();
    facebook.reset();
    firebase.reset();
    firebaseService.reset();
    if (sdks) sdks->OnSent().Leave(sentId);
    sdks.reset();
    runtime.dispatcher().Drain();
  }

  /// Waits in real time for the requests in flight, running what comes back on this frame
  /// thread, until nothing is in flight or waiting to run.
  void Settle() { TestSupport::SettleRequests(*http, runtime); }
  /// Plays `seconds` of frames.
  void Play(double seconds) {
    Settle();
    const double end = clock->Now() + seconds;
    while (clock->Now() + kFrame / 2 < end) {
      clock->Advance(kFrame);
      runtime.delays().RunDue();
      Settle();
    }
  }

  /// "network:event" of every event sent, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Sent& s : sent) out.push_back(s.network + ":" + s.event);
    return out;
  }
  std::vector<Sent> SentBy(const std::string& network) const {
    std::vector<Sent> out;
    for (const Sent& s : sent)
      if (s.network == network) out.push_back(s);
    return out;
  }
  static Analytics::ParametersRef Params(Analytics::AnalyticsParameters p) {
    return std::make_shared<Analytics::AnalyticsParameters>(std::move(p));
  }

  Engine::RuntimeContext runtime;
  std::shared_ptr<Engine::SimulatedClock> clock = std::make_shared<Engine::SimulatedClock>();
  TempFolder data;
  std::unique_ptr<Engine::HttpClient> http = std::make_unique<Engine::HttpClient>();
  Analytics::AnalyticsSettings settings;
  Engine::Event<bool> pause;  // the application's pause list
  Analytics::CommonParametersProvider common;
  std::unique_ptr<Analytics::Sdk::AnalyticsSdks> sdks;
  std::unique_ptr<Analytics::FirebaseService> firebaseService;
  std::shared_ptr<Analytics::FacebookAnalyticsNetwork> facebook;
  std::shared_ptr<Analytics::FirebaseAnalyticsNetwork> firebase;
  std::unique_ptr<Analytics::AnalyticsService> service;
  Engine::EventId sentId = 0;
  std::vector<Sent> sent;
};

}  // namespace AnalyticsTests
