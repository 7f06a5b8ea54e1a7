/*
 * Keeps a control's tint in step with its state: setters and pointer handlers change a flag,
 * colour or target, then UpdateTint picks the matching colour.
 */
#include "engine/ui/Selectable.h"

namespace Engine::Ui {

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  if (!value) pressed_ = false;
  UpdateTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The graphic being let go goes back to white instead of keeping this control's tint.
  if (Graphic* old = targetGraphic_.Get()) old->SetTint(Color::white);
  targetGraphic_ = graphic;
  UpdateTint();
}

void Selectable::SetColors(Color normal, Color pressed, Color disabled) {
  normalColor_ = normal;
  pressedColor_ = pressed;
  disabledColor_ = disabled;
  UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  UpdateTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic_.Get()) g->SetTint(normalColor_);
}

void Selectable::UpdateTint() {
  Graphic* g = targetGraphic_.Get();
  if (!g) return;
  // Disabled takes precedence over pressed.
  g->SetTint(!interactable_ ? disabledColor_ : pressed_ ? pressedColor_ : normalColor_);
}

}  // namespace Engine::Ui
