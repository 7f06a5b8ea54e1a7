#pragma once
#include "game/track/TriggeredObject.h"

namespace Game::Level {

/// The end of a vaulting stretch: the character walks on (every entry).
class FinishJumpUsingStickZone final : public TriggeredObject {
 public:
  FinishJumpUsingStickZone() : TriggeredObject(Enums::TriggerType::FinishJumpUsingStickZone) {}

  /// Designer field: "selfCollider".
  static void Describe(Engine::Fields<FinishJumpUsingStickZone>& f) { DescribeBase(f); }
};

}  // namespace Game::Level
