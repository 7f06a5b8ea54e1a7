#pragma once
#include "game/track/TriggeredObject.h"

namespace Game::Level::Objects {

/// A wall: it kills the character whose body it meets and cuts the stick that reaches into it.
class Obstacle final : public TriggeredObject {
 public:
  Obstacle() : TriggeredObject(Enums::TriggerType::ObstacleObject) {}

  /// Designer field: "selfCollider".
  static void Describe(Engine::Fields<Obstacle>& f) { DescribeBase(f); }
};

}  // namespace Game::Level::Objects
