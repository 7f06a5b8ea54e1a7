#pragma once
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "shared/shop/ShopModel.h"
#include "shared/shop/UnlockManager.h"

namespace QuorlinCommon::Shop {

class ShopView;

/// Between the shop screen and its model: fills the screen from the model (at open and after
/// every rebuild), selects and unlocks items. A new one for each screen; frame thread.
class ShopController {
 public:
  using Inject = Engine::Di::Deps<std::shared_ptr<ShopModel>, UnlockManager&>;
  ShopController(std::shared_ptr<ShopModel> shopModel, UnlockManager& unlockManager);

  /// Serves `view`: loads its inventory and fills it.
  void Open(ShopView& view);
  /// Forgets the view and disposes the model.
  void Close();
  /// Refills the view from the model.
  void ListShopItems();
  /// Selects `item` in the model (which equips it when owned and unlocked).
  void OnItemSelected(const std::shared_ptr<IShopItem>& item);
  void SelectInventoryCategory(const std::string& id);
  /// Unlocks a locked item; on success the screen selects it, when one is still open.
  void UnlockItem(const std::shared_ptr<IShopItem>& item);
  /// Unlocks a locked reward item drawn at random; nothing when there is none.
  void UnlockRandomWithReward();

  ShopModel& Model() { return *shopModel; }
  ShopView* View() const { return *shopView; }

 private:
  std::shared_ptr<ShopModel> shopModel;
  UnlockManager& unlockManager;
  // The view while open; an unlock that answers later (a rewarded advertisement) looks here, so
  // one that completes after the screen closed, or after this controller went, selects nothing.
  std::shared_ptr<ShopView*> shopView = std::make_shared<ShopView*>(nullptr);
};

}  // namespace QuorlinCommon::Shop
