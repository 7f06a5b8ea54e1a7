/*
 * Finds a controller's clips, states and parameters by name, each through the same linear search
 * that returns the first match.
 */
#include "engine/anim/AnimatorControllerDef.h"

#include <algorithm>

namespace Engine {

namespace {
template <typename T>
const T* FirstNamed(const std::vector<T>& items, const std::string& name) {
  auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
  // The pointer leads into the vector itself, so it must not be kept once that vector changes.
  return it == items.end() ? nullptr : &*it;
}
}  // namespace

const AnimationClipDef* AnimatorControllerDef::FindClip(const std::string& clipName) const {
  return FirstNamed(clips, clipName);
}

const AnimatorStateDef* AnimatorControllerDef::FindState(const std::string& stateName) const {
  return FirstNamed(states, stateName);
}

const AnimatorParameterDef* AnimatorControllerDef::FindParameter(const std::string& parameterName) const {
  return FirstNamed(parameters, parameterName);
}

}  // namespace Engine
