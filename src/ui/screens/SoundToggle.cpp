/*
 * Ties a toggle to the sound setting, with the saved value flowing to the control once and later
 * flips flowing to the controller.
 */
#include "ui/screens/SoundToggle.h"

#include "game/sound/SoundController.h"

namespace UI::Windows {

void SoundToggle::Construct(Game::Sound::SoundController& controller) {
  soundController = &controller;
  Engine::Ui::Toggle* control = toggle.Get();
  if (!control) return;
  // Set without notifying, and before joining, so that showing the saved value is not written back
  // as a change.
  control->SetIsOnWithoutNotify(controller.IsSoundEnabled());
  changedId_ = control->onValueChanged.Join([this](bool isOn) { soundController->SetIsSoundEnabled(isOn); });
}

void SoundToggle::OnDestroy() {
  if (Engine::Ui::Toggle* control = toggle.Get(); control && changedId_) control->onValueChanged.Leave(changedId_);
}

}  // namespace UI::Windows
