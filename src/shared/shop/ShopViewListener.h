#pragma once
#include <string>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace QuorlinCommon::Shop {

class ShopListElement;

/// Told of what happens on the shop screen; this one writes it to the log ("shop").
class ShopViewListener : public Engine::Component {
 public:
  virtual void OnPageChanged(int page, int category);
  virtual void OnInventoryCategorySelected(const std::string& categoryInventoryId);
  void OnSelectShopListElement(const std::string& inventoryCategory, const ShopListElement& element);
  void OnShopInventoryUpdated();

  static void Describe(Engine::Fields<ShopViewListener>&) {}
};

}  // namespace QuorlinCommon::Shop
