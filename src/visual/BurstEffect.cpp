#include "visual/BurstEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace Visual {

namespace {
std::string Within(float value, float low, float high, bool lowOpen, const char* expected) {
  const bool ok = std::isfinite(value) && (lowOpen ? value > low : value >= low) && value <= high;
  return ok ? "" : expected;
}
}  // namespace

std::string BurstEffect::DurationFault(float s) { return Within(s, 0.0f, 3.0f, true, "seconds above 0, at most 3"); }
std::string BurstEffect::ShareFault(float s) { return Within(s, 0.0f, 1.0f, false, "a share from 0 to 1"); }
std::string BurstEffect::ScaleFault(float s) { return Within(s, 0.0f, 20.0f, true, "a scale above 0, at most 20"); }
std::string BurstEffect::DistanceFault(float m) { return Within(m, 0.0f, 20.0f, false, "metres from 0 to 20"); }

void BurstEffect::Describe(Engine::Fields<BurstEffect>& f) {
  f.Setter<float>("duration", [](BurstEffect& b, float v) { b.duration = v; }, DurationFault)
      .Setter<float>("rise", [](BurstEffect& b, float v) { b.rise = v; }, ShareFault)
      .Setter<float>("peakScale", [](BurstEffect& b, float v) { b.peakScale = v; }, ScaleFault)
      .Setter<float>("spread", [](BurstEffect& b, float v) { b.spread = v; }, DistanceFault)
      .Setter<float>("fall", [](BurstEffect& b, float v) { b.fall = v; }, DistanceFault);
}

void BurstEffect::Awake() {
  Engine::Transform& self = transform();
  sparks_.reserve(static_cast<std::size_t>(self.childCount()));
  for (int i = 0; i < self.childCount(); ++i) {
    Engine::Transform& child = *self.GetChild(i);
    if (child.localPosition() == Engine::Vector3::zero) continue;  // the core: it swells with the root
    sparks_.push_back({Engine::Handle<Engine::Transform>(child), child.localPosition() * spread, child.localScale()});
  }
  Pose(0.0f);
  Engine::Destroy(&gameObject(), duration);
}

void BurstEffect::Update() {
  elapsed_ += Engine::Time::deltaTime();
  Pose(std::min(1.0f, elapsed_ / duration));
}

// t runs 0..1 over the burst.
void BurstEffect::Pose(float t) {
  const float swell = rise > 0.0f && t < rise ? t / rise : 1.0f;
  const float fade = rise < 1.0f && t > rise ? (t - rise) / (1.0f - rise) : 0.0f;
  // Never quite zero: a flat transform has no normals to light it by.
  const float root = std::max(peakScale * swell * (1.0f - fade * fade), 1e-3f);
  transform().SetLocalScale(Engine::Vector3::one * root);
  // Sparks shoot out fast and slow down (ease out), sinking as the square of time.
  const float out = 1.0f - (1.0f - t) * (1.0f - t);
  const float shrink = 1.0f - t;
  for (const Spark& s : sparks_) {
    Engine::Transform* spark = s.transform.Get();
    if (!spark) continue;
    // The root's own swell would carry the sparks too: their flight is in the template's units.
    const Engine::Vector3 place = s.to * out - Engine::Vector3(0.0f, fall * t * t, 0.0f);
    spark->SetLocalPosition(place / root);
    spark->SetLocalScale(s.scale * (shrink / root));
  }
}

}  // namespace Visual
