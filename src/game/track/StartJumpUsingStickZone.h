#pragma once
#include "game/track/TriggeredObject.h"

namespace Game::Level {

/// The start of a vaulting stretch: from here each press vaults the character on its stick.
class StartJumpUsingStickZone final : public TriggeredObject {
 public:
  StartJumpUsingStickZone() : TriggeredObject(Enums::TriggerType::StartJumpUsingStickZone) {}

  /// Designer field: "selfCollider".
  static void Describe(Engine::Fields<StartJumpUsingStickZone>& f) { DescribeBase(f); }
};

}  // namespace Game::Level
