#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine::Ui {

/// Base of the controls the pointer works (buttons, toggles, sliders): the interactable flag
/// and a colour tint on a target graphic for the normal, pressed and disabled looks. A control
/// that is not interactable, or whose component is disabled, still catches the pointer (events do
/// not pass through it) but does nothing.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  /// Interactable, enabled and active in the hierarchy.
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
  /// True between a press on this control and its release (or a drag taken elsewhere).
  bool isPressed() const { return pressed_; }

  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  Color normalColor() const { return normalColor_; }
  Color pressedColor() const { return pressedColor_; }
  Color disabledColor() const { return disabledColor_; }
  void SetColors(Color normal, Color pressed, Color disabled);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  Selectable() = default;
  void OnEnable() override { UpdateTint(); }
  void OnDisable() override;
  void UpdateTint();

  /// The designer fields every control has: "interactable", "targetGraphic", "normalColor",
  /// "pressedColor", "disabledColor".
  template <typename S>
  static void DescribeSelectable(Fields<S>& f) {
    f.Field("interactable", &Selectable::interactable_)
        .Field("targetGraphic", &Selectable::targetGraphic_)
        .Field("normalColor", &Selectable::normalColor_)
        .Field("pressedColor", &Selectable::pressedColor_)
        .Field("disabledColor", &Selectable::disabledColor_);
  }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Handle<Graphic> targetGraphic_;
  Color normalColor_ = Color::white;
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace Engine::Ui
