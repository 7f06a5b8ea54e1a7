#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "shared/profile/UserData.h"
#include "shared/profile/UserInventory.h"
#include "shared/profile/UserStats.h"
#include "shared/save/DataContainer.h"

namespace QuorlinCommon::UserProfile {

/// The only way the game reads or changes the wallet, the inventory and the equipped items.
/// It keeps no data: every call fetches UserInventory or UserData from the save container and
/// changes it in place (saved at the container's next Save). Observers run synchronously
/// after the change, in joining order. Before both records are registered every operation
/// raises the container's "not found ... in container". Frame thread only.
class BaseUserProfileModel {
 public:
  /// The item every player owns; it also stands for an empty slot.
  static constexpr std::string_view DEFAULT_ITEM_ID = "default_item";
  /// The slot behind CurrentItemId.
  static constexpr std::string_view CURRENT_ITEM_CATEGORY = "current_item";

  using Inject = Engine::Di::Deps<std::shared_ptr<SaveSystem::DataContainer>>;
  explicit BaseUserProfileModel(std::shared_ptr<SaveSystem::DataContainer> dataContainer);

  /// Adds `amount` (negative to spend) to `currency`, creating the entry with 0 first if
  /// needed (also when refused). Refuses (false, no event) when the balance would go below 0.
  bool TryUpdateWallet(std::string_view currency, double amount);
  /// The balance, or 0 when the currency was never touched (no entry is created).
  double GetCurrencyCount(std::string_view currency) const;
  /// Sets the balance to 0 (creating the entry) and raises OnWalletUpdated.
  void ResetWallet(std::string_view currency);
  /// Adds `count` (no lower bound) to the item's entry, creating it with 0 first.
  void AddItem(std::string_view itemId, double count);
  /// True for DEFAULT_ITEM_ID, otherwise when the inventory has an entry (whatever its count).
  bool HasItem(std::string_view itemId) const;
  /// Stores `inventoryId` in slot `itemType` (ownership is not checked), raises OnDataUpdated.
  void EquipItem(std::string_view itemType, std::string_view inventoryId);
  /// The item in slot `itemType`, or DEFAULT_ITEM_ID when the slot was never set.
  std::string GetEquippedItemId(std::string_view itemType) const;
  /// The item in the CURRENT_ITEM_CATEGORY slot.
  std::string CurrentItemId() const { return GetEquippedItemId(CURRENT_ITEM_CATEGORY); }
  /// Equips `value` in the CURRENT_ITEM_CATEGORY slot.
  void SetCurrentItemId(std::string_view value) { EquipItem(CURRENT_ITEM_CATEGORY, value); }

  /// After a successful TryUpdateWallet and every ResetWallet.
  Engine::Event<> OnWalletUpdated;
  /// After every AddItem.
  Engine::Event<> OnInventoryUpdated;
  /// After every EquipItem, with the changed record.
  Engine::Event<UserData&> OnDataUpdated;
  /// Never raised by the game.
  Engine::Event<UserStats&> OnStatsUpdated;

 private:
  UserInventory::Items& Items() const;

  std::shared_ptr<SaveSystem::DataContainer> _dataContainer;
};

}  // namespace QuorlinCommon::UserProfile
