/*
 * Passes a routed click on to onClick's listeners, dropping it while the button isn't
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/data/Fields.h"

namespace Engine::Ui {

void Button::Describe(Fields<Button>& f) { DescribeSelectable(f); }

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace Engine::Ui
