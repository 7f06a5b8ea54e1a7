#pragma once
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerClickHandler.h"
#include "ui/windows/BaseWindowView.h"

namespace UI::Windows {

/// The lose window's view: one restart button, whose click it raises as RestartButtonListener.
/// Clicks on its own area are caught and dropped.
class LoseWindowView final : public BaseWindowView, public Engine::Ui::IPointerClickHandler {
 public:
  LoseWindowView() { RestartButtonListener.Join([] {}); }

  void OnPointerClick(Engine::Ui::PointerEventData&) override {}

  static void Describe(Engine::Fields<LoseWindowView>& f) { f.Field("restartButton", &LoseWindowView::restartButton); }

  // Starts with one observer that does nothing.
  Engine::Event<> RestartButtonListener;

  // Designer field.
  Engine::Handle<Engine::Ui::Button> restartButton;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RestartButtonClick();
};

}  // namespace UI::Windows
