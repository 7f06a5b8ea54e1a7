#pragma once
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"

namespace QuorlinCommon {
class VibrationController;
}

namespace UI::Windows {

/// The settings panel's vibration switch: it shows the player's saved choice when injected and
/// writes every flip back through the vibration controller.
class VibrationToggle final : public Engine::Component {
 public:
  /// Injection operation: shows the saved choice and starts listening to the toggle.
  void Construct(QuorlinCommon::VibrationController& vibrationController);

  /// Designer field: "toggle".
  static void Describe(Engine::Fields<VibrationToggle>& f) { f.Field("toggle", &VibrationToggle::toggle); }

  Engine::Handle<Engine::Ui::Toggle> toggle;

 protected:
  void OnDestroy() override;

 private:
  void OnValueChanged(bool isOn);

  QuorlinCommon::VibrationController* vibrationController = nullptr;
  Engine::EventId changedId_ = 0;
};

}  // namespace UI::Windows
