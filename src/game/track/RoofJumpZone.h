#pragma once
#include "game/track/TriggeredObject.h"

namespace Game::Level::Zones {

/// A roof that bounces the body upward.
class RoofJumpZone final : public TriggeredObject {
 public:
  RoofJumpZone() : TriggeredObject(Enums::TriggerType::RoofJumpZone) {}

  /// Designer field: "selfCollider".
  static void Describe(Engine::Fields<RoofJumpZone>& f) { DescribeBase(f); }
};

}  // namespace Game::Level::Zones
