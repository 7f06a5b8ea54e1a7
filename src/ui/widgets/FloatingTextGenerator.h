#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "ui/widgets/FloatingTextSettings.h"

namespace Engine {
class Transform;
}

namespace UI::Widgets {

class FloatingTextView;

/// Shows short texts in the world ("+1" over a pickup): each is a copy of the settings' template,
/// placed without a parent and destroyed after the settings' Lifetime of game time. One per
/// game scene; frame thread only.
class FloatingTextGenerator {
 public:
  using Inject = Engine::Di::Deps<FloatingTextSettings&>;
  explicit FloatingTextGenerator(FloatingTextSettings& settings);

  /// A text at `position` and `rotation`, in `color`. Each form returns the copy's view, or null
  /// when the settings hold no template (logged).
  FloatingTextView* SpawnFTWith(Engine::Vector3 position, Engine::Quaternion rotation, const std::string& text,
                                Engine::Color color);
  /// A text `yOffset` above `transform`, turned as it is, in `color`.
  FloatingTextView* SpawnFTWith(const Engine::Transform& transform, float yOffset, const std::string& text,
                                Engine::Color color);
  /// A text `yOffset` above `transform`, turned as it is, in the template's colour.
  FloatingTextView* SpawnFTWith(const Engine::Transform& transform, float yOffset, const std::string& text);
  /// A text at `position` and `rotation`, in the template's colour.
  FloatingTextView* SpawnFTWith(Engine::Vector3 position, Engine::Quaternion rotation, const std::string& text);

 private:
  FloatingTextView* Spawn(Engine::Vector3 position, Engine::Quaternion rotation, const std::string& text,
                          const Engine::Color* color);

  FloatingTextSettings& settings;
};

}  // namespace UI::Widgets
