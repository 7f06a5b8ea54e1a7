#pragma once
#include <string>

#include "shared/profile/IInventoryItem.h"

namespace UI::Windows {

/// What an unlocked shop item is in the player's inventory: its id.
struct ShopInventoryItem final : QuorlinCommon::UserProfile::IInventoryItem {
  explicit ShopInventoryItem(std::string id) : id(std::move(id)) {}
  std::string InventoryId() const override { return id; }
  std::string id;
};

}  // namespace UI::Windows
