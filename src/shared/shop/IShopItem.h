#pragma once
#include "engine/ui/Sprite.h"
#include "shared/shop/IPreviewableItem.h"
#include "shared/shop/IShopInventoryItem.h"

namespace QuorlinCommon::Shop {

/// What the shop screen shows of an item: its cell's icon and whether it is locked.
class IShopItem : public IShopInventoryItem, public IPreviewableItem {
 public:
  virtual Engine::Ui::Sprite Icon() const = 0;
  virtual bool IsLocked() const = 0;
};

}  // namespace QuorlinCommon::Shop
