/*
 * Keeps the vibration setting and its toggle in step: injection copies the saved value to the
 * control, and later flips reach the controller through OnValueChanged.
 */
#include "ui/screens/VibrationToggle.h"

#include "shared/common/VibrationController.h"

namespace UI::Windows {

void VibrationToggle::Construct(QuorlinCommon::VibrationController& vibrationController) {
  this->vibrationController = &vibrationController;
  Engine::Ui::Toggle* control = toggle.Get();
  // Without a toggle nothing is joined and changedId_ stays 0, which tells OnDestroy there is
  // nothing to leave.
  if (!control) return;
  control->SetIsOnWithoutNotify(vibrationController.IsVibrationEnabled());
  changedId_ = control->onValueChanged.Join([this](bool isOn) { OnValueChanged(isOn); });
}

void VibrationToggle::OnDestroy() {
  if (Engine::Ui::Toggle* control = toggle.Get(); control && changedId_) control->onValueChanged.Leave(changedId_);
}

void VibrationToggle::OnValueChanged(bool isOn) {
  if (vibrationController) vibrationController->SetIsVibrationEnabled(isOn);
}

}  // namespace UI::Windows
