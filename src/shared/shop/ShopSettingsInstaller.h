#pragma once
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/di/Installer.h"
#include "shared/shop/ShopConfiguration.h"

namespace QuorlinCommon::Shop {

/// Binds the shop configuration of its field, and each of its inventories as an IShopInventory
/// (the list the shop models are given).
struct ShopSettingsInstaller final : Engine::Di::Installer {
  Engine::AssetRef<QuorlinCommon::Shop::ShopConfiguration> ShopConfiguration;

  void InstallBindings(Engine::Di::Container& c) override;

  static void Describe(Engine::Fields<ShopSettingsInstaller>& f) {
    f.Field("ShopConfiguration", &ShopSettingsInstaller::ShopConfiguration);
  }
};

}  // namespace QuorlinCommon::Shop
