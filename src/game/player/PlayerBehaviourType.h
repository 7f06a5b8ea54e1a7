#pragma once
#include <array>

#include "engine/data/ValueTraits.h"

namespace Game::Enums {

/// The states of the character's state machine; each has its own behaviour class.
enum class PlayerBehaviourType {
  Idle = 0,            // PlayerBehaviourIdle: standing, frozen
  Walk = 1,            // PlayerBehaviourWalk: running and steering
  Slide = 2,           // PlayerBehaviourSlide: hanging from the stick
  JumpUsingStick = 3,  // PlayerBehaviourJumpUsingStick: the vault stretch
  FalingDeath = 4,     // PlayerFallingDeathBehaviour: falling off (one l, unlike the animator's name)
  Death = 5,           // PlayerDeathBehaviour: struck down; final
};

/// The names designer files and logs use.
constexpr auto EnumNames(PlayerBehaviourType) {
  return std::to_array<Engine::EnumName<PlayerBehaviourType>>({
      {PlayerBehaviourType::Idle, "Idle"},
      {PlayerBehaviourType::Walk, "Walk"},
      {PlayerBehaviourType::Slide, "Slide"},
      {PlayerBehaviourType::JumpUsingStick, "JumpUsingStick"},
      {PlayerBehaviourType::FalingDeath, "FalingDeath"},
      {PlayerBehaviourType::Death, "Death"},
  });
}

}  // namespace Game::Enums
