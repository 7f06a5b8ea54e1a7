#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/AnimationCurve.h"

namespace Engine {

/// One keyed channel of a clip: `path` names a descendant of the animator's object by child
/// names separated by '/' ("Body/Hands"); empty means the animator's own object. Curve time is
/// in seconds of the clip.
struct ClipCurveDef {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  AnimationCurve curve;
};

/// At `normalizedTime` (0 = start, 1 = end) of a pass through the clip, the animator calls the
/// operation `function` on the components beside it (see IAnimationEventReceiver).
struct AnimationEventDef {
  float normalizedTime = 0.0f;
  std::string function;
};

/// A clip: keyframed local placement of named parts over `length` seconds. A looped clip wraps
/// and replays; a clamped one holds its last pose.
struct AnimationClipDef {
  std::string name;
  float length = 1.0f;  // seconds, above 0
  bool loop = false;
  std::vector<ClipCurveDef> curves;
  std::vector<AnimationEventDef> events;
};

}  // namespace Engine
