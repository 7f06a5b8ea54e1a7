#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/data/ValueTraits.h"

namespace QuorlinCommon::Quest {

/// The kinds of game event that tasks react to. The first three belong to the quest module
/// itself; the rest are this game's events, reported by its quest host.
enum class EventType : std::int32_t {
  CompleteAchievement = 0,  // the player claimed the last stage of an achievement
  TestType = 1,             // test event (the example controller's first "+")
  TestType1 = 2,            // test event (the example controller's second "+")
  WinLevel = 3,             // a level was won
  CollectCoins = 4,         // coins earned in a won level (the value is the level's coin total)
  CutWall = 5,              // a wall cut a piece off the stick
  VaultWithStick = 6,       // the runner vaulted on the stick
};

/// The names designer files write.
constexpr auto EnumNames(EventType) {
  return std::to_array<Engine::EnumName<EventType>>({
      {EventType::CompleteAchievement, "CompleteAchievement"},
      {EventType::TestType, "TestType"},
      {EventType::TestType1, "TestType1"},
      {EventType::WinLevel, "WinLevel"},
      {EventType::CollectCoins, "CollectCoins"},
      {EventType::CutWall, "CutWall"},
      {EventType::VaultWithStick, "VaultWithStick"},
  });
}

/// The value's name ("TestType"), or its number for a value without one.
inline std::string EventTypeName(EventType type) {
  for (const auto& entry : EnumNames(type))
    if (entry.value == type) return std::string(entry.name);
  return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace QuorlinCommon::Quest
