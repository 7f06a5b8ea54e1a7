#pragma once
#include <cstdint>
#include <string>

#include "shared/save/Record.h"

namespace QuorlinCommon::UserProfile {

/// The player's name, equipped items and level (file UserData.sav).
class UserData final : public SaveSystem::Record<UserData> {
 public:
  static constexpr SaveSystem::SerializedType TYPE{"QuorlinCommon.UserProfile.UserData", SaveSystem::SHARED_MODULE};

  /// Nothing in the game reads or changes it.
  std::string Name = "Player";
  /// Slot (item type) → equipped item id.
  SaveSystem::OrderedMap<std::string, std::string> EquippedItemIds;
  /// Player level; nothing in the game reads or changes it (level progress is saved apart).
  std::int32_t Level = 0;

  void InitDefaultData() override {
    Name = "Player";
    EquippedItemIds = {};
    Level = 0;
  }

  static auto Fields() {
    using SaveSystem::Field;
    return std::tuple{Field("Name", &UserData::Name), Field("EquippedItemIds", &UserData::EquippedItemIds),
                      Field("Level", &UserData::Level)};
  }
};

}  // namespace QuorlinCommon::UserProfile
