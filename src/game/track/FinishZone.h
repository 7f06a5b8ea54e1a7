#pragma once
#include "game/track/TriggeredObject.h"

namespace Game::Level::Zones {

/// The end of the track: the body stops there and the scales take over.
class FinishZone final : public TriggeredObject {
 public:
  FinishZone() : TriggeredObject(Enums::TriggerType::FinishZone) {}

  /// Designer field: "selfCollider".
  static void Describe(Engine::Fields<FinishZone>& f) { DescribeBase(f); }
};

}  // namespace Game::Level::Zones
