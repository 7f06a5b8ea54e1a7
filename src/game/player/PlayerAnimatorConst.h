#pragma once
#include <array>
#include <string>

namespace Game::Enums {

/// The character's animator parameters; each value's name is the parameter's name.
enum class PlayerAnimatorConst {
  Run = 0,              // trigger: the run starts
  Death = 1,            // trigger: struck down
  FallingDeath = 2,     // trigger: falling to death
  Freehang = 3,         // trigger: hanging from the stick
  Jump = 4,             // not set by the code
  RunBlend = 5,         // float 0..1: sideways lean while running (0.5 straight ahead)
  Victory = 6,          // not set by the code
  Roll = 7,             // not set by the code
  Idle = 8,             // trigger: standing
  JumpWithStick = 9,    // trigger: a vault begins
  RunWithStick = 10,    // trigger: the vault stretch begins
  OutJumpWithStick = 11,  // trigger: a vault lands
};

/// The animator parameter name of `value` ("Run", "RunBlend", ...).
inline const std::string& ParameterName(PlayerAnimatorConst value) {
  static const std::array<std::string, 12> names{"Run",     "Death", "FallingDeath", "Freehang",
                                                 "Jump",    "RunBlend", "Victory",   "Roll",
                                                 "Idle",    "JumpWithStick", "RunWithStick", "OutJumpWithStick"};
  return names.at(static_cast<std::size_t>(value));
}

}  // namespace Game::Enums
