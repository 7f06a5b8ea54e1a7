/*
 * Keeps the sound switch in step with the preferences; a stored number other than 1 reads as off.
 */
#include "game/sound/SoundController.h"

#include "engine/platform/IPreferences.h"

namespace Game::Sound {

void SoundController::Initialize() { isSoundEnabled = preferences.GetInt(isSoundEnabledKey, 1) == 1; }

void SoundController::SetIsSoundEnabled(bool enabled) {
  const bool changed = enabled != isSoundEnabled;
  isSoundEnabled = enabled;
  preferences.SetInt(isSoundEnabledKey, enabled ? 1 : 0);
  // Raised last, so a listener that asks IsSoundEnabled() gets the new value.
  if (changed) OnChanged(enabled);
}

}  // namespace Game::Sound
