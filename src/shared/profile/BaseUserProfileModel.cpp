/*
 * Changes the saved inventory and equipment records in place, then raises the matching event.
 * Wallet and item calls work on the same name-to-count map, so a currency is simply an entry whose
 * count is its balance. Equipped items live in the separate UserData record, keyed by slot.
 */
#include "shared/profile/BaseUserProfileModel.h"

namespace QuorlinCommon::UserProfile {

BaseUserProfileModel::BaseUserProfileModel(std::shared_ptr<SaveSystem::DataContainer> dataContainer)
    : _dataContainer(std::move(dataContainer)) {
  // Every list starts with one observer that does nothing, so raising never checks for none.
  OnWalletUpdated.Join([] {});
  OnInventoryUpdated.Join([] {});
  OnDataUpdated.Join([](UserData&) {});
  OnStatsUpdated.Join([](UserStats&) {});
}

UserInventory::Items& BaseUserProfileModel::Items() const {
  return _dataContainer->GetData<UserInventory>().InventoryItems();
}

bool BaseUserProfileModel::TryUpdateWallet(std::string_view currency, double amount) {
  double& balance = Items()[std::string(currency)];  // the entry exists from here on, even if refused
  // With a balance of 5, an amount of -5 leaves 0 and succeeds, while -6 would give -1 and is
  // refused before the balance changes.
  if (balance + amount < 0) return false;
  balance += amount;
  OnWalletUpdated();
  return true;
}

double BaseUserProfileModel::GetCurrencyCount(std::string_view currency) const {
  const double* balance = Items().Find(std::string(currency));
  return balance ? *balance : 0.0;
}

void BaseUserProfileModel::ResetWallet(std::string_view currency) {
  Items().Set(std::string(currency), 0.0);
  OnWalletUpdated();
}

void BaseUserProfileModel::AddItem(std::string_view itemId, double count) {
  Items()[std::string(itemId)] += count;
  OnInventoryUpdated();
}

bool BaseUserProfileModel::HasItem(std::string_view itemId) const {
  // The default item is answered first, so it needs no inventory entry and the save container is
  // not read for it.
  return itemId == DEFAULT_ITEM_ID || Items().Contains(std::string(itemId));
}

void BaseUserProfileModel::EquipItem(std::string_view itemType, std::string_view inventoryId) {
  UserData& data = _dataContainer->GetData<UserData>();
  data.EquippedItemIds.Set(std::string(itemType), std::string(inventoryId));
  OnDataUpdated(data);
}

std::string BaseUserProfileModel::GetEquippedItemId(std::string_view itemType) const {
  const std::string* id = _dataContainer->GetData<UserData>().EquippedItemIds.Find(std::string(itemType));
  // Returns a copy, so the result stays valid when the slot is later overwritten.
  return id ? *id : std::string(DEFAULT_ITEM_ID);
}

}  // namespace QuorlinCommon::UserProfile
