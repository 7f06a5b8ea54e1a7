#pragma once
#include <string>

#include "engine/data/Fields.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Component.h"

namespace Game::Level::Objects {

/// A loose coin with its own rigid body and solid collider (both designer-placed on its object):
/// the character's body and stick push it along the track and onto the finish scales, which
/// count it and pay its Reward. A touch of the character buzzes the phone: every touch of a
/// "Player" part, only the first of a "PlayerCollisions" part.
class PhysicsCoinObject final : public Engine::Component, public Engine::PhysicsListener {
 public:
  /// Tag of the character's body parts.
  static inline const std::string PLAYER_TAG = "Player";
  /// Tag of the character's other colliding parts (the stick).
  static inline const std::string PLAYER_COLLISION_TAG = "PlayerCollisions";

  /// Coins paid for this coin when the scales count it.
  float Reward() const { return reward; }

  void OnCollisionEnter(const Engine::Collision& collision) override;

  /// Designer field: "reward".
  static void Describe(Engine::Fields<PhysicsCoinObject>& f) { f.Field("reward", &PhysicsCoinObject::reward); }

  // Designer field.
  float reward = 0.0f;

 private:
  bool isCollisioned = false;  // a "PlayerCollisions" part has touched it
};

}  // namespace Game::Level::Objects
