#pragma once
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"

namespace Game::Sound {
class SoundController;
}

namespace UI::Windows {

/// The settings panel's sound switch, beside the vibration one: it shows the player's saved
/// choice when injected and writes every flip back through the sound controller.
class SoundToggle final : public Engine::Component {
 public:
  /// Injection operation: shows the saved choice and starts listening to the toggle.
  void Construct(Game::Sound::SoundController& soundController);

  /// Designer field: "toggle".
  static void Describe(Engine::Fields<SoundToggle>& f) { f.Field("toggle", &SoundToggle::toggle); }

  Engine::Handle<Engine::Ui::Toggle> toggle;

 protected:
  void OnDestroy() override;

 private:
  Game::Sound::SoundController* soundController = nullptr;
  Engine::EventId changedId_ = 0;
};

}  // namespace UI::Windows
