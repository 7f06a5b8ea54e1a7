#pragma once
#include "engine/data/Fields.h"

namespace QuorlinCommon::Input {

/// Tuning of the touch input (designer data, resource "PlayerInputSettings").
class PlayerInputSettings {
 public:
  /// Smallest per-frame movement, as a fraction of the screen, that counts as a drag.
  float MoveThreshold() const { return moveThreshold; }
  /// Seconds the main finger must go without a reported move before holds are reported.
  float HoldDelay() const { return holdDelay; }

  static void Describe(Engine::Fields<PlayerInputSettings>& f) {
    f.Field("moveThreshold", &PlayerInputSettings::moveThreshold).Field("holdDelay", &PlayerInputSettings::holdDelay);
  }

  float moveThreshold = 0.01f;
  float holdDelay = 0.2f;
};

}  // namespace QuorlinCommon::Input
