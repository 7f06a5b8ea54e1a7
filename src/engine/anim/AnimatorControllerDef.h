#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClipDef.h"

namespace Engine {

enum class AnimatorParameterType { Trigger, Float };

/// A named input the game sets: a trigger stays set until a transition consumes it (or
/// ResetTrigger); a float keeps its last value.
struct AnimatorParameterDef {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultValue = 0.0f;  // floats only
};

enum class AnimatorConditionMode { Greater, Less };

/// Holds while the float `parameter` is strictly greater / less than `threshold`.
struct AnimatorConditionDef {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::Greater;
  float threshold = 0.0f;
};

/// A switch from state `from` (empty: from any state) to state `to`. It fires when every part
/// it has holds: its trigger is set (and is then consumed), the state's normalised time has
/// reached `exitTime` (counting passes, so 2.5 is halfway through the third), and each float
/// condition holds. A transition with none of the three never fires. Switches are immediate.
struct AnimatorTransitionDef {
  std::string from;
  std::string to;
  std::string trigger;     // empty: no trigger needed
  float exitTime = -1.0f;  // below 0: no exit time
  std::vector<AnimatorConditionDef> conditions;
  bool canTransitionToSelf = true;  // any-state transitions only: may restart the current state

  bool fromAnyState() const { return from.empty(); }
  bool hasExitTime() const { return exitTime >= 0.0f; }
};

/// A state plays one clip (or none: it then just counts time as if 1 s long) at `speed`.
struct AnimatorStateDef {
  std::string name;
  std::string clip;  // name of a clip of the controller; empty: no motion
  float speed = 1.0f;
};

/// The whole data of an animator: parameters, states, transitions and the clips the states
/// play. Shared read-only between every animator that uses it.
struct AnimatorControllerDef {
  std::string name;
  std::vector<AnimatorParameterDef> parameters;
  std::vector<AnimatorStateDef> states;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorTransitionDef> transitions;
  std::vector<AnimationClipDef> clips;

  /// The first clip named `clipName`, or null.
  const AnimationClipDef* FindClip(const std::string& clipName) const;
  /// The first state named `stateName`, or null.
  const AnimatorStateDef* FindState(const std::string& stateName) const;
  /// The first parameter named `parameterName`, or null.
  const AnimatorParameterDef* FindParameter(const std::string& parameterName) const;

  /// Reads a controller and its clips from designer JSON (format: AnimatorControllerJson.cpp).
  /// Raises Engine::Error naming `file`, the JSON path and what was expected at the first fault.
  static AnimatorControllerDef FromJson(const nlohmann::json& json, const std::string& file);
};

}  // namespace Engine
