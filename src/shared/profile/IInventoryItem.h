#pragma once
#include <string>

namespace QuorlinCommon::UserProfile {

/// Anything that can sit in the inventory.
class IInventoryItem {
 public:
  virtual ~IInventoryItem() = default;
  /// The id under which the inventory counts it.
  virtual std::string InventoryId() const = 0;
};

}  // namespace QuorlinCommon::UserProfile
