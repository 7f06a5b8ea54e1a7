#pragma once
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/platform/HapticTypes.h"

namespace Engine {
class IPreferences;
}

namespace QuorlinCommon {

/// The player's vibration switch, kept in the preferences under "isVibrationEnabledKey"
/// (1 on, 0 off; on when never set). Bound as an eager single; frame thread only.
class VibrationController final : public Engine::Di::IInitializable {
 public:
  static inline const std::string isVibrationEnabledKey = "isVibrationEnabledKey";

  using Inject = Engine::Di::Deps<Engine::IPreferences&>;
  explicit VibrationController(Engine::IPreferences& preferences) : preferences(preferences) {}

  /// Reads the switch from the preferences.
  void Initialize() override;

  bool IsVibrationEnabled() const { return isVibrationEnabled; }
  /// Sets the switch and writes it to the preferences.
  void SetIsVibrationEnabled(bool enabled);

  /// Plays `hapticTypes` when the switch and `isEnabledOnAndroid` are both on (no rate limit).
  void PlayVibration(Engine::HapticTypes hapticTypes, bool isEnabledOnAndroid);

 private:
  Engine::IPreferences& preferences;
  bool isVibrationEnabled = true;
};

}  // namespace QuorlinCommon
