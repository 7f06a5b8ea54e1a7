/*
 * Slides the beacon once along z on the tween timeline, turns its lamp each frame and counts beat
 * events. Start reads the metronome's settings, so Construct must have run first.
 */
#include "samples/engine/SampleBeacon.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenTimeline.h"

namespace Sample {

void SampleBeacon::Start() {
  const SampleSettings& s = metronome_->settings();
  Engine::Vector3 target = transform().position() + Engine::Vector3(0, 0, s.travel);
  Engine::TweenTimeline::Current().Move(transform(), target, s.travelSeconds).SetEase(Engine::Ease::InOutSine).OnComplete([this] {
    arrived_ = true;
  });
}

void SampleBeacon::Update() {
  if (Engine::Transform* t = lamp.Get()) t->Rotate({0, spinDegreesPerSecond * Engine::Time::deltaTime(), 0});
}

bool SampleBeacon::OnAnimationEvent(const std::string& name) {
  // Other event names return false and leave the count alone.
  if (name != "OnBeat") return false;
  ++beats_;
  return true;
}

}  // namespace Sample
