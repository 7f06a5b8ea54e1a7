#pragma once
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerClickHandler.h"
#include "ui/windows/BaseWindowView.h"

namespace UI::Windows {

/// The update window's view: one button, whose click it raises as UpdateApplication. Clicks on
/// its own area are caught and dropped, so nothing under the window can be pressed.
class AppUpdateWindowView final : public BaseWindowView, public Engine::Ui::IPointerClickHandler {
 public:
  AppUpdateWindowView() { UpdateApplication.Join([] {}); }

  void OnPointerClick(Engine::Ui::PointerEventData&) override {}

  static void Describe(Engine::Fields<AppUpdateWindowView>& f) {
    f.Field("updateButton", &AppUpdateWindowView::updateButton);
  }

  // Starts with one observer that does nothing.
  Engine::Event<> UpdateApplication;

  // Designer field.
  Engine::Handle<Engine::Ui::Button> updateButton;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateButtonListener();
};

}  // namespace UI::Windows
