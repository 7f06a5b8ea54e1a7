#pragma once
#include "game/track/TriggeredObject.h"

namespace Game::Level::Zones {

/// Deadly ground under the track: the body falls to its death in it, the stick kills.
class DeadZone final : public TriggeredObject {
 public:
  DeadZone() : TriggeredObject(Enums::TriggerType::DeadZone) {}

  /// Designer field: "selfCollider".
  static void Describe(Engine::Fields<DeadZone>& f) { DescribeBase(f); }
};

}  // namespace Game::Level::Zones
