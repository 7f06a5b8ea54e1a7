#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

namespace Engine {
class IPreferences;
}

namespace Game::Sound {

/// The player's sound switch, kept in the preferences under "isSoundEnabledKey" (1 on, 0 off;
/// on when never set), beside the vibration switch. Off, the game plays no effect and no music.
/// Frame thread only.
class SoundController final : public Engine::Di::IInitializable {
 public:
  static inline const std::string isSoundEnabledKey = "isSoundEnabledKey";

  using Inject = Engine::Di::Deps<Engine::IPreferences&>;
  explicit SoundController(Engine::IPreferences& preferences) : preferences(preferences) {}

  /// Reads the switch from the preferences.
  void Initialize() override;

  bool IsSoundEnabled() const { return isSoundEnabled; }
  /// Sets the switch, writes it to the preferences and raises OnChanged when it changed.
  void SetIsSoundEnabled(bool enabled);

  /// The switch was flipped (its new value). Starts empty.
  Engine::Event<bool> OnChanged;

 private:
  Engine::IPreferences& preferences;
  bool isSoundEnabled = true;
};

}  // namespace Game::Sound
