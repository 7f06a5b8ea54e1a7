#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/di/ComponentMemoryPool.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/PointerEventData.h"
#include "shared/shop/ShopConfiguration.h"
#include "shared/shop/ShopListElement.h"

namespace QuorlinCommon::Shop {

/// One page of the showroom: up to maxItemsPerPage cells of one unlock kind, in order. A tap on
/// a cell raises SelectItem with the cell; drags on cells are raised as the page's own. Pages
/// come from a pool that hangs them on the pager.
class ShopShowroomPage final : public Engine::Component {
 public:
  class ObjectPool;

  /// Injection: the cell factory and the configuration's page size.
  void Construct(ShopListElement::Factory& shopListElementPool, ShopConfiguration& configuration);

  /// Adds a cell when the page has room (true); otherwise no cell and false.
  bool BoundedAddElement(const std::shared_ptr<IShopItem>& item, bool isSelected, ShopListElement*& element);
  /// Adds a cell for `item`, framed when `isSelected`.
  void AddElement(const std::shared_ptr<IShopItem>& item, bool isSelected, ShopListElement*& element);
  /// The first cell showing an item with the id of `item`; null when none.
  ShopListElement* TryGet(const IShopItem& item) const;
  /// Returns every cell to its pool, deactivates the page and drops its observers.
  void Unbind();

  /// The unlock kind of its first cell's item; -1 when it has none.
  std::int32_t CategoryId() const;
  std::size_t ElementCount() const { return shopItemViews.size(); }
  ShopListElement* Element(std::size_t index) const { return shopItemViews.at(index).Get(); }

  Engine::Event<ShopListElement&> SelectItem;
  Engine::Event<Engine::Ui::PointerEventData&> OnBeginDragEvent;
  Engine::Event<Engine::Ui::PointerEventData&> OnEndDragEvent;
  Engine::Event<Engine::Ui::PointerEventData&> OnDragEvent;

  static void Describe(Engine::Fields<ShopShowroomPage>&) {}

 private:
  void Connect(ShopListElement& element);

  std::vector<Engine::Handle<ShopListElement>> shopItemViews;
  ShopListElement::Factory* shopListElementPool = nullptr;
  std::int32_t maxElementsPerPage = 0;
};

/// The pages' pool: a spawn hangs the page on the pager (keeping its local placement) and shows
/// it; a despawn unbinds it and puts it back under the pool holder ("object_pool_go").
class ShopShowroomPage::ObjectPool final : public Engine::Di::ComponentMemoryPool<Engine::Ui::HorizontalScrollSnap*, ShopShowroomPage> {
 public:
  using Inject = Engine::Di::Deps<Engine::Di::Id<"object_pool_go", Engine::Transform&>>;
  explicit ObjectPool(Engine::Transform& holder) : holder_(&holder) {}

 protected:
  void Reinitialize(Engine::Ui::HorizontalScrollSnap* pager, ShopShowroomPage& page) override;
  void OnDespawned(ShopShowroomPage& page) override;

 private:
  Engine::Handle<Engine::Transform> holder_;
};

}  // namespace QuorlinCommon::Shop
