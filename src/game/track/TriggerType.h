#pragma once
#include <array>

#include "engine/data/ValueTraits.h"

namespace Game::Enums {

/// What a level object reports to the character it touched (TriggerHandler::Trigger).
enum class TriggerType {
  CoinObject = 0,  // never reported: coins handle themselves
  ObstacleObject = 1,
  GiveObject = 2,
  DeadZone = 3,
  FinishZone = 4,
  StartJumpUsingStickZone = 5,
  FinishJumpUsingStickZone = 6,
  RoofJumpZone = 7,
};

/// The names designer files write.
constexpr auto EnumNames(TriggerType) {
  return std::to_array<Engine::EnumName<TriggerType>>({
      {TriggerType::CoinObject, "CoinObject"},
      {TriggerType::ObstacleObject, "ObstacleObject"},
      {TriggerType::GiveObject, "GiveObject"},
      {TriggerType::DeadZone, "DeadZone"},
      {TriggerType::FinishZone, "FinishZone"},
      {TriggerType::StartJumpUsingStickZone, "StartJumpUsingStickZone"},
      {TriggerType::FinishJumpUsingStickZone, "FinishJumpUsingStickZone"},
      {TriggerType::RoofJumpZone, "RoofJumpZone"},
  });
}

}  // namespace Game::Enums
