/*
 * Declares how the container builds the shop's objects: controllers and models afresh on each
 * request, one shared unlock manager, and pooled pages and cells. Both pools instantiate their
 * prefabs under the same holder, which is also bound by id. The cell factory draws from the cell
 * pool instead of creating cells itself.
 */
#include "shared/shop/ShopDependencyInstaller.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "shared/shop/ShopController.h"
#include "shared/shop/ShopListElement.h"
#include "shared/shop/ShopModel.h"
#include "shared/shop/ShopShowroomPage.h"
#include "shared/shop/UnlockManager.h"

namespace QuorlinCommon::Shop {

namespace {

// The returned function shares ownership of the prefab but keeps only a raw pointer to the holder,
// which must outlive it.
auto CopyUnder(Engine::Transform* holder, std::shared_ptr<const Engine::TemplateDef> prefab) {
  return [holder, prefab = std::move(prefab)](Engine::Di::Container&) -> Engine::GameObject& { return Engine::Instantiate(*prefab, holder); };
}

// A count of -1 becomes 0; cast without the clamp it would turn into a huge size.
std::size_t Size(std::int32_t count) { return static_cast<std::size_t>(std::max(count, 0)); }

}  // namespace

void ShopDependencyInstaller::InstallBindings(Engine::Di::Container& c) {
  if (!objectPoolHolder || !shopListElementPrefab || !shopShowroomPagePrefab)
    throw Engine::Error("ShopDependencyInstaller: objectPoolHolder, shopListElementPrefab and shopShowroomPagePrefab must be set");
  c.Bind<ShopController>().AsTransient();
  c.Bind<ShopModel>().AsTransient();
  c.Bind<UnlockManager>().AsSingle();
  c.Bind<Engine::Transform>().FromInstance(*objectPoolHolder).WithId(OBJECT_POOL_GO);
  c.BindMemoryPool<ShopShowroomPage::ObjectPool>()
      .WithInitialSize(Size(shopShowroomPagePoolInitSize))
      .FromComponentInNewObject(CopyUnder(objectPoolHolder, shopShowroomPagePrefab.shared()));
  c.BindMemoryPool<ShopListElement::Pool>()
      .WithInitialSize(Size(shopListElementPoolInitSize))
      .FromComponentInNewObject(CopyUnder(objectPoolHolder, shopListElementPrefab.shared()));
  c.BindFactory<ShopListElement::Factory>().FromPool<ShopListElement::Pool>();
}

}  // namespace QuorlinCommon::Shop
