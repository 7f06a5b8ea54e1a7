#pragma once
#include <atomic>

#include "engine/core/CancellationSource.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

namespace Sample {

/// The sample's tuning, a settings record in assets/settings/Samples/.
struct SampleSettings {
  float travel = 1.0f;            // how far each beacon slides (m)
  float travelSeconds = 1.0f;     // over how long
  float delayedCallAt = 1.0f;     // a one-shot call on the tween timeline (game time)
  float realTimeCallAt = 1.0f;    // a cancellable real-time call (worker thread)
  static void Describe(Engine::Fields<SampleSettings>& f) {
    f.Field("travel", &SampleSettings::travel)
        .Field("travelSeconds", &SampleSettings::travelSeconds)
        .Field("delayedCallAt", &SampleSettings::delayedCallAt)
        .Field("realTimeCallAt", &SampleSettings::realTimeCallAt);
  }
};

/// A service of the sample scene: ticked by the container, it schedules a delayed call in game
/// time and a real-time call whose worker only joins an observer list, which the next tick runs.
class SampleMetronome final : public Engine::Di::IInitializable, public Engine::Di::ITickable,
                              public Engine::Di::IDisposable {
 public:
  using Inject = Engine::Di::Deps<SampleSettings&>;
  explicit SampleMetronome(SampleSettings& settings) : settings_(settings) {}

  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  int ticks() const { return ticks_; }
  int delayedCalls() const { return delayedCalls_; }
  int realTimeCalls() const { return realTimeCalls_; }
  const SampleSettings& settings() const { return settings_; }

 private:
  SampleSettings& settings_;
  Engine::Event<> pending_;  // joined from the worker, run and emptied by Tick
  Engine::CancellationSource realTimeCall_;
  int ticks_ = 0;
  int delayedCalls_ = 0;
  int realTimeCalls_ = 0;
};

}  // namespace Sample
