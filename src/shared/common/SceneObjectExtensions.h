#pragma once
#include <string>

#include "engine/core/Async.h"
#include "engine/core/Vector2.h"

namespace Engine {
class Animator;
class Transform;
namespace Ui {
class RectTransform;
class ScrollRect;
}  // namespace Ui
}  // namespace Engine

namespace QuorlinCommon {

/// Helpers on scene objects used by windows and widgets.
class SceneObjectExtensions {
 public:
  /// Plays the animator's state `clipName` at once and completes, on the frame thread, after
  /// the length of the controller's first clip of that name × the animator's speed (whole
  /// milliseconds, truncated, of real time). Fails at once, without waiting, with "Not found
  /// clip : <clipName> in animator : <object name>" when the controller has no such clip.
  static Engine::Async<void> PlayAwaitable(Engine::Animator& animator, const std::string& clipName);

  /// Switches the transform's object on or off.
  static void SetActive(Engine::Transform& transform, bool active);

  /// Puts `transform` under `parent` (keeping its world placement), then resets its local
  /// rotation, position and scale to identity, zero and one.
  static void SetParentWithResetPosition(Engine::Transform& transform, Engine::Transform& parent);
  /// The content position that brings `child` (inside the scroll view's content) into view:
  /// lays the UI out first, then -(viewport's local position + child's local position) in x, y.
  static Engine::Vector2 FitIntoView(Engine::Ui::ScrollRect& instance, Engine::Ui::RectTransform& child);
};

}  // namespace QuorlinCommon
