#pragma once
// Items, inventories and unlock services for the shop's tests: a profile on save files in a
// temporary folder, a reward manager the test answers by hand, and the two kinds of service
// the game derives (a spendable one per currency, a reward one).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/profile/BaseUserProfileModel.h"
#include "shared/profile/Currencies.h"
#include "shared/save/DataContainer.h"
#include "shared/save/SaveTestSupport.h"
#include "shared/shop/BaseUnlockWithRewardService.h"
#include "shared/shop/BaseUnlockWithSpendableService.h"
#include "shared/shop/ShopInventory.h"

namespace ShopTest {

using namespace QuorlinCommon::Shop;
using QuorlinCommon::UserProfile::BaseUserProfileModel;
using QuorlinCommon::UserProfile::Currencies;

inline ShopGoodData Good(std::string id, ShopCategory category, std::int32_t cost, bool isLocked = true) {
  ShopGoodData good;
  good.inventoryId = std::move(id);
  good.category = category;
  good.cost = cost;
  good.isLocked = isLocked;
  good.currencyType = std::string(category == ShopCategory::UnlockForCoins   ? Currencies::COINS
                                  : category == ShopCategory::UnlockWithKeys ? Currencies::KEYS
                                                                             : Currencies::REWARD);
  good.icon.name = good.inventoryId;
  return good;
}
inline ShopGoodData Coins(std::string id, std::int32_t cost, bool isLocked = true) {
  return Good(std::move(id), ShopCategory::UnlockForCoins, cost, isLocked);
}
inline ShopGoodData Keys(std::string id, std::int32_t cost) { return Good(std::move(id), ShopCategory::UnlockWithKeys, cost); }
inline ShopGoodData Reward(std::string id) { return Good(std::move(id), ShopCategory::UnlockAsReward, 0); }

/// A reward manager whose answers the test gives: available or not, and each pending request
/// answered later with Answer.
class ScriptedRewardManager final : public IRewardManager {
 public:
  bool available = true;
  bool IsRewardAvailable() const override { return available; }
  void GetReward(std::function<void(bool)> callback) override { pending.push_back(std::move(callback)); }
  void Answer(bool earned) {
    auto callback = std::move(pending.front());
    pending.erase(pending.begin());
    callback(earned);
  }
  std::vector<std::function<void(bool)>> pending;
};

struct OwnedItem final : QuorlinCommon::UserProfile::IInventoryItem {
  explicit OwnedItem(std::string id) : id(std::move(id)) {}
  std::string InventoryId() const override { return id; }
  std::string id;
};

/// Pays in one currency, as the game's coins and keys services do; `asked` counts offers.
class CurrencyService : public BaseUnlockWithSpendableService<std::int32_t> {
 public:
  CurrencyService(BaseUserProfileModel& profile, std::string_view currency)
      : BaseUnlockWithSpendableService(profile), currency(currency) {}
  bool Unlock(const std::shared_ptr<IShopItem>& item, UnlockCallback callback) override {
    ++asked;
    if (item->CurrencyType() != currency) return false;
    return BaseUnlockWithSpendableService::Unlock(item, std::move(callback));
  }
  std::shared_ptr<QuorlinCommon::UserProfile::IInventoryItem> ConvertGoodToInventory(const IShopItem& item) override {
    return std::make_shared<OwnedItem>(item.InventoryId());
  }
  std::string currency;
  int asked = 0;
};

class RewardService final : public BaseUnlockWithRewardService {
 public:
  using BaseUnlockWithRewardService::BaseUnlockWithRewardService;
  bool Unlock(const std::shared_ptr<IShopItem>& item, UnlockCallback callback) override {
    ++asked;
    return BaseUnlockWithRewardService::Unlock(item, std::move(callback));
  }
  std::shared_ptr<QuorlinCommon::UserProfile::IInventoryItem> ConvertGoodToInventory(const IShopItem& item) override {
    return std::make_shared<OwnedItem>(item.InventoryId());
  }
  int asked = 0;
};

/// The player's profile on save files of a temporary folder; Restart reads them again.
class Profile {
 public:
  Profile() { Start(); }
  void Start() {
    container = std::make_shared<QuorlinCommon::SaveSystem::DataContainer>(Engine::PosixFileSystem::Shared(), temp.Path() / "Saves");
    container->RegisterSaveable(std::make_shared<QuorlinCommon::UserProfile::UserInventory>())
        .RegisterSaveable(std::make_shared<QuorlinCommon::UserProfile::UserData>());
    model = std::make_unique<BaseUserProfileModel>(container);
  }
  SaveTestSupport::TempFolder temp;
  std::shared_ptr<QuorlinCommon::SaveSystem::DataContainer> container;
  std::unique_ptr<BaseUserProfileModel> model;
};

}  // namespace ShopTest
