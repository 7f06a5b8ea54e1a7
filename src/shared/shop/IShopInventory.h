#pragma once
#include <string>
#include <vector>

namespace QuorlinCommon::Shop {

struct ShopGoodData;

/// One shop inventory: the items of one kind of equippable thing, in designer order.
class IShopInventory {
 public:
  virtual ~IShopInventory() = default;
  /// The inventory's id. The first letter of this name is the Cyrillic capital Es (U+0421), not
  /// the Latin C, as the module has always spelled it; GCC 12 and clang 14 both take the UTF-8
  /// identifier without a warning (-Wall -Wextra), so the name is kept as it is.
  virtual std::string СategoryId() const = 0;
  virtual const std::vector<ShopGoodData>& Inventory() const = 0;
};

}  // namespace QuorlinCommon::Shop
