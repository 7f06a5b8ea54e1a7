#pragma once
#include <cstdint>

#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/data/TemplateDef.h"
#include "engine/di/Installer.h"
#include "engine/scene/Transform.h"

namespace QuorlinCommon::Shop {

/// The shop of a scene: a new controller and model for each screen, one unlock manager, the pool
/// holder (under "object_pool_go"), the page pool and the cell factory over a cell pool, both
/// made under the holder. Pools are made when the first screen asks, with their initial sizes.
/// The settings installer, the user profile and the game's unlock services are bound before.
struct ShopDependencyInstaller final : Engine::Di::Installer {
  static constexpr const char* OBJECT_POOL_GO = "object_pool_go";

  Engine::Transform* objectPoolHolder = nullptr;
  Engine::AssetRef<const Engine::TemplateDef> shopListElementPrefab;
  Engine::AssetRef<const Engine::TemplateDef> shopShowroomPagePrefab;
  std::int32_t shopShowroomPagePoolInitSize = 1;
  std::int32_t shopListElementPoolInitSize = 6;

  void InstallBindings(Engine::Di::Container& c) override;

  static void Describe(Engine::Fields<ShopDependencyInstaller>& f) {
    f.Field("objectPoolHolder", &ShopDependencyInstaller::objectPoolHolder)
        .Field("shopListElementPrefab", &ShopDependencyInstaller::shopListElementPrefab)
        .Field("shopShowroomPagePrefab", &ShopDependencyInstaller::shopShowroomPagePrefab)
        .Field("shopShowroomPagePoolInitSize", &ShopDependencyInstaller::shopShowroomPagePoolInitSize)
        .Field("shopListElementPoolInitSize", &ShopDependencyInstaller::shopListElementPoolInitSize);
  }
};

}  // namespace QuorlinCommon::Shop
