#pragma once
#include <string>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "samples/engine/SampleMetronome.h"

namespace Sample {

/// A beacon that spins its lamp, counts the beats its pulse clip calls, and slides along the
/// track when the sample starts. Its metronome comes from the scene's container.
class SampleBeacon final : public Engine::Component, public Engine::IAnimationEventReceiver {
 public:
  float spinDegreesPerSecond = 0.0f;
  Engine::Handle<Engine::Transform> lamp;

  void Construct(SampleMetronome& metronome) { metronome_ = &metronome; }
  bool OnAnimationEvent(const std::string& name) override;
  int beats() const { return beats_; }
  bool arrived() const { return arrived_; }

  static void Describe(Engine::Fields<SampleBeacon>& f) {
    f.Field("spinDegreesPerSecond", &SampleBeacon::spinDegreesPerSecond).Field("lamp", &SampleBeacon::lamp);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  SampleMetronome* metronome_ = nullptr;
  int beats_ = 0;
  bool arrived_ = false;
};

}  // namespace Sample
