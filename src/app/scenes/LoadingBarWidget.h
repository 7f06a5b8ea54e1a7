#pragma once
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine::Ui {
class Slider;
}

namespace Core::Scenes {

/// The loading scene's bar: a slider whose value (0 to 1) is the fill, animated to each new
/// target. OnProgressBarFilled (one do-nothing observer at first) is raised when an animation to
/// a target of 1 or more completes; earlier targets complete silently. Frame thread only.
class LoadingBarWidget final : public Engine::Component {
 public:
  LoadingBarWidget();

  /// Animates the fill from where it is now to `fillAmount` over fillingAnimationDuration seconds
  /// of game time, slow at first and fast at the end; an animation still running is replaced.
  void UpdateProgress(float fillAmount);

  Engine::Event<> OnProgressBarFilled;

  /// Designer fields: "fillingAnimationDuration", "slider".
  static void Describe(Engine::Fields<LoadingBarWidget>& f);

  // Designer fields.
  float fillingAnimationDuration = 0.5f;
  Engine::Handle<Engine::Ui::Slider> slider;

 private:
  float Fill() const;
  void SetFill(float value);

  Engine::Tween filling_;
  float fill_ = 0.0f;  // the fill when no slider is linked
};

}  // namespace Core::Scenes
