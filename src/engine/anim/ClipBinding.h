#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/anim/AnimationClipDef.h"
#include "engine/scene/Handle.h"

namespace Engine {

class Transform;

/// The curves of one clip grouped by target, with each target's transform found under the
/// animator's object. Internal to the animator.
///
/// Targets are looked up by path when first needed and again whenever the one found has been
/// destroyed, so parts built after the animator, or rebuilt, are picked up. A path that finds
/// nothing is reported once (a warning naming the path) and skipped.
class ClipBinding {
 public:
  explicit ClipBinding(const AnimationClipDef& clip);

  /// Writes the clip's pose at `clipTime` seconds onto the parts under `root`. Channels the
  /// clip does not key keep their current values.
  void Apply(const Transform& root, float clipTime);
  /// Forgets every transform found, and which missing paths were reported.
  void Forget();

 private:
  struct Target {
    std::string path;
    std::array<const AnimationCurve*, kAnimatedPropertyCount> channels{};
    Handle<Transform> transform;
    bool reported = false;  // its path found nothing and the warning was logged
  };
  Transform* Resolve(Target& target, const Transform& root);
  static void Write(const Target& target, Transform& transform, float clipTime);

  const AnimationClipDef& clip_;
  std::vector<Target> targets_;
};

}  // namespace Engine
