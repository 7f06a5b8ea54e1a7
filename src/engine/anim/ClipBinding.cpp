/*
 * Poses the transforms under a root from one clip's curves at a given time. The constructor groups
 * the curves by path into targets with one slot per channel. Apply then finds each target's
 * transform through Resolve, which caches it, and Write samples position, rotation and scale onto
 * it. The clip is held by reference and its curves by address, so it must outlive the binding with
 * its curve list unchanged.
 */
#include "engine/anim/ClipBinding.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
constexpr int Channel(AnimatedProperty p) { return static_cast<int>(p); }

// Overwrites the components of `value` whose channel (first, first+1, ...) the clip keys.
template <int N>
bool Sample(const std::array<const AnimationCurve*, kAnimatedPropertyCount>& channels, AnimatedProperty first,
            float time, float (&value)[N]) {
  bool keyed = false;
  for (int i = 0; i < N; ++i) {
    // Relies on the N properties from `first` having consecutive enum values: N = 3 from
    // LocalPositionX reads that channel and the next two.
    const AnimationCurve* curve = channels[static_cast<std::size_t>(Channel(first) + i)];
    if (!curve) continue;
    float v = curve->Evaluate(time);
    if (std::isfinite(v)) value[i] = v;  // a broken key never poisons the transform
    // Set even when the value was not finite; the caller then writes back the component it read.
    keyed = true;
  }
  return keyed;
}
}  // namespace

ClipBinding::ClipBinding(const AnimationClipDef& clip) : clip_(clip) {
  for (const ClipCurveDef& curve : clip.curves) {
    int channel = Channel(curve.property);
    if (channel < 0 || channel >= kAnimatedPropertyCount) continue;
    auto it = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.path == curve.path; });
    if (it == targets_.end()) it = targets_.insert(targets_.end(), Target{curve.path, {}, {}, false});
    // Of two curves with the same path and property, the later one wins.
    it->channels[static_cast<std::size_t>(channel)] = &curve.curve;
  }
}

void ClipBinding::Forget() {
  for (Target& t : targets_) {
    t.transform.Reset();
    t.reported = false;
  }
}

Transform* ClipBinding::Resolve(Target& target, const Transform& root) {
  if (Transform* found = target.transform.Get()) return found;
  Transform* found = root.Find(target.path);
  // Stored even when null, so a missing path is searched for again on the next Apply.
  target.transform = found;
  if (!found && !target.reported) {
    target.reported = true;
    Log::Warning("anim", "Animator on \"" + root.name() + "\": clip \"" + clip_.name + "\" animates \"" + target.path +
                 "\", which is not a child of \"" + root.name() + "\"");
  }
  return found;
}

void ClipBinding::Apply(const Transform& root, float clipTime) {
  for (Target& target : targets_)
    if (Transform* t = Resolve(target, root)) Write(target, *t, clipTime);
}

void ClipBinding::Write(const Target& target, Transform& transform, float clipTime) {
  const auto& ch = target.channels;
  Vector3 p = transform.localPosition();
  float pos[3] = {p.x, p.y, p.z};
  if (Sample(ch, AnimatedProperty::LocalPositionX, clipTime, pos)) transform.SetLocalPosition({pos[0], pos[1], pos[2]});

  Quaternion q = transform.localRotation();
  float quat[4] = {q.x, q.y, q.z, q.w};
  // One keyed quaternion channel is enough for the Euler curves to be ignored; unkeyed components
  // come from the current rotation.
  if (Sample(ch, AnimatedProperty::LocalRotationX, clipTime, quat)) {
    Quaternion keyed(quat[0], quat[1], quat[2], quat[3]);
    // Keys that cannot be normalised (all zero, or overflowing) keep the rotation as it was.
    float norm = Quaternion::Dot(keyed, keyed);
    // `norm` is the squared length, so the limit is a length of about 1e-6.
    if (std::isfinite(norm) && norm > 1e-12f) transform.SetLocalRotation(keyed);
  } else {
    Vector3 e = transform.localEulerAngles();
    float euler[3] = {e.x, e.y, e.z};
    if (Sample(ch, AnimatedProperty::LocalEulerAnglesX, clipTime, euler))
      transform.SetLocalRotation(Quaternion::Euler(euler[0], euler[1], euler[2]));
  }

  Vector3 s = transform.localScale();
  float scale[3] = {s.x, s.y, s.z};
  if (Sample(ch, AnimatedProperty::LocalScaleX, clipTime, scale))
    transform.SetLocalScale({scale[0], scale[1], scale[2]});
}

}  // namespace Engine
