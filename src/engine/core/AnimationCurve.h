#pragma once
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at this key
  float outTangent = 0.0f;  // slope leaving this key
};

/// A designer curve: Hermite segments between keyframes, clamped to the end values outside
/// the keyed range. An infinite tangent makes its segment a step.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float v);

  float Evaluate(float time) const;
  void AddKey(Keyframe key);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

 private:
  std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace Engine
