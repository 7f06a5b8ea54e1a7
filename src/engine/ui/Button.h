#pragma once
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine::Ui {

/// A control that raises onClick when clicked: pressed and released over it, with no drag in
/// between, while interactable.
class Button final : public Selectable, public IPointerClickHandler {
 public:
  /// Raised on every click, in joining order.
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;

  static void Describe(Fields<Button>& f);
};

}  // namespace Engine::Ui
