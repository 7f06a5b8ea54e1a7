/*
 * Keeps the switch in memory, so playing needs no preferences read; until Initialize runs, the
 * field's default applies.
 */
#include "shared/common/VibrationController.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/IPreferences.h"

namespace QuorlinCommon {

// A stored value other than 1, such as 2, reads as off.
void VibrationController::Initialize() { isVibrationEnabled = preferences.GetInt(isVibrationEnabledKey, 1) == 1; }

void VibrationController::SetIsVibrationEnabled(bool enabled) {
  isVibrationEnabled = enabled;
  preferences.SetInt(isVibrationEnabledKey, enabled ? 1 : 0);
}

void VibrationController::PlayVibration(Engine::HapticTypes hapticTypes, bool isEnabledOnAndroid) {
  if (isVibrationEnabled && isEnabledOnAndroid) Engine::Haptics::Play(hapticTypes);
}

}  // namespace QuorlinCommon
